#pragma once

#include <memory>
#include <vector>

#include "platform/object/GameObject.h"

namespace qv {

// Copies of a template that wait hidden among their siblings until taken, so play makes no object once as many
// are ready as are ever shown at once. A copy waits while it is hidden and not being destroyed; `belongs` says
// which siblings are copies of this pool.
class HiddenCopies {
public:
    using Siblings = std::vector<std::unique_ptr<GameObject>>;

    template <class Belongs>
    static GameObject* FindWaiting(const Siblings& siblings, const Belongs& belongs) {
        for (const auto& sibling : siblings) {
            if (Waits(*sibling) && belongs(*sibling)) return sibling.get();
        }
        return nullptr;
    }

    // Calls make until `ready` copies wait.
    template <class Belongs, class Make>
    static void Fill(const Siblings& siblings, const Belongs& belongs, int ready, const Make& make) {
        int waiting = 0;
        for (const auto& sibling : siblings) waiting += Waits(*sibling) && belongs(*sibling) ? 1 : 0;
        for (; waiting < ready; ++waiting) make();
    }

    // A waiting copy, or a fresh one from make when none waits.
    template <class Belongs, class Make>
    static GameObject& Take(const Siblings& siblings, const Belongs& belongs, const Make& make) {
        GameObject* waiting = FindWaiting(siblings, belongs);
        return waiting != nullptr ? *waiting : make();
    }

private:
    static bool Waits(const GameObject& copy) { return !copy.activeSelf() && !copy.destroyPending(); }
};

}  // namespace qv
