#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ListMissionsClass.h"
#include "core/ModulesFields.h"
#include "core/StatusGame.h"
#include "core/TypeItems.h"
#include "platform/image/Image.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace qv {

class AudioSource;
class FieldVisitor;
class GameObject;
class Label;
class Transform;
struct Image;
struct SocialResult;

// The hub of game-wide state: every behaviour reads and writes these fields directly. It holds
// references to scene objects but owns none of them. The lifecycle operations start, end, revive and
// reset a run; operations of other subsystems they need are reached through Services().
struct Modules {
    // Which resets restore a field (see ModulesFields.h); a mask of them selects fields for Restore.
    enum Restores : unsigned { kKept = 0, kNewRun = 1u << 0, kRevival = 1u << 1, kGuide = 1u << 2 };

#define QV_HUB_DECLARE(type, name, restores, ...) static inline type name{__VA_ARGS__};
    QV_HUB_FIELDS(QV_HUB_DECLARE)
#undef QV_HUB_DECLARE
    // The avatars, pixels, so outside the field list that scenes and dumps walk: the player's social-network
    // picture, and the race opponent's as received.
    static inline std::shared_ptr<const Image> fbMyAvatar;
    static inline std::shared_ptr<const Image> fbEnemyAvatar;

    // Puts every field of the given resets back to its initial value.
    static void Restore(unsigned restores);
    // Puts every field back to its initial value, as at program start.
    static void RestoreAll();
    // Walks every field under its own name: the dump and tests see the hub as one record.
    static void VisitFields(FieldVisitor& v);

    // Run lifecycle.
    static void ResetGame();
    // Decodes the pictures play may show first mid-run (power-up, reward and mission icons, the countdown
    // panels'), so that none is decoded on a frame of play; the game page calls it as its scene loads.
    static void PreloadRunSprites();
    static void RebornGame();
    static bool HandleReborn();
    static void HandleGameOver();
    static void ShowBonusFirst();
    static void CheckShowAds();
    static void SetAllowHoverbike(bool valueSet);
    static int SecondsToTimePerFrame(int seconds);
    static void UpdateIndexRunTerrain();
    // Pays a watched rewarded video: the reward itemBonusViewAds names ("Skis" or "Key"; others pay here nothing).
    static void RewardKeysSkis();
    // Applies valueSensitivity to the main page's swipe thresholds: 0 adds 10 reference pixels, 100 takes 10.
    static void UpdateValueSensitivity();
    // Keys the next revival costs: 2 to the power timeSaveMe, clamped so a runaway count cannot overflow.
    static int RevivalCost();
    // Resets what lies within rangeReborn x speedGame of centre, as a revival and the board's crash do.
    static void ClearArea(Vector3 centre);

    // Power-up countdowns: the duration range of an item grown by its upgrade level, and the panel that
    // counts it down (created, or restarted when the item runs already).
    static Vector2 GetTimeItemUse(TypeItems codeItem);
    static void SetPanelShowItem(TypeItems codeItem, std::string_view icon);

    // Pays a reward of the given kind (0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters) and
    // shows it on panelBonus.
    static void BonusMissionsChallenge(int indexBonus, std::string_view title, int valueBonus);
    // The online race's result text on panelTextEffectWinLose (typeMessage 0 win, 1 lose), and the
    // milestone bonus under it, paid here, when there is one.
    static void ShowMessageWinLose(int typeMessage, std::string_view textTitle, int valueBonus);

    // The pop-up "+pointAdd" under parent at the local position location, gone after timeDestroy seconds.
    static void ShowPanelEffectAddPoint(int pointAdd, Vector3 location, GameObject* parent, float timeDestroy);

    // Scene helpers: the first descendant of that name, depth first (obj itself is never returned).
    static GameObject* GetChildObject(const GameObject& obj, std::string_view name);
    // A copy of itemAdd hung on the bone its ItemAddHero record for codeBody names; none without record or bone.
    static GameObject* SetModelUseItem(Transform& tran, std::string_view codeBody, const GameObject& itemAdd,
                                       std::string_view nameItem, bool autoScale);
    // Added to a worn copy's name when it is taken off, so a search by the worn name no longer finds it.
    static constexpr std::string_view kTakenOffSuffix = "(Removed)";
    static void RemoveModelUseItem(Transform& tran, std::string_view nameItem);
    static GameObject* HideModelUseItem(Transform& tran, std::string_view nameItem);
    static void SetLayer(GameObject& parent, std::string_view layerName, bool includeChildren);
    // Digits only, left to right, wrapping on overflow; empty text gives 0.
    static int IntParseFast(std::string_view value);

    // Sound: a one-shot clip on the pool audioSource (coins with the rising pitch streak) when sound
    // effects are on, and looped music on tran's own source at the music volume.
    static void PlayAudioClipFree(std::string_view audio, bool typeCoin);
    static void PlayAudioClipLoop(std::string_view audio, Transform& tran);

    // Social network: sharing the game, and its one-time reward character.
    static void ClickShareFB();
    static void RewardShareFB(const SocialResult& result);
    static bool CheckReceivedFB();

private:
    static bool CoinSoundDue(float now);
    static AudioSource* FreeAudioSource();
    static void ResetPanels();
    static void ResetGameGuide();
    static void ClearAroundHero();
    static void OpenPage(GameObject* pageRoot);
};

}  // namespace qv
