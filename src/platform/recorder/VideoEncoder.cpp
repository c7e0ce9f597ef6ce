/*
 * Encodes pictures and mono sound with libavcodec and muxes both into one file with libavformat.
 * Open builds the muxer, then both encoders with their streams, and only then opens the file and
 * writes its header. After that, AddFrame converts a picture to YUV and AddSound cuts samples into
 * codec-sized frames, and both pass through Drain, which writes the finished packets. All of this
 * lives in State, which Open creates and Finish releases, so the Add calls belong between those
 * two.
 */
#include "platform/recorder/VideoEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace qv {

namespace {
// Bits per second. With the sound's 64,000 this aims at about 11.7 MB per minute: 1,564,000 * 60 /
// 8 bytes.
constexpr std::int64_t kVideoBitRate = 1'500'000;
constexpr std::int64_t kAudioBitRate = 64'000;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Even sizes, as 4:2:0 chroma needs.
int Even(int size) { return std::max(2, size & ~1); }
}  // namespace

// Owns every libav object of one video except the two streams, which belong to output and are
// freed with it. Pointers start null and are filled step by step, so an Open that fails halfway
// leaves a State that can still be destroyed.
struct VideoEncoder::State {
    VideoFormat format;
    AVFormatContext* output = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* sound = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    // Samples waiting for a full codec frame. After a successful AddSound, fewer than
    // sound->nb_samples remain here.
    std::vector<float> pendingSound;
    // The next sound frame's time, counted in samples because the codec's time base is 1 /
    // sampleRate.
    std::int64_t soundPts = 0;
    // Starts at -1 so that frame 0 passes AddFrame's test for a growing index.
    std::int64_t lastFrame = -1;
    bool headerWritten = false;

