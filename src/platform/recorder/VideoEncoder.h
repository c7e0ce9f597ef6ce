#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/image/Image.h"

namespace qv {

enum class VideoContainer { webm, mp4 };

struct VideoFormat {
    VideoContainer container = VideoContainer::webm;
    int width = 480;
    int height = 800;
    int framesPerSecond = 30;
    int sampleRate = 48000;
};

// Writes frames and mono sound into a WebM (VP9 + Opus) or MP4 (H.264 + AAC) file with libavcodec and
// libavformat. Not thread-safe: the recorder's worker thread owns it. Every failure carries its text.
class VideoEncoder {
public:
    VideoEncoder();
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    bool Open(const std::filesystem::path& file, const VideoFormat& format, std::string& error);
    // An RGBA or RGB image of any size, scaled to the video's; frameIndex counts from 0 at
    // framesPerSecond, and a gap (dropped frames) shows the previous picture longer.
    bool AddFrame(const Image& image, std::int64_t frameIndex, std::string& error);
    bool AddSound(std::span<const float> samples, std::string& error);
    // Flushes both encoders and writes the file's index; the file is complete only after this.
    bool Finish(std::string& error);

    static const char* Extension(VideoContainer container) {
        return container == VideoContainer::webm ? "webm" : "mp4";
    }
    static const char* MimeType(VideoContainer container) {
        return container == VideoContainer::webm ? "video/webm" : "video/mp4";
    }

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace qv
