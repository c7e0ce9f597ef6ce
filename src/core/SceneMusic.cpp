#include "core/SceneMusic.h"

#include "core/Modules.h"

namespace qv {

void SceneMusic::Start() { Modules::PlayAudioClipLoop(audio, transform()); }

}  // namespace qv
