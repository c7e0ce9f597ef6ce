/*
 * Turns Bullet's contact manifolds into enter and exit callbacks for pairs of colliders. Collect
 * gathers the pairs touching now into found_, sorted and without duplicates; Dispatch, which must
 * follow it, compares them with touching_, the pairs already reported, and tells the differences.
 * Both lists are ordered by the same key, on which the comparison and the binary searches in
 * Insert and Erase depend. Forget ends the pairs of a single collider outside that cycle.
 */
#include "platform/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/loop/Behaviour.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletObjects.h"
#include "platform/physics/PhysicsWorld.h"

namespace qv {
namespace {

constexpr std::size_t kExpectedPairs = 256;

template <class Call>
void SendToBehaviours(GameObject& object, Call call) {
    // A callback may add components, so the list is read afresh each time round.
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components[i].get());
        // Asked just before each call, so a behaviour switched off by an earlier callback is
        // skipped.
        if (behaviour != nullptr && behaviour->isActiveAndEnabled()) call(*behaviour);
    }
}

}  // namespace

std::tuple<std::uint64_t, std::uint64_t, bool> ContactTracker::Pair::Key() const {
    // With the trigger flag in the key, a pair that turns from solid to trigger ends as one and
    // begins as the other: (3, 7, false) exits and (3, 7, true) enters.
    return {first->id(), second->id(), trigger};
}

ContactTracker::ContactTracker() {
    touching_.reserve(kExpectedPairs);
    found_.reserve(kExpectedPairs);
    started_.reserve(kExpectedPairs);
    ended_.reserve(kExpectedPairs);
}

void ContactTracker::Collect(btDispatcher& dispatcher, const PhysicsWorld& world) {
    found_.clear();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Looked up for each point, since one manifold between two bodies can hold contacts of
            // several collider pairs.
            Collider* a = BulletObjects::ColliderOf(*manifold.getBody0(), point.m_index0);
            Collider* b = BulletObjects::ColliderOf(*manifold.getBody1(), point.m_index1);
            // Asked again here because the broadphase lets two objects through as soon as one of
            // their collider pairs interacts.
            if (a != nullptr && b != nullptr && world.Interacts(*a, *b)) AddPoint(*a, *b, point);
        }
    }
    MergeFoundDuplicates();
}

void ContactTracker::AddPoint(Collider& a, Collider& b, const btManifoldPoint& point) {
    // Bullet's normal points from b (body 1) towards a (body 0).
    const bool swapped = b.id() < a.id();
    // Ordering by id gives a pair the same key whichever side Bullet lists first; the normal is
    // negated along with the swap, so it points towards first.
    Collider& first = swapped ? b : a;
    Collider& second = swapped ? a : b;
    const btVector3 normal = swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
    const bool trigger = first.appliedTrigger_ || second.appliedTrigger_;
    // Only the latest entry is compared, which joins a run of points of one pair; entries that end
    // up apart are joined in MergeFoundDuplicates.
    if (found_.empty() || found_.back().first != &first || found_.back().second != &second) {
        found_.push_back({&first, &second, trigger, {}});
    }
    const btVector3 middle = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
    found_.back().contacts.Add({FromBullet(middle), FromBullet(normal)});
}

void ContactTracker::MergeFoundDuplicates() {
    // Sorting puts equal keys side by side, then the loop packs the list in place: keys A, A, B
    // become A, B with kept = 2.
    std::sort(found_.begin(), found_.end(), [](const Pair& x, const Pair& y) { return x.Key() < y.Key(); });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < found_.size(); ++i) {
        if (kept > 0 && found_[kept - 1].Key() == found_[i].Key()) {
            for (const ContactPoint& point : found_[i].contacts) found_[kept - 1].contacts.Add(point);
        } else {
            // kept never passes i, so this overwrites only entries that have already been read.
            found_[kept++] = found_[i];
        }
    }
    found_.resize(kept);
}

