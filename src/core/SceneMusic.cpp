/*
 * Keeps the scene's music source in one static pointer, through which the static calls reach it.
 * Awake sets the pointer, Start loops the configured clip, and OnDestroy clears it.
 */
#include "core/SceneMusic.h"

#include "core/Modules.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"

namespace qv {

// Known from the start, so that a page that switches the music as the scene starts finds the source.
void SceneMusic::Awake() { playing_ = this; }

void SceneMusic::Start() { Play(audio); }

void SceneMusic::OnDestroy() {
    // A newer instance may already have taken the pointer in its Awake; an older one going must
    // not clear it.
    if (playing_ == this) playing_ = nullptr;
}

void SceneMusic::Play(std::string_view clip) {
    if (playing_ == nullptr) {
        static bool reported = false;
        if (!reported) Log::Warning("the scene has no music source: '" + std::string(clip) + "' is not played");
        reported = true;
        return;
    }
    const AudioSource* source = Source();
    // The name alone is not enough: a remembered clip whose source has stopped is started again.
    if (playing_->current_ == clip && source != nullptr && source->IsPlaying()) return;
    playing_->current_ = clip;
    RestartPlaying();
}

void SceneMusic::RestartPlaying() {
    if (playing_ != nullptr) Modules::PlayAudioClipLoop(playing_->current_, playing_->transform());
}

const AudioSource* SceneMusic::Source() {
    return playing_ != nullptr ? playing_->gameObject().GetComponent<AudioSource>() : nullptr;
}

}  // namespace qv
