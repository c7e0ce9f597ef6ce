/*
 * Runs one advertisement card from Open to Finish, which both the countdown and the close button
 * reach.
 */
#include "platform/ads/AdCard.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/loop/Time.h"

namespace qv {

// Replaces a completion still pending without calling it, so callers check first that no card is
// visible. A NaN or infinite duration counts as zero.
void AdCard::Open(AdKind kind, float seconds, Completion completion) {
    kind_ = kind;
    visible_ = true;
    secondsLeft_ = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    completion_ = std::move(completion);
}

void AdCard::Advance(float seconds) {
    if (!visible_) return;
    secondsLeft_ = std::max(secondsLeft_ - seconds, 0.0f);
    if (secondsLeft_ <= kTimeTolerance) Finish(true);
}

void AdCard::Close() {
    if (visible_) Finish(false);
}

// Rounds up, so 2.4 seconds left show as 3; the tolerance keeps a tiny rounding remainder above 2
// from showing as 3 as well.
int AdCard::countdown() const { return visible_ ? static_cast<int>(std::ceil(secondsLeft_ - kTimeTolerance)) : 0; }

void AdCard::Finish(bool watched) {
    visible_ = false;
    secondsLeft_ = 0;
    // Taken out first: the completion may open the next card.
    const Completion completion = std::exchange(completion_, nullptr);
    if (completion) completion(kind_ == AdKind::rewarded && watched);
}

}  // namespace qv
