#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/StatusHero.h"

namespace qv {

class GameObject;

// Operations that the run lifecycle and the track call in subsystems built on top of the core: saved
// values, missions, the runner and the chaser, obstacles and items, effects. Each subsystem installs its
// own entries when it starts; an entry not installed is skipped, so the hub never depends on them.
// Parameterless operations of scene objects (the hero's ReStart, a page's CallStart) are not here: they
// are called by name on the object the hub references.
struct ModulesLinks {
    using Action = std::function<void()>;

    // Saving a value the hub has just changed.
    static inline Action SaveKey;
    static inline Action SaveCoin;
    static inline Action SaveScore;
    static inline Action SaveListSkisUnlock;
    static inline Action SaveBonusWinFirst;
    static inline Action SaveIndexTypeTerrain;
    static inline Action SaveIndexRunTerrain;
    static inline Action SavePointRunTerrain;
    static inline Action SavePointHeroTerrain;
    static inline Action SaveCodeRunTerrain;

    // This run's mission and challenge counters.
    static inline Action ResetMissions;
    static inline Action ResetChallenge;

    // The bonus-road banner of the heads-up display.
    static inline std::function<void(int typeMessage)> ShowMessageBonusRoad;

    // The revival: its particle effect and sound, the chaser's restart far behind, the hero's state.
    static inline Action PlayRebornEffect;
    static inline std::function<void(bool)> RestartEnemy;
    static inline std::function<void(GameObject& hero, StatusHero)> SetStatusHero;
    // Objects within the cleared area of a revival: reset an obstacle or an item found there.
    static inline std::function<void(GameObject&)> ClearRebornObject;

    // Height of the ground under the hero, for the track snapshot.
    static inline std::function<float(GameObject& hero)> GetGroundNear;
    // A text of the interface table in the current language, by key.
    static inline std::function<std::string(std::string_view key)> LocalizedText;
    // Whether an in-run item button sells the head start.
    static inline std::function<bool(const GameObject& button)> IsHeadStartButton;

    template <class Function, class... Arguments>
    static void Call(const Function& function, Arguments&&... arguments) {
        if (function) function(std::forward<Arguments>(arguments)...);
    }
};

}  // namespace qv
