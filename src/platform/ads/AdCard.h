#pragma once

#include <functional>

namespace qv {

enum class AdKind { interstitial, rewarded };

// The state and timing of the advertisement card on screen, apart from how it is drawn. The countdown
// runs in unscaled seconds, so it goes on while the game is paused.
class AdCard {
public:
    using Completion = std::function<void(bool watched)>;

    // Shows the card for the given seconds; a rewarded card's completion learns how it ended.
    void Open(AdKind kind, float seconds, Completion completion = {});
    // When the countdown has run out the card closes: an interstitial by itself, a rewarded card as watched.
    void Advance(float seconds);
    // The player closes the card; a rewarded card that has not run out reports "not watched".
    void Close();

    bool visible() const { return visible_; }
    AdKind kind() const { return kind_; }
    float secondsLeft() const { return secondsLeft_; }
    // Whole seconds shown on the countdown (3, 2, 1; 0 when done).
    int countdown() const;
    bool closeable() const { return visible_; }

private:
    void Finish(bool watched);

    AdKind kind_ = AdKind::interstitial;
    bool visible_ = false;
    float secondsLeft_ = 0;
    Completion completion_;
};

}  // namespace qv
