/*
 * Runs a tap-driven cycle on two flags: allowTap says whether a tap counts, openDone whether it
 * continues or opens. CallStart lays out fresh copies of the box and aura and clears the last
 * reward; TapScene then leads to OpenBox, which locks taps and leaves the rest to Invoke timers.
 * CreateItemBonus runs on such a timer, draws and pays the reward, takes one box off the count and
 * sets openDone. Balances live in the shared Modules statics, so the page keeps no totals of its
 * own.
 */
#include "frontend/pages/PageOpenMysteryBox.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Balances.h"
#include "core/DialogBox.h"
#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "frontend/dialogs/RewardSettings.h"
#include "frontend/pages/ItemBonusInformation.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/anim/Animator.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/loop/Random.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"

namespace qv {

namespace {

// Counted from the tap, so the opening animation has this long to play before its box copy goes.
constexpr float kBoxGoneSeconds = 0.4f;
// Must stay longer than timeCreateItem: at the default 0.5 s the reward is paid and openDone set
// before taps count again at 1 s.
constexpr float kTapAgainSeconds = 1.0f;
// The burst's sparks have died by then, and the next opening is at least a tap later.
constexpr float kBurstGoneSeconds = kTapAgainSeconds;

// Points at the live total and cap instead of copying them, so a payment writes straight into
// Modules and uses the cap in force at that moment.
struct Balance {
    int* total;
    const int* cap;  // nullptr: no cap
    void (*save)();
};

// Positions from kScoreBooster upwards all land in the default case, so a new reward needs its own
// case here.
Balance BalanceOf(std::size_t position) {
    switch (position) {
        case PageOpenMysteryBox::kCoin:
            return {&Modules::totalCoin, nullptr, &SavedProgress::SaveCoin};
        case PageOpenMysteryBox::kKey:
            return {&Modules::totalKey, nullptr, &SavedProgress::SaveKey};
        case PageOpenMysteryBox::kHoverboard:
            return {&Modules::totalSkis, &Modules::maxHoverboard, &SavedProgress::SaveSkis};
        case PageOpenMysteryBox::kHeadStart:
            return {&Modules::totalHeadStart, &Modules::maxHeadstart, &SavedProgress::SaveHeadStart};
        default:
            return {&Modules::totalScoreBooster, &Modules::maxScorebooster, &SavedProgress::SaveScoreBooster};
    }
}

// Also activates the label, because CallStart hides the title and note until there is a reward to
// describe.
void ShowText(Label* label, const std::string& text, const std::string& font) {
    if (label == nullptr) return;
    label->text = text;
    label->font = font;
    label->gameObject().SetActive(true);
}

void ShowNumber(Label* label, int value) {
    if (label != nullptr) label->text = std::to_string(value);
}

}  // namespace

void PageOpenMysteryBox::VisitFields(FieldVisitor& v) {
    v("listItemBonus", listItemBonus);
    v("containItemBonus", containItemBonus);
    v("mysteryBox", mysteryBox);
    v("effectAura", effectAura);
    v("effectExplosion", effectExplosion);
    v("textKey", textKey);
    v("textCoin", textCoin);
    v("textBox", textBox);
    v("textStatus", textStatus);
    v("textTitleItem", textTitleItem);
    v("textNoteItem", textNoteItem);
    v("timeCreateItem", timeCreateItem);
    v("openDone", openDone);
    v("allowTap", allowTap);
    v("mysteryBoxUse", mysteryBoxUse);
    v("effectAuraUse", effectAuraUse);
    v("itemBonus", itemBonus);
}

// Invoke finds its targets by these strings, so a timer name used in OpenBox or PlayBurst has to
// match an entry here.
OperationTable PageOpenMysteryBox::DeclareOperations() {
    return OperationTable::Of<PageOpenMysteryBox>({
        {"CallStart", &PageOpenMysteryBox::CallStart},
        {"TapScene", &PageOpenMysteryBox::TapScene},
        {"CreateItemBonus", &PageOpenMysteryBox::CreateItemBonus},
        {"AllowClickTap", &PageOpenMysteryBox::AllowClickTap},
        {"DestroyOpenedBox", &PageOpenMysteryBox::DestroyOpenedBox},
        {"DestroyBurst", &PageOpenMysteryBox::DestroyBurst},
    });
}

// The back key counts as a tap and obeys the same lock, so it cannot leave the page while a box is
// opening.
void PageOpenMysteryBox::Update() {
    if (Input::GetBackKeyDown()) TapScene();
}

void PageOpenMysteryBox::Fire(GameObject* object, std::string_view trigger) {
    if (object == nullptr) return;
    if (auto* animator = object->GetComponent<Animator>()) animator->SetTrigger(trigger);
}

// Destroys the old copy and returns a new active one, or nullptr without an original; the caller
// must store the result, since the old pointer is dead. The copy goes under containOpenBox, or
// beside its original when there is no such container.
GameObject* PageOpenMysteryBox::Replace(GameObject* copy, GameObject* original) {
    if (copy != nullptr) GameObject::Destroy(copy);
    if (original == nullptr) return nullptr;
    Transform* parent =
        Modules::containOpenBox != nullptr ? &Modules::containOpenBox->transform() : original->transform().parent();
    GameObject& made = Instantiate(*original, parent);
    made.SetActive(true);
    return &made;
}

void PageOpenMysteryBox::ShowBalances() {
    ShowNumber(textKey, Modules::totalKey);
    ShowNumber(textCoin, Modules::totalCoin);
    ShowNumber(textBox, Modules::totalMysteryBox);
}

// Resets the page for one closed box, whether on first showing or for the next box in the queue.
// It does not check that a box is waiting; TapScene does that before calling it again.
void PageOpenMysteryBox::CallStart() {
    openDone = false;
    allowTap = true;
    ShowBalances();
    mysteryBoxUse = Replace(mysteryBoxUse, mysteryBox);
    effectAuraUse = Replace(effectAuraUse, effectAura);
    if (itemBonus != nullptr) GameObject::Destroy(itemBonus);
    itemBonus = nullptr;
    if (textTitleItem != nullptr) textTitleItem->gameObject().SetActive(false);
    if (textNoteItem != nullptr) textNoteItem->gameObject().SetActive(false);
    ShowText(textStatus, AllLanguages::Text("otherTapOpen"), AllLanguages::FontA());
}

void PageOpenMysteryBox::TapScene() {
    if (!allowTap) return;
    if (openDone) {
        DialogBox::PlayButtonSound();
        // CreateItemBonus has already taken the opened box off the count, so this asks for boxes
        // still waiting. Starting with 2, the first opening leaves 1 and restarts the page; the
        // second leaves 0 and the page is left.
        if (Modules::totalMysteryBox >= 1) CallStart();
        else Leave();
        return;
    }
    OpenBox();
}

// Taps are locked first, so a double tap cannot open a second box while the timers of this one are
// running.
void PageOpenMysteryBox::OpenBox() {
    allowTap = false;
    DialogBox::PlaySound("audioOpenBox");
    Fire(mysteryBoxUse, "TriOpen");
    // The opened copy moves to its own pointer, so the next CallStart finds mysteryBoxUse empty
    // and builds a new box without destroying this one a second time.
    openedBox_ = std::exchange(mysteryBoxUse, nullptr);
    Invoke("DestroyOpenedBox", kBoxGoneSeconds);
    PlayBurst();
    Invoke("CreateItemBonus", timeCreateItem);
    Invoke("AllowClickTap", kTapAgainSeconds);
}

// A page name other than the two known ones opens nothing and just hides this page. The next page
// is activated before its MainCamera child is told to start.
void PageOpenMysteryBox::Leave() {
    const bool toShop = Modules::nextPageOpenBox == "ShopItems";
    GameObject* next = toShop ? Modules::containShopItem : Modules::containAchievement;
    if (Modules::nextPageOpenBox == "ShowAchievement" || toShop) {
        if (next != nullptr) {
            next->SetActive(true);
            if (Transform* camera = next->transform().Find("MainCamera")) camera->gameObject().SendMessage("CallStart");
        }
    }
    if (Modules::containOpenBox != nullptr) Modules::containOpenBox->SetActive(false);
}

void PageOpenMysteryBox::DestroyOpenedBox() {
    if (openedBox_ != nullptr) GameObject::Destroy(openedBox_);
    openedBox_ = nullptr;
}

void PageOpenMysteryBox::PlayBurst() {
    if (effectExplosion == nullptr) return;
    DestroyBurst();
    burst_ = &Instantiate(*effectExplosion, Vector3{}, Quaternion::identity(), effectExplosion->transform().parent());
    burst_->SetActive(true);
    // A timer left over from an earlier burst would otherwise remove the new one too soon.
    CancelInvoke("DestroyBurst");
    Invoke("DestroyBurst", kBurstGoneSeconds);
}

void PageOpenMysteryBox::DestroyBurst() {
    if (burst_ != nullptr) GameObject::Destroy(burst_);
    burst_ = nullptr;
}

int PageOpenMysteryBox::CoinsOf(int drawnAmount) {
    const int atLeastOnePackage = std::max(drawnAmount, kCoinPackage);
    return Mathf::RoundToInt(static_cast<float>(atLeastOnePackage) / kCoinPackage) * kCoinPackage;
}

// Just coins are rounded to packages; other rewards are paid as drawn. The returned amount is the
// one offered, even if the cap keeps part of it out of the balance.
int PageOpenMysteryBox::PayReward(std::size_t position, int amount) {
    const int shown = position == kCoin ? CoinsOf(amount) : amount;
    const Balance balance = BalanceOf(position);
    *balance.total = balance.cap != nullptr ? Balances::Added(*balance.total, shown, *balance.cap)
                                            : Balances::Added(*balance.total, shown);
    // The total is updated before it is saved, and the flush comes last so that it covers this
    // save.
    balance.save();
    Prefs::Flush();
    return shown;
}

void PageOpenMysteryBox::CreateItemBonus() {
    if (effectAuraUse != nullptr) {
        if (auto* glow = effectAuraUse->GetComponent<Animator>()) {
            glow->ResetTrigger("TriOpen");
            glow->SetTrigger("TriOpen");
        }
    }
    const std::size_t position = RewardSettings::Get().PositionOf(Random::Range(0, 100));
    GameObject* reward = position < listItemBonus.size() ? listItemBonus[position] : nullptr;
    // Returning here leaves balances, box count and openDone as they were, so a box without a
    // template is not used up.
    if (reward == nullptr) {
        Log::Error("mystery box: no reward template at position " + std::to_string(position));
        return;
    }
    if (itemBonus != nullptr) GameObject::Destroy(itemBonus);
    Transform* under = containItemBonus != nullptr ? &containItemBonus->transform() : nullptr;
    itemBonus = &Instantiate(*reward, under);
    // Zero position and angles put the copy exactly on its container, whatever offset the template
    // carries.
    itemBonus->transform().SetLocalPosition(Vector3{});
    itemBonus->transform().SetLocalEulerAngles(Vector3{});
    itemBonus->SetActive(true);
    Fire(containItemBonus, "TriOpen");

    // Read from the template. Without the component the range is 0 to 0, which still pays 100
    // coins at the coin position but 0 of the other rewards, and the text index falls back to the
    // position.
    const auto* info = reward->GetComponent<ItemBonusInformation>();
    const Vector2 range = info != nullptr ? info->valueItem : Vector2{};
    const int indexInfo = info != nullptr ? info->indexInfo : static_cast<int>(position);
    const int shown = PayReward(position, Mathf::RoundToInt(Random::Range(range.x, range.y)));
    ShowBalances();

    // Coins and keys read as a plain number, such as "300 " and the name; items from kHoverboard
    // on get an x, such as "2x " and the name.
    const std::string prefix = position >= kHoverboard ? "x" : "";
    ShowText(textTitleItem,
             std::to_string(shown) + prefix + " " +
                 AllLanguages::ListText("otherNameItemBonus", static_cast<std::size_t>(indexInfo)),
             AllLanguages::FontA());
    ShowText(textNoteItem, AllLanguages::ListText("otherInfoItemBonus", static_cast<std::size_t>(indexInfo)),
             AllLanguages::FontB());
    // The box is taken off after its reward has been paid, and the count stops at 0. The refresh
    // that follows brings textBox up to date.
    Modules::totalMysteryBox = std::max(0, Modules::totalMysteryBox - 1);
    ShowBalances();
    ShowText(textStatus, AllLanguages::Text("otherTapContinue"), AllLanguages::FontA());
    // Set last, once the reward is paid and shown; from here a tap means continue instead of open.
    openDone = true;
}

}  // namespace qv
