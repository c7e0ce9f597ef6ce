#pragma once

#include <string>
#include <vector>

#include "core/ListMissionsClass.h"
#include "core/ModulesFields.h"
#include "core/StatusGame.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace qv {

class FieldVisitor;
class GameObject;
class Label;

// The hub of game-wide state: every behaviour reads and writes these fields directly. It holds
// references to scene objects but owns none of them. The lifecycle operations start, end, revive and
// reset a run; operations of other subsystems they need are reached through Services().
struct Modules {
    // Which resets restore a field (see ModulesFields.h); a mask of them selects fields for Restore.
    enum Restores : unsigned { kKept = 0, kNewRun = 1u << 0, kRevival = 1u << 1, kGuide = 1u << 2 };

#define QV_HUB_DECLARE(type, name, restores, ...) static inline type name{__VA_ARGS__};
    QV_HUB_FIELDS(QV_HUB_DECLARE)
#undef QV_HUB_DECLARE

    // Puts every field of the given resets back to its initial value.
    static void Restore(unsigned restores);
    // Puts every field back to its initial value, as at program start.
    static void RestoreAll();
    // Walks every field under its own name: the dump and tests see the hub as one record.
    static void VisitFields(FieldVisitor& v);

    // Run lifecycle.
    static void ResetGame();
    static void RebornGame();
    static bool HandleReborn();
    static void HandleGameOver();
    static void ShowBonusFirst();
    static void CheckShowAds();
    static void SetAllowHoverbike(bool valueSet);
    static int SecondsToTimePerFrame(int seconds);
    static void UpdateIndexRunTerrain();
    // Applies valueSensitivity to the main page's swipe thresholds: 0 adds 10 reference pixels, 100 takes 10.
    static void UpdateValueSensitivity();
    // Keys the next revival costs: 2 to the power timeSaveMe, clamped so a runaway count cannot overflow.
    static int RevivalCost();
    // Resets what lies within rangeReborn x speedGame of centre, as a revival and the board's crash do.
    static void ClearArea(Vector3 centre);

private:
    static void ResetPanels();
    static void ResetGameGuide();
    static void ClearAroundHero();
    static void OpenPage(GameObject* pageRoot);
};

}  // namespace qv
