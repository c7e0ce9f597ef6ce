#pragma once

namespace qv {

// Makes the open store a returning player's: the tutorial finished and the first-run bonus taken, as they
// are after a first launch. Runs that measure or replay play then start at the menu of an ordinary run.
class ReturningPlayer {
public:
    static void Seed();
};

}  // namespace qv
