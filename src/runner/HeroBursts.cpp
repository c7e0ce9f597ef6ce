/*
 * Moves a burst object of the scene to the main character and plays its particles, or logs a
 * warning once per field name when the burst cannot be played.
 */
#include "runner/HeroBursts.h"

#include <set>
#include <string>

#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "track/PlayParticle.h"

namespace qv {

namespace {
// The set lives as long as the program, so a burst requested at each crash does not flood the log.
void TellUnset(std::string_view reference) {
    static std::set<std::string, std::less<>> told;
    if (told.insert(std::string(reference)).second)
        Log::Warning("hero bursts: " + std::string(reference) + " is not set in the scene; no particles play");
}
}  // namespace

void HeroBursts::PlayRebornEffect() { PlayAtHero(Modules::parReborn, "parReborn"); }

void HeroBursts::PlayAtHero(GameObject* burst, std::string_view reference) {
    auto* particles = burst != nullptr ? burst->GetComponent<PlayParticle>() : nullptr;
    // An object without PlayParticle is reported just like an unset field.
    if (particles == nullptr) {
        TellUnset(reference);
        return;
    }
    // Without a main character the burst plays where it already stands.
    if (Modules::mainCharacter != nullptr)
        burst->transform().SetPosition(Modules::mainCharacter->transform().position());
    particles->Play();
}

}  // namespace qv