void ContactTracker::Dispatch() {
    started_.clear();
    ended_.clear();
    std::size_t t = 0;
    std::size_t f = 0;
    // Walks both sorted lists in step. If 1-2 and 1-3 were touching and 1-3 and 2-4 are found, 1-2
    // has ended, 2-4 has started, and 1-3 goes by without a callback.
    while (t < touching_.size() || f < found_.size()) {
        if (f == found_.size() || (t < touching_.size() && touching_[t].Key() < found_[f].Key())) {
            ended_.push_back(touching_[t++]);
        } else if (t == touching_.size() || found_[f].Key() < touching_[t].Key()) {
            started_.push_back(found_[f++]);
        } else {
            ++t;
            ++f;
        }
    }
    // Callbacks may remove colliders, which ends their pairs at once; each pair is checked before it is told.
    for (const Pair& pair : ended_) {
        // False when Forget has already ended the pair during an earlier callback, so its exit is
        // not told twice.
        if (Erase(pair)) Deliver(pair, Phase::exit);
    }
    for (const Pair& pair : started_) {
        // Inserted before the callbacks run, so a collider removed by its own enter callback finds
        // the pair in touching_ and the other side still gets its exit.
        if (pair.first->inWorld() && pair.second->inWorld() && Insert(pair)) Deliver(pair, Phase::enter);
    }
}

void ContactTracker::Forget(Collider& collider) {
    // One pair at a time: the callbacks may forget further colliders.
    for (;;) {
        const auto found = std::find_if(touching_.begin(), touching_.end(), [&](const Pair& pair) {
            return pair.first == &collider || pair.second == &collider;
        });
        if (found == touching_.end()) return;
        // Copied and erased before the callback, which may itself change touching_ and would leave
        // the iterator dangling.
        const Pair pair = *found;
        touching_.erase(found);
        Collider& other = pair.first == &collider ? *pair.second : *pair.first;
        // Only the other side is told; the collider being forgotten gets no exit callback.
        DeliverTo(other, collider, pair, Phase::exit);
    }
}

bool ContactTracker::Insert(const Pair& pair) {
    const auto at = std::lower_bound(touching_.begin(), touching_.end(), pair,
                                     [](const Pair& x, const Pair& y) { return x.Key() < y.Key(); });
    if (at != touching_.end() && at->Key() == pair.Key()) return false;
    touching_.insert(at, pair);
    return true;
}

bool ContactTracker::Erase(const Pair& pair) {
    const auto at = std::lower_bound(touching_.begin(), touching_.end(), pair,
                                     [](const Pair& x, const Pair& y) { return x.Key() < y.Key(); });
    if (at == touching_.end() || at->Key() != pair.Key()) return false;
    touching_.erase(at);
    return true;
}

void ContactTracker::Deliver(const Pair& pair, Phase phase) {
    DeliverTo(*pair.first, *pair.second, pair, phase);
    DeliverTo(*pair.second, *pair.first, pair, phase);
}

void ContactTracker::DeliverTo(Collider& self, Collider& other, const Pair& pair, Phase phase) {
    // The callbacks for the first side may have taken this collider out of the world before its
    // own turn comes.
    if (!self.inWorld()) return;
    GameObject& object = self.gameObject();
    Rigidbody* body = self.attachedRigidbody();
    // Behaviours on the body's object hear of contacts on its child colliders too; it stays null
    // when both share one object, which would otherwise be told twice.
    GameObject* bodyObject = body != nullptr && &body->gameObject() != &object ? &body->gameObject() : nullptr;
    const auto send = [&](auto call) {
        SendToBehaviours(object, call);
        if (bodyObject != nullptr) SendToBehaviours(*bodyObject, call);
    };
    if (pair.trigger) {
        if (phase == Phase::enter) send([&](Behaviour& b) { b.OnTriggerEnter(other); });
        else send([&](Behaviour& b) { b.OnTriggerExit(other); });
        return;
    }
    Collision collision{&other.gameObject(), &other, other.attachedRigidbody(), {}};
    if (phase == Phase::enter) {
        // Stored normals point towards first, so they are turned round for second and each side
        // sees them pointing at itself.
        const bool flip = &self == pair.second;
        for (const ContactPoint& point : pair.contacts) {
            collision.contacts.Add({point.point, flip ? -point.normal : point.normal});
        }
        send([&](Behaviour& b) { b.OnCollisionEnter(collision); });
    } else {
        send([&](Behaviour& b) { b.OnCollisionExit(collision); });
    }
}

}  // namespace qv
