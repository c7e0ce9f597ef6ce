#pragma once

#include <functional>
#include <string_view>

#include "core/TypeItems.h"

namespace qv {

class GameObject;
class HeroController;

// Operations the hero's movement calls in the runner's other facilities (power-ups, the follow camera)
// and in the front end. Each facility installs its entries when it starts; an entry not installed is
// skipped (or answers its stated default), so the movement code never depends on them.
struct HeroLinks {
    using Action = std::function<void()>;

    // The follow camera on "MainCamera": back to its normal follow time, a jump's follow time, and the
    // pitch lowered during a flying climb by the given degrees this frame (down to 0, roll 0, yaw kept).
    static inline Action ResetTimeFollow;
    static inline std::function<void(float timeFollow)> SetTimeFollow;
    static inline std::function<void(float degrees)> LowerCameraPitch;

    // Power-ups ending at the fall after their flight (the flag tells them to play their end effects).
    static inline std::function<void(HeroController&, bool)> RemoveJumperItem;
    static inline std::function<void(HeroController&, bool)> RemoveRocketItem;
    static inline std::function<void(HeroController&, bool)> RemoveCableItem;
    // Whether the countdown panel of an item is shown under containMesItems; false when not installed.
    static inline std::function<bool(TypeItems)> IsItemPanelShown;
    // The bonus road: the steps at the top of its launch, its end when the hero drops too low.
    static inline std::function<void(HeroController&)> RunBonusRoadTop;
    static inline std::function<void(HeroController&, int typeAni)> SetDownBonusRoad;
    // The balloon: the per-frame flight step and the start of the flight once the take-off clip ends.
    static inline std::function<void(HeroController&)> RunFlyBalloon;
    static inline std::function<void(HeroController&)> FlyBalloon;

    // A bonus-road trap piece: true when the object is one, with whether it reports itself closed.
    static inline std::function<bool(GameObject&, bool& closed)> GetTrapClosed;

    // A one-shot sound of the hub by its clip field name ("audioSwipeMove").
    static inline std::function<void(std::string_view clipName)> PlaySound;

    // The multiplayer room reset and the main page's screen recording, at the end of a run.
    static inline Action ResetRoom;
    static inline Action StopRecording;
    // The main page shows its missions and challenges panels when the tutorial panel goes.
    static inline Action ShowMissionsPanels;

    template <class Function, class... Arguments>
    static void Call(const Function& function, Arguments&&... arguments) {
        if (function) function(std::forward<Arguments>(arguments)...);
    }
};

}  // namespace qv
