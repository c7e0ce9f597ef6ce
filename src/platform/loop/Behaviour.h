#pragma once

#include <string_view>

#include "platform/loop/Routine.h"
#include "platform/object/Component.h"
#include "platform/object/Operations.h"

namespace qv {

struct Collision;
class Collider;

// A scripted component: the engine calls its hooks in the tick order and runs its delayed calls and routines.
class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // The operations this class can be called by: those its registration declared (see ComponentRegistry).
    virtual const OperationTable& Operations() const;

    // Delayed calls by operation name, in scaled time.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;
    bool IsInvoking() const;

    // Starts a routine; it runs at once up to its first wait. Returns an id for StopCoroutine.
    int StartCoroutine(Routine routine);
    void StopCoroutine(int id);
    void StopAllCoroutines();

    // Calls the named operation now; false (and a logged error) when the class has no such operation.
    bool CallOperation(std::string_view operation);
    bool ReceiveMessage(std::string_view operation) override;

protected:
    void OnObjectDeactivated() override;
    void OnLiveChanged() final;

private:
    friend class Engine;
    friend class OrderedBehaviours;
    bool started_ = false;
    int engineIndex_ = -1;
};

}  // namespace qv
