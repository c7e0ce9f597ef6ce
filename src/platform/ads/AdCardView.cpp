/*
 * Creates the card's widgets in code and keeps them in step with an AdCard. Build makes them once
 * and leaves them hidden, Show fills in a feature's texts and reveals them, and Refresh then
 * follows the card's countdown and hides them when it closes. Show and Refresh do nothing before
 * Build.
 */
#include "platform/ads/AdCardView.h"

#include <string>

#include "platform/math/Color.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace qv {
namespace {

// Creates a child of parent with a UiRect, the common base of the panel, the labels and the close
// button.
GameObject& AddBox(const char* name, Transform& parent, Vector2 position, Vector2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    UiRect& rect = object.AddComponent<UiRect>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

Label& AddLabel(const char* name, Transform& parent, Vector2 position, Vector2 size, int fontSize) {
    Label& label = AddBox(name, parent, position, size).AddComponent<Label>();
    label.fontSize = fontSize;
    label.alignment = TextAnchor::middleCenter;
    // Labels take no presses, so a press on the cross reaches the Close button it lies on.
    label.raycastTarget = false;
    return label;
}

// Puts the number in place of the first "{0}": "Closes in {0}" with 3 becomes "Closes in 3". A
// pattern without the mark is returned unchanged.
std::string WithNumber(const std::string& pattern, int number) {
    std::string text = pattern;
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}

}  // namespace

void AdCardView::Build(std::function<void()> onClose) {
    // A second call changes nothing, and its onClose is dropped.
    if (built()) return;
    GameObject& root = GameObject::Create("AdCard");
    GameObject::DontDestroyOnLoad(&root);
    root.AddComponent<Canvas>().sortOrder = kSortOrder;

    GameObject& backdrop = GameObject::Create("Backdrop", &root.transform());
    backdrop.AddComponent<UiRect>().Stretch();
    backdrop.AddComponent<UiImage>().color = Color::Rgb(10, 12, 24, 230);

    GameObject& panel = AddBox("Panel", root.transform(), {0, 0}, {420, 560});
    panel.AddComponent<UiImage>().color = Color::Rgb(255, 196, 40);
    title_ = &AddLabel("Title", panel.transform(), {0, 200}, {380, 80}, 40);
    title_->color = Color::Rgb(40, 20, 80);
    text_ = &AddLabel("Text", panel.transform(), {0, 20}, {360, 240}, 26);
    text_->color = Color::Rgb(40, 20, 80);
    countdown_ = &AddLabel("Countdown", panel.transform(), {0, -220}, {360, 60}, 28);
    countdown_->color = Color::Rgb(90, 50, 140);

    GameObject& close = AddBox("Close", panel.transform(), {180, 250}, {56, 56});
    close.AddComponent<UiImage>().color = Color::Rgb(40, 20, 80);
    Label& cross = AddLabel("Cross", close.transform(), {0, 0}, {56, 56}, 32);
    cross.text = "X";
    close.AddComponent<Button>().onClick.AddListener(std::move(onClose));

    // Set last, since built() tests this pointer: once it is set, the label pointers used by Show
    // and Refresh are set too.
    root_ = &root;
    root_->SetActive(false);
}

void AdCardView::Show(const AdFeature& feature) {
    if (!built()) return;
    title_->text = feature.title;
    text_->text = feature.text;
    // Makes the next Refresh write the countdown even if the previous card ended on the same
    // number; the wording may differ, as it depends on the card's kind.
    shownCountdown_ = -1;
    root_->SetActive(true);
}

void AdCardView::Refresh(const AdCard& card, const AdSettings& settings) {
    if (!built()) return;
    if (!card.visible()) {
        if (root_->activeSelf()) root_->SetActive(false);
        return;
    }
    // Called every frame, but the text is rebuilt only when the whole second changes: a 5 second
    // card writes it for 5, 4, 3, 2 and 1.
    if (card.countdown() == shownCountdown_) return;
    shownCountdown_ = card.countdown();
    const std::string& pattern = card.kind() == AdKind::rewarded ? settings.rewardInText : settings.closesInText;
    countdown_->text = WithNumber(pattern, shownCountdown_);
}

}  // namespace qv
