#pragma once

#include "platform/object/GameObject.h"

namespace qv {

// The countdown panels of the hub's two templates, kept under containMesItems: a closed one waits hidden
// there and is shown again for the next timed power-up of its column, so play makes no panel once each
// column holds as many as ever run at once. A waiting panel's slot keeps its column's parity.
class CountdownPanelPool {
public:
    // Panels made ready in each column before a run: more than the timed power-ups that may run at once
    // in the right column, which takes every panel while the item bar shows.
    static constexpr int kPanelsPerColumn = 5;

    // Makes hidden panels until each column has kPanelsPerColumn waiting; nothing without the templates.
    static void Prepare();
    // A hidden panel of the slot's column, placed at the slot's row as a fresh copy of its template.
    static GameObject& Take(GameObject& templatePanel, int slot);
    // Whether a child of the container is a panel shown now, closing ones included.
    static bool Shown(const GameObject& child) { return child.activeSelf() && !child.destroyPending(); }
};

}  // namespace qv
