#pragma once

namespace qv {

// The rules that tie the run's counters together, for the pick-ups and the item bar that change them:
// a coin counts 1 whatever the multiplier; score boosters add 1 to the multiplier for the rest of the
// run; the multiplier power-up doubles it while it runs and takes back only its own share at its end.
class RunScore {
public:
    // One counted coin: the counter and its label (the pick-up's burst plays the coin sound, with its streak).
    static void CountCoin();
    // A fired score booster: +1 with a "+1" pop-up; the label follows with UpdateXPoint.
    static void AddScoreBooster();
    // The multiplier power-up's start: doubles the multiplier with a pop-up of the share it adds. False,
    // changing nothing, when it already runs (a new pick-up only restarts its countdown).
    static bool StartXPointItem();
    // Its end (or a revival while it runs): takes back its share, so the boosters' part stays.
    static void EndXPointItem();
    // The multiplier label: "x" and the multiplier.
    static void UpdateXPoint();

    static constexpr float kPopUpLife = 0.3f;
};

}  // namespace qv
