/*
 * Records the screen and the mixed sound into a video file, encoding on a worker thread. EndFrame
 * captures images and Mixed receives sound; both pass through one locked queue to Encode, which
 * runs until it takes out an empty stop item. A recording goes from idle to recording, with pauses
 * in between, then to finishing, and becomes idle again only when a later EndFrame finds the
 * worker done. Frames must therefore keep running after StopRecording before the video can be
 * saved.
 */
#include "platform/recorder/ScreenRecorder.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/render/Renderer.h"

namespace qv {

namespace {
std::filesystem::path RecordingsFolder() { return std::filesystem::temp_directory_path() / "quorvex-recordings"; }

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own struct, where plain localtime would use a buffer shared with other
    // threads.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A window system to show a folder in; a headless run has none.
bool HasDesktop() {
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver != nullptr && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}
}  // namespace

ScreenRecorder::ScreenRecorder() = default;

// The audio system that may still hold this sink belongs to the same engine and goes with it.
ScreenRecorder::~ScreenRecorder() {
    // Destroying a joinable thread would end the program, so a recording still under way is closed
    // and waited for. After StopRecording the extra stop item merely stays in the queue.
    if (!worker_.joinable()) return;
    Push(std::monostate{});
    worker_.join();
}

ScreenRecorder& ScreenRecorder::Get() { return Engine::Current().GetOrCreateSystem<ScreenRecorder>(); }

void ScreenRecorder::Subscribe(ReadyHandler ready, UploadHandler uploaded) {
    onReady_ = std::move(ready);
    onUploaded_ = std::move(uploaded);
    // The handler hears the answer from the next EndFrame and not from inside this call.
    readyDue_ = true;
}

// Fills why only when it returns false. As a side effect it creates the recordings folder; one
// that already exists is no error.
bool ScreenRecorder::CanRecord(std::string& why) {
    if (avcodec_find_encoder_by_name("libvpx-vp9") == nullptr || avcodec_find_encoder_by_name("libopus") == nullptr) {
        why = "this libavcodec has no VP9 or Opus encoder";
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(RecordingsFolder(), error);
    if (error) why = "cannot make " + RecordingsFolder().string() + ": " + error.message();
    return !error;
}

bool ScreenRecorder::StartRecording() {
    // Being idle also means the last worker has been joined, which the assignment to worker_ below
    // depends on.
    if (state_ != State::idle) return false;
    std::string why;
    if (!CanRecord(why)) {
        Log::Warning("recorder: " + why);
        return false;
    }
    Renderer& renderer = Engine::Current().GetOrCreateSystem<Renderer>();
    if (std::string error; !renderer.EnsurePixels(error)) {
        Log::Warning("recorder: no pixels to record: " + error);
        return false;
    }
    // Remembered so that StopRecording can give the renderer back its earlier setting.
    renderedEveryFrame_ = renderer.renderEveryFrame();
    renderer.SetRenderEveryFrame(true);
    recording_ = RecordingsFolder() / ("run-" + TimeStamp() + "." + VideoEncoder::Extension(container_));
    VideoFormat format;
    format.container = container_;
    format.framesPerSecond = kFramesPerSecond;
    format.sampleRate = kSampleRate;
    format.width = 0;  // set from the first frame by the worker
    // These are reset before the thread starts, while no worker exists to share them, so no lock
    // is needed.
    recordedSeconds_ = 0;
    nextFrame_ = 0;
    dropped_ = 0;
    finished_ = false;
    encodeError_.clear();
    queue_.clear();
    queuedFrames_ = 0;
    // The path and format are copied into the worker, which later fills in the size on its own
    // copy.
    worker_ = std::thread([this, file = recording_, format] { Encode(file, format); });
    AudioSystem::Get().SetMixSink(this);
    state_ = State::recording;
    return true;
}

void ScreenRecorder::PauseRecording() {
    // The worker and the sound sink stay in place during a pause; Capture and Mixed simply add
    // nothing.
    if (state_ == State::recording) state_ = State::paused;
}

void ScreenRecorder::ResumeRecording() {
    if (state_ == State::paused) state_ = State::recording;
}

void ScreenRecorder::StopRecording() {
    if (!IsRecording()) return;
    // The sink is taken away before the stop item is queued, since Encode reads nothing that comes
    // after that item.
    AudioSystem::Get().SetMixSink(nullptr);
    Engine::Current().GetOrCreateSystem<Renderer>().SetRenderEveryFrame(renderedEveryFrame_);
    Push(std::monostate{});
    state_ = State::finishing;
}

void ScreenRecorder::ShowShareDialog() {
    if (shareDialog_) shareDialog_();
    else Log::Warning("recorder: no share dialog is set");
}

void ScreenRecorder::ReportUploaded(int videoId) {
    if (onUploaded_) onUploaded_(videoId);
}

void ScreenRecorder::EndFrame() {
    if (readyDue_) {
        readyDue_ = false;
        std::string why;
        const bool ready = CanRecord(why);
        if (!ready) Log::Warning("recorder: " + why);
        if (onReady_) onReady_(ready);
    }
    if (state_ == State::recording) Capture();
    if (state_ == State::finishing) CollectFinished();
}

// Paused time is not recorded: the video goes on where it stopped.
void ScreenRecorder::Capture() {
    recordedSeconds_ += Time::unscaledDeltaTime;
    // A frame is due once the recorded time reaches its place: at 30 frames per second, frame 3
    // waits for 0.1 seconds. The small term forgives rounding in the summed times.
    if (recordedSeconds_ * kFramesPerSecond + 1e-6 < static_cast<double>(nextFrame_)) return;
    // The number is used up even if the frame is then dropped or cannot be read, so later frames
    // keep their place in time.
    const std::int64_t index = nextFrame_++;
    {
        const std::lock_guard lock(mutex_);
        // Images are large, so only their number in the queue is limited; sound is queued
        // regardless.
        if (queuedFrames_ >= static_cast<long>(kQueuedFrames)) {
            ++dropped_;
            return;
        }
    }
    Frame frame;
    frame.index = index;
    // The screen is read outside the lock, so the worker can go on taking items meanwhile.
    if (!Engine::Current().GetOrCreateSystem<Renderer>().ReadScreen(frame.image, PixelFormat::rgba8)) return;
    Push(std::move(frame));
}

void ScreenRecorder::Mixed(std::span<const float> samples) {
    if (state_ != State::recording || samples.empty()) return;
    // The span does not own its samples, so they are copied before they go to the other thread.
    Push(std::vector<float>(samples.begin(), samples.end()));
}

void ScreenRecorder::Push(Item item) {
    {
        const std::lock_guard lock(mutex_);
        if (std::holds_alternative<Frame>(item)) ++queuedFrames_;
        queue_.push_back(std::move(item));
    }
    // Notifying after the lock is released lets the worker take the mutex as soon as it wakes.
    wake_.notify_one();
}

void ScreenRecorder::Encode(const std::filesystem::path& file, VideoFormat format) {
    VideoEncoder encoder;
    bool open = false;
    std::string error;
    while (true) {
        Item item;
        {
            std::unique_lock lock(mutex_);
            // The condition is checked under the lock, so neither a stray wake-up nor an item
            // pushed before the wait causes trouble.
            wake_.wait(lock, [this] { return !queue_.empty(); });
            item = std::move(queue_.front());
            queue_.pop_front();
            if (std::holds_alternative<Frame>(item)) --queuedFrames_;
        }
        if (std::holds_alternative<std::monostate>(item)) break;
        // After a failure the items are still taken out and discarded until the stop item arrives,
        // so the queue does not grow for the rest of the recording.
        if (!error.empty()) continue;
        if (auto* frame = std::get_if<Frame>(&item)) {
            // The file is opened with the first frame because its size is not known earlier. Sound
            // that comes before it is discarded, as nothing is open to receive it.
            if (!open) {
                format.width = frame->image.width;
                format.height = frame->image.height;
                open = encoder.Open(file, format, error);
            }
            if (open) encoder.AddFrame(frame->image, frame->index, error);
        } else if (open) {
            encoder.AddSound(std::get<std::vector<float>>(item), error);
        }
    }
    if (open && error.empty()) encoder.Finish(error);
    else if (!open && error.empty()) error = "no frame was recorded";
    const std::lock_guard lock(mutex_);
    // The error is stored before finished_ is set, both under the lock, so whoever sees the flag
    // also finds the result.
    encodeError_ = error;
    finished_ = true;
}

void ScreenRecorder::CollectFinished() {
    {
        const std::lock_guard lock(mutex_);
        if (!finished_) return;
    }
    // The worker sets finished_ as its last act, so this join hardly holds up the frame.
    worker_.join();
    state_ = State::idle;
    // The first number includes dropped frames: 100 frames with 4 dropped means that at most 96
    // reached the encoder.
    Log::Info("recorder: " + std::to_string(nextFrame_) + " frames, " + std::to_string(dropped_) + " dropped");
    if (!encodeError_.empty()) {
        Log::Error("recorder: the video could not be made: " + encodeError_);
        std::error_code ignored;
        // Removes a partly written file. lastVideo_ is left alone, so an earlier recording can
        // still be saved.
        std::filesystem::remove(recording_, ignored);
        return;
    }
    lastVideo_ = recording_;
    Log::Info("recorder: video written to " + lastVideo_.string());
}

std::filesystem::path ScreenRecorder::VideosFolder() {
    std::string folder;
    // If the tool is missing or prints nothing, folder stays empty and the Videos folder under
    // HOME is used. The line read ends in a newline, which must be trimmed before it can serve as
    // a path.
    if (FILE* pipe = popen("xdg-user-dir VIDEOS 2>/dev/null", "r")) {
        char line[4096];
        if (std::fgets(line, sizeof line, pipe) != nullptr) folder = line;
        pclose(pipe);
    }
    while (!folder.empty() && (folder.back() == '\n' || folder.back() == '\r')) folder.pop_back();
    if (folder.empty()) {
        const char* home = std::getenv("HOME");
        folder = std::string(home != nullptr ? home : ".") + "/Videos";
    }
    return folder;
}

// Returns the path of the copy, or an empty path on failure. The recording itself stays where it
// is, so it can be saved again, replacing the earlier copy.
std::filesystem::path ScreenRecorder::SaveToVideos() const {
    if (lastVideo_.empty()) {
        Log::Warning("recorder: there is no video to save");
        return {};
    }
    const std::filesystem::path folder = VideosFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::path copy = folder / ("Quorvex " + lastVideo_.filename().string());
    if (!error) std::filesystem::copy_file(lastVideo_, copy, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        Log::Error("recorder: the video could not be saved in " + folder.string() + ": " + error.message());
        return {};
    }
    Log::Info("recorder: video saved as " + copy.string());
    // The copy is already complete here, so failing to show the folder only gives a warning.
    if (HasDesktop() && SDL_OpenURL(("file://" + folder.string()).c_str()) != 0)
        Log::Warning(std::string("recorder: the videos folder could not be shown: ") + SDL_GetError());
    return copy;
}

}  // namespace qv