    // The libav free functions accept null, so no step needs to know how far Open came. The file
    // must be closed before output goes, since avformat_free_context does not close pb.
    ~State() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&picture);
        av_frame_free(&sound);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (output != nullptr && !(output->oformat->flags & AVFMT_NOFILE)) avio_closep(&output->pb);
        avformat_free_context(output);
    }

    // Always returns false, so a caller can set the error and leave in one statement.
    bool Fail(std::string& error, const std::string& what, int code) {
        error = what + ": " + AvError(code);
        return false;
    }

    // Sends one frame (nullptr: the end) and writes every packet the encoder has ready.
    bool Drain(AVCodecContext* codec, AVStream* stream, const AVFrame* frame, std::string& error) {
        int result = avcodec_send_frame(codec, frame);
        if (result < 0) return Fail(error, "encoding failed", result);
        // Encoders hold frames back, so one frame in may give no packet or several. Emptying the
        // encoder here each time keeps it ready to accept the next frame.
        while ((result = avcodec_receive_packet(codec, packet)) >= 0) {
            // The muxer may have replaced the stream's time base when the header was written. WebM
            // counts milliseconds, so frame 3 at 1/30 s becomes 100.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // Takes over the packet's data and leaves the packet blank, so it can be reused
            // without an unref. The muxer may hold packets back to put sound and video in time
            // order.
            result = av_interleaved_write_frame(output, packet);
            if (result < 0) return Fail(error, "writing the video failed", result);
        }
        // EAGAIN means that the encoder wants more input, and EOF that it is flushed after a null
        // frame. Both end the loop normally.
        return result == AVERROR(EAGAIN) || result == AVERROR_EOF ? true : Fail(error, "encoding failed", result);
    }

    bool OpenVideo(std::string& error) {
        const bool webm = format.container == VideoContainer::webm;
        const AVCodec* codec = avcodec_find_encoder_by_name(webm ? "libvpx-vp9" : "libx264");
        if (codec == nullptr) {
            error = std::string("no ") + (webm ? "VP9" : "H.264") + " encoder in this libavcodec";
            return false;
        }
        video = avcodec_alloc_context3(codec);
        // The size is rounded down to even: 481 becomes 480, and 1 becomes 2.
        video->width = Even(format.width);
        video->height = Even(format.height);
        video->pix_fmt = AV_PIX_FMT_YUV420P;
        // One tick per frame, which lets AddFrame use the frame index as the timestamp unchanged.
        video->time_base = AVRational{1, format.framesPerSecond};
        video->framerate = AVRational{format.framesPerSecond, 1};
        // A key frame at least every two seconds, 60 frames at 30 per second, bounds how far a
        // player must decode when seeking.
        video->gop_size = format.framesPerSecond * 2;
        video->bit_rate = kVideoBitRate;
        video->thread_count = 2;
        // Containers such as MP4 keep the codec's setup data in the file header rather than in the
        // packets. The flag works only if set before avcodec_open2.
        if (output->oformat->flags & AVFMT_GLOBALHEADER) video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (webm) {
            av_opt_set(video->priv_data, "deadline", "realtime", 0);
            av_opt_set_int(video->priv_data, "cpu-used", 8, 0);
            av_opt_set_int(video->priv_data, "row-mt", 1, 0);
        } else {
            av_opt_set(video->priv_data, "preset", "veryfast", 0);
        }
        if (const int result = avcodec_open2(video, codec, nullptr); result < 0)
            return Fail(error, "the video encoder did not open", result);
        videoStream = avformat_new_stream(output, nullptr);
        videoStream->time_base = video->time_base;
        videoStream->avg_frame_rate = video->framerate;
        // Copied after the encoder opens, because opening it fills in the setup data that the
        // header needs.
        avcodec_parameters_from_context(videoStream->codecpar, video);
        picture = av_frame_alloc();
        picture->format = video->pix_fmt;
        picture->width = video->width;
        picture->height = video->height;
        if (const int result = av_frame_get_buffer(picture, 0); result < 0)
            return Fail(error, "no picture buffer", result);
        return true;
    }

    bool OpenAudio(std::string& error) {
        const bool webm = format.container == VideoContainer::webm;
        const AVCodec* codec = avcodec_find_encoder_by_name(webm ? "libopus" : "aac");
        if (codec == nullptr) {
            error = std::string("no ") + (webm ? "Opus" : "AAC") + " encoder in this libavcodec";
            return false;
        }
        audio = avcodec_alloc_context3(codec);
        audio->sample_rate = format.sampleRate;
        // The Opus encoder takes interleaved floats and AAC planar ones. With a single channel
        // both layouts are the same, so EncodeSound can write to data[0] for either.
        audio->sample_fmt = webm ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_FLTP;
        audio->ch_layout = AV_CHANNEL_LAYOUT_MONO;
        audio->bit_rate = kAudioBitRate;
        audio->time_base = AVRational{1, format.sampleRate};
        if (output->oformat->flags & AVFMT_GLOBALHEADER) audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (const int result = avcodec_open2(audio, codec, nullptr); result < 0)
            return Fail(error, "the sound encoder did not open", result);
        audioStream = avformat_new_stream(output, nullptr);
        audioStream->time_base = audio->time_base;
        avcodec_parameters_from_context(audioStream->codecpar, audio);
        sound = av_frame_alloc();
        sound->format = audio->sample_fmt;
        // The codec dictates its frame length; 1024 serves for one that reports 0, meaning any
        // length.
        sound->nb_samples = audio->frame_size > 0 ? audio->frame_size : 1024;
        av_channel_layout_copy(&sound->ch_layout, &audio->ch_layout);
        sound->sample_rate = audio->sample_rate;
        if (const int result = av_frame_get_buffer(sound, 0); result < 0) return Fail(error, "no sound buffer", result);
        return true;
    }

    // With frames of 1024 and 2500 samples pending, two frames are encoded and 452 samples wait.
    // With flushPartial those 452 go out too, followed by 572 zeros.
    bool EncodeSound(std::string& error, bool flushPartial) {
        const auto size = static_cast<std::size_t>(sound->nb_samples);
        while (pendingSound.size() >= size || (flushPartial && !pendingSound.empty())) {
            const std::size_t taken = std::min(size, pendingSound.size());
            // The encoder may still refer to the previous frame's buffer; this gives the frame a
            // fresh one in that case, so queued sound is not overwritten.
            if (const int result = av_frame_make_writable(sound); result < 0)
                return Fail(error, "sound buffer", result);
            auto* samples = reinterpret_cast<float*>(sound->data[0]);
            // Voices that add up past full scale are clipped here rather than wrapped by the codec.
            std::transform(pendingSound.begin(), pendingSound.begin() + static_cast<std::ptrdiff_t>(taken), samples,
                           [](float sample) { return std::clamp(sample, -1.0f, 1.0f); });
            std::fill(samples + taken, samples + size, 0.0f);
            pendingSound.erase(pendingSound.begin(), pendingSound.begin() + static_cast<std::ptrdiff_t>(taken));
            sound->pts = soundPts;
            soundPts += static_cast<std::int64_t>(size);
            if (!Drain(audio, audioStream, sound, error)) return false;
        }
        return true;
    }
};

