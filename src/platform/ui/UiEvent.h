#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/object/GameObject.h"

namespace qv {

// A handler stored in scene data: an object and the operation to call on its behaviours.
struct UiCall {
    GameObject* target = nullptr;
    std::string operation;

    void VisitFields(FieldVisitor& visitor) {
        visitor("target", target);
        visitor("operation", operation);
    }
};

// An interface event: code listeners plus scene calls (by operation name, without the arguments).
template <class... Args>
class UiEventOf {
public:
    std::vector<UiCall> calls;

    void VisitFields(FieldVisitor& visitor) { visitor("calls", calls); }

    void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    // Nothing would run: no code listener and no scene call with a target.
    bool empty() const {
        return listeners_.empty() &&
               std::none_of(calls.begin(), calls.end(), [](const UiCall& call) { return call.target != nullptr; });
    }
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) {
        // By index: a listener may add listeners while the event runs.
        for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i](args...);
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const UiCall call = calls[i];
            if (call.target == nullptr || call.operation.empty()) {
                Log::Error("interface event: a scene call " + call.operation + " has no target or no operation");
                continue;
            }
            if (!call.target->SendMessage(call.operation, SendMessageOptions::dontRequireReceiver)) {
                Log::Error("interface event: " + call.target->name + " has no operation " + call.operation);
            }
        }
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

using UiEvent = UiEventOf<>;
using UiValueEvent = UiEventOf<float>;

}  // namespace qv
