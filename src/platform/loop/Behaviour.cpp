/*
 * Connects a scripted component to the running engine. Calls by name are resolved in the class's
 * operation table and then run at once or handed to the engine's delayed calls, while routines go
 * to its routine list. Changes of the live state are passed on to the engine, and deactivation
 * drops both the delayed calls and the routines.
 */
#include "platform/loop/Behaviour.h"

#include <string>

#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/GameObject.h"

namespace qv {

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
    // TryCurrent, unlike Current, does not abort without an engine, so a behaviour may be
    // destroyed when none is running.
    if (Engine* engine = Engine::TryCurrent()) engine->Unregister(*this);
}

const OperationTable& Behaviour::Operations() const { return ComponentRegistry::Operations(TypeName()); }

namespace {
const OperationTable::Entry* Resolve(const Behaviour& behaviour, std::string_view operation) {
    const OperationTable::Entry* entry = behaviour.Operations().Find(operation);
    if (entry == nullptr) {
        Log::Error(std::string(behaviour.TypeName()) + " has no operation '" + std::string(operation) +
                   "' (called by name on '" + behaviour.gameObject().Path() + "')");
    }
    return entry;
}
}  // namespace

// A rate of 0 marks a call that runs once.
void Behaviour::Invoke(std::string_view operation, float delay) { InvokeRepeating(operation, delay, 0); }

void Behaviour::InvokeRepeating(std::string_view operation, float delay, float rate) {
    const OperationTable::Entry* entry = Resolve(*this, operation);
    // An inactive object's calls would be cancelled at once when it was deactivated, so none are kept.
    if (entry != nullptr && gameObject().activeInHierarchy()) {
        // The due time is absolute and added to the double clock, which keeps short delays
        // accurate late in a long run.
        Engine::Current().delayedCalls().Schedule(*this, *entry, Time::timeExact + delay, rate);
    }
}

void Behaviour::CancelInvoke() { Engine::Current().delayedCalls().Cancel(*this); }

void Behaviour::CancelInvoke(std::string_view operation) { Engine::Current().delayedCalls().Cancel(*this, operation); }

bool Behaviour::IsInvoking(std::string_view operation) const {
    return Engine::Current().delayedCalls().IsScheduled(*this, operation);
}

bool Behaviour::IsInvoking() const { return Engine::Current().delayedCalls().IsScheduled(*this); }

int Behaviour::StartCoroutine(Routine routine) {
    // Returns 0 without starting anything when the object is inactive.
    if (!gameObject().activeInHierarchy()) {
        Log::Error("cannot start a routine on inactive object '" + gameObject().Path() + "'");
        return 0;
    }
    return Engine::Current().routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(int id) { Engine::Current().routines().Stop(id); }

void Behaviour::StopAllCoroutines() { Engine::Current().routines().StopAll(*this); }

bool Behaviour::ReceiveMessage(std::string_view operation) {
    // Looks the name up first so that a missing operation is a quiet false; CallOperation alone
    // would log an error.
    if (Operations().Find(operation) == nullptr) return false;
    CallOperation(operation);
    return true;
}

bool Behaviour::CallOperation(std::string_view operation) {
    const OperationTable::Entry* entry = Resolve(*this, operation);
    if (entry == nullptr) return false;
    entry->call(*this);
    return true;
}

void Behaviour::OnLiveChanged() {
    if (Engine* engine = Engine::TryCurrent()) engine->LiveChanged(*this);
}

void Behaviour::OnObjectDeactivated() {
    // Nothing resumes on reactivation; calls and routines have to be started again.
    CancelInvoke();
    StopAllCoroutines();
}

}  // namespace qv