// Defined here because unique_ptr can destroy State only where the type is complete.
VideoEncoder::VideoEncoder() = default;
VideoEncoder::~VideoEncoder() = default;

bool VideoEncoder::Open(const std::filesystem::path& file, const VideoFormat& format, std::string& error) {
    // Replaces any earlier State, which closes its file and frees its encoders.
    state_ = std::make_unique<State>();
    State& state = *state_;
    state.format = format;
    const char* muxer = format.container == VideoContainer::webm ? "webm" : "mp4";
    int result = avformat_alloc_output_context2(&state.output, nullptr, muxer, file.c_str());
    if (result < 0 || state.output == nullptr) return state.Fail(error, "no " + std::string(muxer) + " muxer", result);
    // Both streams must exist before the header is written. The file is opened only afterwards, so
    // a missing encoder leaves the path untouched.
    if (!state.OpenVideo(error) || !state.OpenAudio(error)) return false;
    result = avio_open(&state.output->pb, file.c_str(), AVIO_FLAG_WRITE);
    if (result < 0) return state.Fail(error, "cannot write " + file.string(), result);
    result = avformat_write_header(state.output, nullptr);
    if (result < 0) return state.Fail(error, "cannot start " + file.string(), result);
    state.headerWritten = true;
    state.packet = av_packet_alloc();
    return true;
}

bool VideoEncoder::AddFrame(const Image& image, std::int64_t frameIndex, std::string& error) {
    State& state = *state_;
    // A broken image or a repeated or older index is skipped without an error, since the encoder
    // needs rising timestamps. After 0, 1 and 4, an index of 3 is ignored.
    if (!image.IsValid() || frameIndex <= state.lastFrame) return true;
    const AVPixelFormat source = image.format == PixelFormat::rgba8 ? AV_PIX_FMT_RGBA : AV_PIX_FMT_RGB24;
    // Keeps the scaler while the image's size and format stay the same and replaces it when they
    // change, so the source may be resized during a recording.
    state.scaler =
        sws_getCachedContext(state.scaler, image.width, image.height, source, state.video->width, state.video->height,
                             AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (state.scaler == nullptr) {
        error = "the frame cannot be converted";
        return false;
    }
    if (const int result = av_frame_make_writable(state.picture); result < 0)
        return state.Fail(error, "picture buffer", result);
    const std::uint8_t* planes[] = {image.pixels.data()};
    // Rows are read as tightly packed: an RGBA image 480 wide has 1920 bytes per row.
    const int strides[] = {image.width * Image::BytesPerPixel(image.format)};
    sws_scale(state.scaler, planes, strides, 0, image.height, state.picture->data, state.picture->linesize);
    state.picture->pts = frameIndex;
    state.lastFrame = frameIndex;
    return state.Drain(state.video, state.videoStream, state.picture, error);
}

bool VideoEncoder::AddSound(std::span<const float> samples, std::string& error) {
    State& state = *state_;
    state.pendingSound.insert(state.pendingSound.end(), samples.begin(), samples.end());
    return state.EncodeSound(error, false);
}

// The leftover sound goes in first, since an encoder takes no more frames once it has been sent
// the null one.
bool VideoEncoder::Finish(std::string& error) {
    State& state = *state_;
    if (!state.headerWritten) {
        error = "the video was never started";
        return false;
    }
    const bool flushed = state.EncodeSound(error, true) &&
                         state.Drain(state.video, state.videoStream, nullptr, error) &&
                         state.Drain(state.audio, state.audioStream, nullptr, error);
    // Written even when flushing failed. The reset after it closes the file before the caller gets
    // the result, and a new Open is needed before more can be added.
    const int result = av_write_trailer(state.output);
    state_.reset();
    if (!flushed) return false;
    // Reached only when flushing worked, so an earlier flushing error keeps its own text.
    return result < 0 ? (error = "cannot finish the video: " + AvError(result), false) : true;
}

}  // namespace qv
