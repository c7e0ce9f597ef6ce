#pragma once

#include <functional>

#include "platform/ads/AdCard.h"
#include "platform/ads/AdSettings.h"

namespace qv {

class GameObject;
class Label;

// The card's widgets: a backdrop that takes every press, a panel with the feature's title and text,
// the countdown and a close button. They live in the scene that survives scene changes, hidden between
// advertisements, on a canvas above every other.
class AdCardView {
public:
    static constexpr int kSortOrder = 1000;

    // Builds the widgets once; the close button calls onClose.
    void Build(std::function<void()> onClose);
    bool built() const { return root_ != nullptr; }

    void Show(const AdFeature& feature);
    // Mirrors the card: hidden when it is closed, else its countdown.
    void Refresh(const AdCard& card, const AdSettings& settings);

    GameObject* root() const { return root_; }

private:
    GameObject* root_ = nullptr;
    Label* title_ = nullptr;
    Label* text_ = nullptr;
    Label* countdown_ = nullptr;
    int shownCountdown_ = -1;
};

}  // namespace qv
