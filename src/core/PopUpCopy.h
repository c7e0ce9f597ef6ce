#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// A copy of the hub's score pop-up: shown a while, then it waits hidden beside its template for the next,
// so pop-ups make no object once as many have been up at once as ever are.
class PopUpCopy final : public Behaviour {
    QV_COMPONENT(PopUpCopy)

public:
    // Copies made ready before a run.
    static constexpr int kReadyCopies = 3;

    GameObject* original = nullptr;

    static OperationTable DeclareOperations();

    // Makes hidden copies until kReadyCopies of original wait beside it.
    static void Prepare(GameObject& original);
    // A hidden copy of original, made when none waits.
    static GameObject& Take(GameObject& original);

    // Puts the copy away after that many seconds.
    void PutAwayAfter(float seconds) { Invoke("PutAway", seconds); }
    void PutAway();
};

}  // namespace qv
