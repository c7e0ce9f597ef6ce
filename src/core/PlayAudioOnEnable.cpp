/*
 * Plays the banner's sound as an ordinary one-shot, outside the coin timing and pitch.
 */
#include "core/PlayAudioOnEnable.h"

#include "core/Modules.h"

namespace qv {

void PlayAudioOnEnable::OnEnable() { Modules::PlayAudioClipFree("audioBonusText", false); }

}  // namespace qv
