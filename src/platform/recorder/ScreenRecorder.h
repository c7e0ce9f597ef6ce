#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/image/Image.h"
#include "platform/loop/EngineSystem.h"
#include "platform/recorder/VideoEncoder.h"

namespace qv {

// The screen-video recording service: the frames the renderer draws and the sound the audio system plays,
// encoded into a video file on a worker thread. The main thread only reads the screen and queues the
// picture; when the encoder falls behind, frames are dropped (and counted), never queued without bound.
class ScreenRecorder final : public EngineSystem, public AudioMixSink {
public:
    static constexpr std::size_t kQueuedFrames = 8;
    static constexpr int kFramesPerSecond = 30;
    static constexpr int kSampleRate = 48000;

    using ReadyHandler = std::function<void(bool enabled)>;
    using UploadHandler = std::function<void(int videoId)>;
    using ShareDialog = std::function<void()>;

    ScreenRecorder();
    ~ScreenRecorder() override;

    // The recorder of the running engine.
    static ScreenRecorder& Get();

    // The ready event comes in the next frame: whether videos can be made here (encoders and a folder).
    void Subscribe(ReadyHandler ready, UploadHandler uploaded);
    void SetShareDialog(ShareDialog dialog) { shareDialog_ = std::move(dialog); }
    void SetContainer(VideoContainer container) { container_ = container; }

    bool StartRecording();
    void StopRecording();
    void PauseRecording();
    void ResumeRecording();
    bool IsRecording() const { return state_ == State::recording || state_ == State::paused; }
    bool IsPaused() const { return state_ == State::paused; }
    void SetMetadata(const std::string& key, const std::string& value) { metadata_[key] = value; }
    const std::map<std::string, std::string>& Metadata() const { return metadata_; }
    void ShowShareDialog();

    // The last finished video, empty while none is; what the share dialog uploads or saves.
    const std::filesystem::path& LastVideo() const { return lastVideo_; }
    VideoContainer Container() const { return container_; }
    // The share dialog's upload finished: the upload-completed event.
    void ReportUploaded(int videoId);
    long droppedFrames() const { return dropped_; }
    long queuedFrames() const { return queuedFrames_; }

    // Copies the last video into the desktop's videos folder (xdg-user-dir VIDEOS); the copy, or empty with
    // the reason logged.
    std::filesystem::path SaveToVideos() const;
    static std::filesystem::path VideosFolder();

    void EndFrame() override;
    int MixSampleRate() const override { return kSampleRate; }
    void Mixed(std::span<const float> samples) override;

private:
    enum class State { idle, recording, paused, finishing };
    struct Frame {
        Image image;
        std::int64_t index = 0;
    };
    using Item = std::variant<Frame, std::vector<float>, std::monostate>;

    void Capture();
    void Push(Item item);
    void Encode(const std::filesystem::path& file, VideoFormat format);
    void CollectFinished();
    static bool CanRecord(std::string& why);

    VideoContainer container_ = VideoContainer::webm;
    State state_ = State::idle;
    ReadyHandler onReady_;
    UploadHandler onUploaded_;
    ShareDialog shareDialog_;
    bool readyDue_ = false;
    std::map<std::string, std::string> metadata_;
    std::filesystem::path recording_;
    std::filesystem::path lastVideo_;
    double recordedSeconds_ = 0;
    std::int64_t nextFrame_ = 0;
    long dropped_ = 0;
    bool renderedEveryFrame_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Item> queue_;
    long queuedFrames_ = 0;
    bool finished_ = false;
    std::string encodeError_;
    std::thread worker_;
};

}  // namespace qv
