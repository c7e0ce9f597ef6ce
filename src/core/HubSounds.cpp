#include "core/HubSounds.h"

#include "core/Modules.h"

namespace qv {

void HubSounds::PlaySound(std::string_view clipName) { Modules::PlayAudioClipFree(clipName, false); }

}  // namespace qv
