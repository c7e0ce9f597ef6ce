#include "core/SceneMusic.h"

#include "core/Modules.h"

namespace qv {

void SceneMusic::Start() {
    playing_ = this;
    Modules::PlayAudioClipLoop(audio, transform());
}

void SceneMusic::OnDestroy() {
    if (playing_ == this) playing_ = nullptr;
}

void SceneMusic::RestartPlaying() {
    if (playing_ != nullptr) Modules::PlayAudioClipLoop(playing_->audio, playing_->transform());
}

}  // namespace qv
