/*
 * Keeps a Bullet dynamics world in agreement with the components registered in it, steps it and
 * answers ray and sphere queries. A solid collider with a body becomes part of that body's shape;
 * triggers and colliders without a body enter Bullet as static objects of their own, and a
 * childIndex_ below zero marks this second kind throughout. Each collider holds the values last
 * given to Bullet, and a step begins by comparing them with the live fields and transforms.
 * Colliders added between steps wait in fresh_, which a query syncs before it looks.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/device/Log.h"
#include "platform/object/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletMemory.h"
#include "platform/physics/BulletObjects.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NearestRayCallback.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereOverlapCallback.h"

namespace qv {
namespace {

// Starting capacities, not limits: the vectors grow past them when more components are added.
constexpr std::size_t kExpectedColliders = 1024;
constexpr std::size_t kExpectedBodies = 16;
constexpr float kSmallestProbeRadius = 1e-4f;

// Before any collider, body or world allocates: this file is linked wherever Bullet is used.
[[maybe_unused]] const bool bulletMemoryInstalled = BulletMemory::Install();

// Wakes the sleeping bodies in contact with any object that moved (or is leaving), so none is left hanging.
template <class Moved>
void WakeBodiesTouching(btDispatcher& dispatcher, Moved moved) {
    // Activating also restarts Bullet's deactivation timer, so a body that is still awake is left
    // to go on counting towards sleep.
    const auto wake = [](const btCollisionObject& object) {
        if (BulletObjects::Body(object) != nullptr && !object.isActive()) object.activate(true);
    };
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        // A manifold can exist while only the bounding boxes overlap; without contact points the
        // two objects are near but not touching.
        if (manifold.getNumContacts() == 0) continue;
        // Bullet may list the moved object on either side of the manifold, so both directions are
        // tested.
        if (moved(*manifold.getBody0())) wake(*manifold.getBody1());
        if (moved(*manifold.getBody1())) wake(*manifold.getBody0());
    }
}

std::unique_ptr<btBroadphaseInterface> MakeBroadphase() {
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    // A track moves hundreds of colliders every step; one tree-against-tree pass finds their pairs faster
    // than a pass per moved collider.
    broadphase->m_deferedcollide = true;
    return broadphase;
}

}  // namespace

// Removes an entry in constant time by moving the last one into its place, so the order of the
// list is not kept. With three entries and the item at index 0, entry 2 moves to slot 0, takes
// worldIndex_ 0 and the list shrinks to two. If the item is itself the last entry it is copied
// onto itself, and setting -1 at the end still leaves it marked as unlisted.
template <class T>
void PhysicsWorld::EraseAt(std::vector<T*>& list, T& item) {
    const auto index = static_cast<std::size_t>(item.worldIndex_);
    list[index] = list.back();
    list[index]->worldIndex_ = item.worldIndex_;
    list.pop_back();
    item.worldIndex_ = -1;
}

// The Bullet world borrows the dispatcher, broadphase, solver and configuration as raw pointers.
// They are declared before it, so they are built first and destroyed after it; keep that order
// when adding members.
PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      filter_(*this),
      broadphase_(MakeBroadphase()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      probeShape_(std::make_unique<btSphereShape>(1.0f)),
      probe_(std::make_unique<btCollisionObject>()) {
    // The pair cache asks the filter before it stores a new pair, so a refused pair costs no
    // contact work afterwards.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    world_->setGravity(btVector3(0, -9.81f, 0));
    // The probe is never added to the world; OverlapSphere places it and hands it to Bullet for
    // the length of one test.
    probe_->setCollisionShape(probeShape_.get());
    colliders_.reserve(kExpectedColliders);
    fresh_.reserve(kExpectedColliders);
    bodies_.reserve(kExpectedBodies);
}

// Each Remove takes one entry out of its list, which is what ends the loops. It can do so because
// every listed component has world_ set to this world.
PhysicsWorld::~PhysicsWorld() {
    // The scenes end first, so this only guards against components that outlive the engine.
    while (!bodies_.empty()) Remove(*bodies_.back());
    while (!colliders_.empty()) Remove(*colliders_.back());
}

Vector3 PhysicsWorld::gravity() const { return FromBullet(world_->getGravity()); }

void PhysicsWorld::SetGravity(Vector3 value) {
    world_->setGravity(ToBullet(value));
    // Bullet updates awake bodies only.
    for (Rigidbody* body : bodies_) {
        // This goes by the applied setting: a change of useGravity that is still waiting is
        // handled by the body's next sync, which reads the gravity from the world.
        if (body->applied_.gravity) body->body_->setGravity(ToBullet(value));
    }
}

void PhysicsWorld::FixedStep(float seconds) {
    SyncBeforeStep();
    // With zero substeps Bullet takes the whole time as one step, neither splitting it nor
    // carrying a remainder over.
    world_->stepSimulation(seconds, 0, seconds);
    // Poses go back to the transforms before Dispatch, so its callbacks find the objects where
    // this step has left them.
    for (Rigidbody* body : bodies_) body->WriteBack();
    contacts_.Collect(*dispatcher_, *this);
    contacts_.Dispatch();
}

void PhysicsWorld::SyncBeforeStep() {
    // The loops below sync every collider, so nothing is left for the next query to catch up on.
    fresh_.clear();
    const bool layersChanged = layers_.version() != appliedLayersVersion_;
    appliedLayersVersion_ = layers_.version();
    // Walking every collider's ancestry for its body is only worth it when some object changed parent.
    const bool reparented = Transform::parentingVersion() != appliedParentingVersion_;
    appliedParentingVersion_ = Transform::parentingVersion();
    for (Collider* collider : colliders_) {
        // A collider joins or leaves a body when its trigger flag changes or its object moves under another.
        if (collider->isTrigger != collider->appliedTrigger_ ||
            (reparented && collider->FindRigidbody(true) != collider->body_)) {
            // The order matters: leaving still needs the old body_ and childIndex_, and entering
            // then looks the body up again and records the current trigger flag and layer.
            LeaveBullet(*collider);
            EnterBullet(*collider);
        } else if (layersChanged || collider->gameObject().layer() != collider->appliedLayer_) {
            Refilter(*collider);
        }
    }
    for (Rigidbody* body : bodies_) body->SyncBeforeStep();
    for (Collider* collider : colliders_) {
        // A collider with a child index has already been fitted by its body in the loop above.
        if (collider->childIndex_ < 0) SyncFreeCollider(*collider);
    }
    // This must come before the step, while the manifolds still hold the contacts of the last one.
    // A body asleep on a platform that has just moved away is then awake in time to fall in this
    // step.
    WakeBodiesTouching(*dispatcher_, [](const btCollisionObject& object) {
        const Collider* collider = BulletObjects::FreeCollider(object);
        return collider != nullptr && collider->shifted_;
    });
}

// A collider counts as shifted when its shape was refitted or its pose differs from the one Bullet
// was last given. The flag is worked out anew on each call, and an unmoved collider costs only the
// comparison.
void PhysicsWorld::SyncFreeCollider(Collider& collider) {
    const bool resized = collider.FitShape(collider.AbsoluteScale());
    const Collider::Pose pose = collider.WorldPose();
    collider.shifted_ = resized || !(pose == collider.appliedPose_);
    if (!collider.shifted_) return;
    collider.appliedPose_ = pose;
    collider.object_->setWorldTransform(ToBullet(pose.position, pose.rotation));
}

// Bullet's queries find objects through their broadphase boxes, which a new transform or radius
// does not change by itself, so each box is updated here by hand. Clearing the list lets further
// queries before the next step skip the work.
void PhysicsWorld::SyncFresh() {
    for (Collider* collider : fresh_) {
        if (collider->childIndex_ >= 0) {
            collider->body_->SyncBeforeStep();
            world_->updateSingleAabb(collider->body_->body_.get());
        } else {
            SyncFreeCollider(*collider);
            world_->updateSingleAabb(collider->object_.get());
        }
    }
    fresh_.clear();
}

// Judges by the applied values, so the answer fits the state Bullet was given and not a field
// changed since. A trigger meets a kinematic body, as a body of either kind on one side is enough;
// a wall without a body and a kinematic body do not meet, as a solid contact needs a dynamic side.
bool PhysicsWorld::Interacts(const Collider& a, const Collider& b) const {
    if (a.body_ != nullptr && a.body_ == b.body_) return false;
    if (layers_.Ignores(a.appliedLayer_, b.appliedLayer_)) return false;
    if (a.appliedTrigger_ || b.appliedTrigger_) return a.body_ != nullptr || b.body_ != nullptr;
    return (a.body_ != nullptr && a.body_->IsDynamic()) || (b.body_ != nullptr && b.body_->IsDynamic());
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_ != nullptr) return;
    collider.world_ = this;
    // The size before the insertion is the slot the collider is about to take: with five listed,
    // it gets index 5. EraseAt relies on this match.
    collider.worldIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
    fresh_.push_back(&collider);
    EnterBullet(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.world_ != this) return;
    if (collider.childIndex_ < 0) {
        const btCollisionObject* leaving = collider.object_.get();
        // The manifolds that tell which bodies touch the collider go when it leaves Bullet, so the
        // sleepers are woken first.
        WakeBodiesTouching(*dispatcher_, [leaving](const btCollisionObject& object) { return &object == leaving; });
    }
    LeaveBullet(collider);
    EraseAt(colliders_, collider);
    std::erase(fresh_, &collider);
    collider.world_ = nullptr;
    contacts_.Forget(collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.world_ != nullptr) return;
    body.worldIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
    // The body enters before it collects colliders, because each Attach takes it out of Bullet and
    // puts it back once world_ is set.
    body.EnterWorld(*this);
    // Colliders already in the world below the body become part of it.
    for (Collider* collider : colliders_) {
        if (collider->body_ != &body && collider->FindRigidbody(true) == &body) {
            LeaveBullet(*collider);
            EnterBullet(*collider);
        }
    }
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.world_ != this) return;
    EraseAt(bodies_, body);
    // With world_ already null, the Detach calls below rebuild the shape without putting the body
    // back into Bullet.
    body.LeaveWorld();
    // Its colliders stay as free colliders (or join a body above) until their own objects leave.
    for (Collider* collider : colliders_) {
        if (collider->body_ == &body) {
            LeaveBullet(*collider);
            EnterBullet(*collider);
        }
    }
}

// Fits the shape and records the applied fields before the collider reaches Bullet, as Interacts
// reads those fields.
void PhysicsWorld::EnterBullet(Collider& collider) {
    collider.FitShape(collider.AbsoluteScale());
    collider.appliedTrigger_ = collider.isTrigger;
    collider.appliedLayer_ = collider.gameObject().layer();
    collider.shifted_ = false;
    collider.body_ = collider.FindRigidbody(true);
    // A trigger keeps its body_ for the tests in Interacts, yet enters as an object of its own,
    // since it must not add to the body's solid shape.
    if (collider.body_ != nullptr && !collider.appliedTrigger_) {
        collider.body_->Attach(collider);
        return;
    }
    collider.appliedPose_ = collider.WorldPose();
    collider.object_->setWorldTransform(ToBullet(collider.appliedPose_.position, collider.appliedPose_.rotation));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Bullet still finds contact points for such an object but pushes nothing away from it.
    if (collider.appliedTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    collider.object_->setCollisionFlags(flags);
    world_->addCollisionObject(collider.object_.get());
}

void PhysicsWorld::LeaveBullet(Collider& collider) {
    // The child index decides here and not body_, because a trigger can have a body_ and still be
    // an object of its own.
    if (collider.childIndex_ >= 0) collider.body_->Detach(collider);
    else world_->removeCollisionObject(collider.object_.get());
    collider.body_ = nullptr;
}

void PhysicsWorld::Refilter(Collider& collider) {
    // Bullet filters a pair when it first overlaps, so the object re-enters to be filtered afresh.
    collider.appliedLayer_ = collider.gameObject().layer();
    if (collider.childIndex_ >= 0) {
        // All parts of a body share one Bullet object, so the body re-enters as a whole.
        collider.body_->RemoveFromBullet();
        collider.body_->AddToBullet();
    } else {
        world_->removeCollisionObject(collider.object_.get());
        world_->addCollisionObject(collider.object_.get());
    }
}

float PhysicsWorld::Reach(Vector3 origin) const {
    // Far enough to leave everything in the world behind; an endless ray stops there.
    btVector3 low;
    btVector3 high;
    broadphase_->getBroadphaseAabb(low, high);
    const btVector3 middle = (low + high) * 0.5f;
    // Adds the distance to the middle of the world's box, half its diagonal and a margin. For a
    // box from -10 to 10 on x with no other extent and an origin at x = 30 this gives 30 + 10 + 1
    // = 41, just past the far side 40 away.
    return (ToBullet(origin) - middle).length() + (high - low).length() * 0.5f + 1.0f;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, QueryFilter filter, RaycastHit& hit) {
    hit = RaycastHit{};
    const float length = direction.magnitude();
    // Written as a negated comparison so that a length that is not a number is refused too; the
    // same holds for maxDistance below.
    if (!(length > 1e-6f)) {
        Log::Error("raycast: the direction has no length");
        return false;
    }
    if (!(maxDistance > 0)) return false;
    SyncFresh();
    const Vector3 unit = direction / length;
    const float reach = std::min(maxDistance, Reach(origin));
    NearestRayCallback callback(filter);
    world_->rayTest(ToBullet(origin), ToBullet(origin + unit * reach), callback);
    if (callback.collider() == nullptr) return false;
    // The fraction belongs to the shortened ray, so it is scaled by reach and not by maxDistance:
    // a fraction of 0.25 on a reach of 40 is a hit at 10.
    hit.distance = callback.m_closestHitFraction * reach;
    hit.point = origin + unit * hit.distance;
    hit.normal = FromBullet(callback.normal().normalized());
    hit.collider = callback.collider();
    return true;
}

int PhysicsWorld::OverlapSphere(Vector3 center, float radius, QueryFilter filter, std::vector<Collider*>& found) {
    found.clear();
    if (!(radius >= 0)) {
        Log::Error("overlap sphere: the radius must not be negative");
        return 0;
    }
    SyncFresh();
    // A radius of zero is allowed and becomes a tiny sphere, so asking about a single point still
    // gives Bullet a shape to test.
    probeShape_->setUnscaledRadius(std::max(radius, kSmallestProbeRadius));
    probe_->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    SphereOverlapCallback callback(*probe_, filter, found);
    world_->contactTest(probe_.get(), callback);
    // Bullet reports contacts in an order that depends on its own structures; sorting by id makes
    // the result repeatable.
    std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) { return a->id() < b->id(); });
    return static_cast<int>(found.size());
}

}  // namespace qv
