#include "core/SceneMusic.h"

#include "core/Modules.h"
#include "platform/object/ComponentRegistry.h"

namespace qv {

QV_REGISTER_COMPONENT(SceneMusic);

void SceneMusic::Start() { Modules::PlayAudioClipLoop(audio, transform()); }

}  // namespace qv
