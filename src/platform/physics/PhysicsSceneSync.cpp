/*
 * Mirrors the colliders and rigid bodies of the loaded and watched scenes into a PhysicsWorld,
 * steps it and carries the results back. Step runs Sync, the world's step, WriteBack and then the
 * trigger dispatch. An entry slot ties a scene collider to its world collider and remembers what
 * each side last held, so that only differences are sent. Sync walks everything when scenes or
 * entries changed, and otherwise updates just the queued slots and those driven by a body. Trigger
 * handlers may change the scene, so code around them keeps handles and looks the slots up again.
 */
#include "platform/physics/PhysicsSceneSync.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace platform {

namespace {

// Physics capsules stand along y; these turns lay them along x or z.
const glm::quat kCapsuleAlongX = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
const glm::quat kCapsuleAlongZ = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));

// Bakes the object's scale into the shape, since the world is given no scale of its own. Sizes use
// the absolute scale, so a mirrored object (scale -1) does not end up with negative extents.
PhysicsShape ScaledShape(const Collider& collider, const glm::vec3& lossyScale) {
    const glm::vec3 scale = glm::abs(lossyScale);
    PhysicsShape shape;
    // The offset keeps the scale's sign: a center at x = 2 under scale -1 belongs at x = -2.
    shape.Center = collider.Center() * lossyScale;
    switch (collider.Shape()) {
        case ColliderShape::Box:
            shape.Type = ShapeType::Box;
            shape.Size = collider.Size() * scale;
            break;
        case ColliderShape::Sphere:
            shape.Type = ShapeType::Sphere;
            // A sphere cannot become an ellipsoid, so the largest axis decides: radius 0.5 under
            // scale (1, 2, 3) gives 1.5.
            shape.Radius = collider.Radius() * std::max({scale.x, scale.y, scale.z});
            break;
        case ColliderShape::Capsule: {
            shape.Type = ShapeType::Capsule;
            // Clamped because it indexes the scale vector below.
            const int axis = std::clamp(collider.Direction(), 0, 2);
            const float along = scale[axis];
            // The two axes other than the capsule's own, found by wrapping around: for axis 1
            // these are 2 and 0. With scale (2, 3, 1) and radius 0.5, across is 2 and the radius
            // becomes 1.
            const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            shape.Radius = collider.Radius() * across;
            // The height spans both round ends, so it cannot be less than the diameter: height 1.5
            // with a scaled radius of 1 is raised to 2.
            shape.Height = std::max(collider.Height() * along, 2.0f * shape.Radius);
            if (axis == 0) {
                shape.Orientation = kCapsuleAlongX;
            } else if (axis == 2) {
                shape.Orientation = kCapsuleAlongZ;
            }
            break;
        }
    }
    return shape;
}

// Read straight off the collider: this runs for every collider every step, and nearly always finds no change.
bool SameGeometry(const Collider& collider, const ColliderGeometry& geometry) {
    // These are the unscaled values; a change of scale is caught by the transform's stamp, which
    // Update checks alongside.
    return static_cast<int>(collider.Shape()) == geometry.Shape && collider.Center() == geometry.Center &&
           collider.Size() == geometry.Size && collider.Radius() == geometry.Radius &&
           collider.Height() == geometry.Height && collider.Direction() == geometry.Direction;
}

// Compares the scaled results, so a transform that only moved does not make the world replace its
// shape.
bool SameShape(const PhysicsShape& a, const PhysicsShape& b) {
    return a.Type == b.Type && a.Size == b.Size && a.Radius == b.Radius && a.Height == b.Height &&
           a.Center == b.Center && a.Orientation == b.Orientation;
}

// Drag as the fraction of velocity kept after a second is exp(-drag); the world takes the fraction lost.
float DampingOf(float drag) {
    // Drag 1 gives 1 - exp(-1), about 0.63 lost per second. Zero, negative and NaN drag all give
    // no damping.
    return drag > 0.0f ? 1.0f - std::exp(-drag) : 0.0f;
}

// A collider without a body counts as kinematic: it is not simulated and goes where its transform
// goes.
BodyType TypeFor(const Rigidbody* body) {
    return body != nullptr && !body->IsKinematic ? BodyType::Dynamic : BodyType::Kinematic;
}

}  // namespace

// Takes a snapshot of the fields that SameGeometry compares. A field added to one must be added to
// the other, or its changes go unnoticed.
ColliderGeometry ColliderGeometry::Of(const Collider& collider) {
    ColliderGeometry geometry;
    geometry.Shape = static_cast<int>(collider.Shape());
    geometry.Center = collider.Center();
    geometry.Size = collider.Size();
    geometry.Radius = collider.Radius();
    geometry.Height = collider.Height();
    geometry.Direction = collider.Direction();
    return geometry;
}

PhysicsSceneSync::PhysicsSceneSync(PhysicsWorld& world, SceneManager& scenes) : m_World(world), m_Scenes(scenes) {}

// Listeners are cleared so that colliders outliving this object do not call back into it. No exits
// are sent here. Entries without a source are free slots.
PhysicsSceneSync::~PhysicsSceneSync() {
    for (Entry& entry : m_Entries) {
        if (entry.Source != nullptr) {
            entry.Source->SetListener(nullptr);
            m_World.DestroyCollider(entry.Id);
        }
    }
}

void PhysicsSceneSync::Step(float dt) {
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        return;
    }
    // Two guards, because handlers also run outside a step: a collider leaving between steps sends
    // its exits through Send, which raises only m_CallbackDepth.
    if (m_Stepping || m_CallbackDepth > 0) {
        Log::Warning("PhysicsSceneSync.Step called from a physics callback; the step was skipped.");
        return;
    }
    m_Stepping = true;
    Sync();
    m_World.Step(dt);
    // Comes before the dispatch, so that handlers already see the poses and velocities of this
    // step.
    WriteBack();
    // Copied: callbacks may add or remove colliders, which changes the world's list. Steps never nest, so one
    // kept list will do.
    m_Events.assign(m_World.LastTriggerEvents().begin(), m_World.LastTriggerEvents().end());
    for (const TriggerEvent& event : m_Events) {
        Dispatch(event);
    }
    m_Stepping = false;
}

void PhysicsSceneSync::WatchScene(Scene& scene) {
    if (std::find(m_Watched.begin(), m_Watched.end(), &scene) == m_Watched.end()) {
        m_Watched.push_back(&scene);
    }
}

// Nothing is released here. Unless the scene is also loaded, the next Sync no longer meets its
// colliders and lets them leave, exits included.
void PhysicsSceneSync::UnwatchScene(Scene& scene) {
    std::erase(m_Watched, &scene);
}

void PhysicsSceneSync::Sync() {
    // The number that marks entries as seen; after a full walk, an entry with an older one was not
    // met.
    ++m_StepCount;
    std::vector<Scene*>& scenes = m_SceneScratch;
    scenes.assign(m_Scenes.LoadedScenes().begin(), m_Scenes.LoadedScenes().end());
    for (Scene* watched : m_Watched) {
        // A scene that is both loaded and watched is taken once, otherwise its colliders would be
        // visited twice.
        if (std::find(scenes.begin(), scenes.end(), watched) == scenes.end()) {
            scenes.push_back(watched);
        }
    }
    std::vector<SceneMembers>& members = m_NextMembers;
    members.clear();
    for (Scene* scene : scenes) {
        auto cached = std::find_if(m_Members.begin(), m_Members.end(),
                                   [&](const SceneMembers& entry) { return entry.Source == scene; });
        SceneMembers entry;
        if (cached != m_Members.end()) {
            entry = std::move(*cached);
        }
        // The lists are gathered again only for a scene that is new here or whose structure
        // version moved on.
        if (entry.Source != scene || entry.Version != scene->StructureVersion()) {
            m_Fresh.Objects.clear();
            m_Fresh.Colliders.clear();
            Collect(*scene, m_Fresh);
            if (entry.Source == scene && m_Fresh.Objects == entry.Objects && m_Fresh.Colliders == entry.Colliders) {
                // Only what has no collider or body changed: a walk would meet exactly what the last one met.
                for (auto& [walked, version] : m_WalkedScenes) {
                    // Only a walk made at the version of the old lists can be carried forward.
                    // With walk and lists both at 5 and the scene now at 6, the walk is marked 6;
                    // a walk older than the lists stays outdated, so Walked asks for a new one.
                    if (walked == scene && version == entry.Version) {
                        version = scene->StructureVersion();
                    }
                }
            } else {
                // Swapped rather than copied, which leaves the old buffers in m_Fresh for the next
                // collection.
                std::swap(entry.Objects, m_Fresh.Objects);
                std::swap(entry.Colliders, m_Fresh.Colliders);
            }
            entry.Source = scene;
            entry.Version = scene->StructureVersion();
        }
        members.push_back(std::move(entry));
    }
    std::swap(m_Members, members);
    if (Walked(scenes)) {
        UpdateChanged();
        return;
    }
    WalkEverything();
    // Mirrored but no longer found (moved to a scene that is not loaded here): they leave like a deactivation.
    std::vector<std::uint32_t> gone;
    // Slots are gathered first because Leave runs handlers, and those may make other entries leave
    // as well. For the same reason each slot is checked again before its turn.
    for (std::uint32_t slot = 0; slot < m_Entries.size(); ++slot) {
        const Entry& entry = m_Entries[slot];
        if (entry.Source != nullptr && entry.SeenStep != m_StepCount) {
            gone.push_back(slot);
        }
    }
    for (std::uint32_t slot : gone) {
        if (m_Entries[slot].Source != nullptr && m_Entries[slot].SeenStep != m_StepCount) {
            Leave(slot);
        }
    }
}

// True when the last full walk still describes the scenes: no entry was created or released since,
// and the same scenes stand in the same order at the same structure versions.
bool PhysicsSceneSync::Walked(const std::vector<Scene*>& scenes) const {
    if (m_EntriesVersion != m_WalkedEntries || scenes.size() != m_WalkedScenes.size()) {
        return false;
    }
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (m_WalkedScenes[i].first != scenes[i] || m_WalkedScenes[i].second != scenes[i]->StructureVersion()) {
            return false;
        }
    }
    return true;
}

// Visits every listed object, creating or updating its entries, and records the order, the bodies
// and the versions that later steps rely on to skip the walk.
void PhysicsSceneSync::WalkEverything() {
    m_WalkCursor = 0;
    m_NextWalkOrder.clear();
    m_BodyVisits.clear();
    // Nothing below reaches game code, so the scenes keep their structure during the walk.
    for (const SceneMembers& entry : m_Members) {
        for (const PhysicsObject& object : entry.Objects) {
            Visit(object, entry.Colliders);
        }
    }
    std::swap(m_WalkOrder, m_NextWalkOrder);
    for (std::uint32_t slot : m_Queued) {
        m_Entries[slot].Queued = false;  // every entry was just looked at
    }
    m_Queued.clear();
    m_WalkedScenes.clear();
    for (const SceneMembers& entry : m_Members) {
        m_WalkedScenes.emplace_back(entry.Source, entry.Version);
    }
    // Taken after the visits, since Create raises the version. An earlier value would make the
    // next Sync walk again for nothing.
    m_WalkedEntries = m_EntriesVersion;
}

// Entries that changed get the very updates a full walk would give them, in the walk's order (the world's pair
// order, and with it a falling body's path, follows the order of its updates); the others would find nothing.
void PhysicsSceneSync::UpdateChanged() {
    m_Changed.clear();
    for (std::uint32_t slot : m_Queued) {
        m_Entries[slot].Queued = false;
        m_Changed.push_back(slot);
    }
    m_Queued.clear();
    // Fields such as Mass and IsKinematic are read straight off the body, so a slot driven by a
    // body is compared every step instead of waiting to be queued.
    for (const BodyVisit& visit : m_BodyVisits) {
        if (visit.DrivenSlot >= 0) {
            m_Changed.push_back(static_cast<std::uint32_t>(visit.DrivenSlot));
        }
    }
    // No entry came or went since the walk, so each slot here has its own WalkIndex. Sorting by it
    // therefore puts duplicates side by side for unique: slot 7, both queued and driven, appears
    // twice and is updated once.
    std::sort(m_Changed.begin(), m_Changed.end(),
              [this](std::uint32_t a, std::uint32_t b) { return m_Entries[a].WalkIndex < m_Entries[b].WalkIndex; });
    m_Changed.erase(std::unique(m_Changed.begin(), m_Changed.end()), m_Changed.end());
    for (std::uint32_t slot : m_Changed) {
        Entry& entry = m_Entries[slot];
        if (entry.Source != nullptr && !entry.Leaving) {
            // The structure is unchanged since the walk, so the body and listening state noted
            // then are still right.
            Update(slot, entry.Body, entry.Listens);
        }
    }
    for (const BodyVisit& visit : m_BodyVisits) {
        // Requests left in place would pile up and all act at once in the step where the body
        // turns dynamic.
        if (visit.DrivenSlot < 0 || visit.Body->IsKinematic) {
            visit.Body->m_Requests.clear();  // nothing simulated acts on them
        }
    }
}

void PhysicsSceneSync::Collect(const Scene& scene, SceneMembers& members) {
    // Listed object by object in hierarchy order, each object's in component order, destroyed ones left out.
    const std::vector<Component*>& listed = scene.ComponentsOfKind(ComponentKind::Physics);
    // The inner loop moves i past a whole run of components of one object. It takes at least the
    // component the run starts with, so the outer loop always advances.
    for (std::size_t i = 0; i < listed.size();) {
        const GameObject& object = listed[i]->GetGameObject();
        PhysicsObject found;
        // An index rather than a pointer, since the collider list may still grow and move.
        found.FirstCollider = static_cast<std::uint32_t>(members.Colliders.size());
        found.Listens = object.HandlesTriggers();
        for (; i < listed.size() && &listed[i]->GetGameObject() == &object; ++i) {
            if (Collider* collider = m_AsCollider(*listed[i])) {
                // Enabling, disabling and destroying all change the structure, so this holds while the list does.
                if (collider->IsActiveAndEnabled()) {
                    members.Colliders.push_back(collider);
                    ++found.ColliderCount;
                }
            } else if (Rigidbody* body = m_AsRigidbody(*listed[i]); body != nullptr && found.Body == nullptr) {
                // The first body of an object counts; later ones are ignored, as in BodyOf.
                found.Body = body;
            }
        }
        // Added even without an active collider, so that Visit can still drop the requests of its
        // body.
        members.Objects.push_back(found);
    }
}

// Hands the object's body to its first collider only. With a body and three colliders, the first
// is driven by the body and the other two are mirrored as kinematic. The body is noted with the
// slot it drives, or -1 if there is none.
void PhysicsSceneSync::Visit(const PhysicsObject& object, const std::vector<Collider*>& colliders) {
    Rigidbody* body = object.Body;
    bool bodyUsed = false;
    std::int64_t driven = -1;
    for (std::uint32_t i = 0; i < object.ColliderCount; ++i) {
        Collider* collider = colliders[object.FirstCollider + i];
        const std::int64_t slot = Mirror(*collider, bodyUsed ? nullptr : body, object.Listens);
        if (!bodyUsed) {
            driven = slot;
        }
        bodyUsed = true;
    }
    if (body != nullptr) {
        m_BodyVisits.push_back(BodyVisit{body, driven});
        if (!bodyUsed || body->IsKinematic) {
            body->m_Requests.clear();  // nothing simulated acts on them
        }
    }
}

// Finds or creates the entry of a collider, marks it as seen and appends it to the new walk order.
// Returns its slot, or -1 when the collider reports to another listener.
std::int64_t PhysicsSceneSync::Mirror(Collider& collider, Rigidbody* body, bool listens) {
    // Where the walk still meets last step's order, an entry that told of no change, has no body and keeps its
    // listeners has nothing to update: only its place in the order is noted, and the collider is not even read.
    if (m_WalkCursor < m_WalkOrder.size()) {
        const std::uint32_t expected = m_WalkOrder[m_WalkCursor];
        Entry& entry = m_Entries[expected];
        // The cursor moves only on a match. If the last order was 4, 7, 9 and a new collider now
        // comes after 4, the cursor waits at 7 and matches again on the next collider. If 7 is
        // gone it stays there, and the rest are found through m_BySource, slower but with the same
        // result.
        if (entry.Source == &collider) {
            ++m_WalkCursor;
            if (entry.Queued || body != nullptr || entry.Body != nullptr || listens != entry.Listens) {
                Update(expected, body, listens);
            } else {
                // Still needed: without the mark, Sync would take the entry for one that is gone.
                entry.SeenStep = m_StepCount;
            }
            entry.WalkIndex = static_cast<std::uint32_t>(m_NextWalkOrder.size());
            m_NextWalkOrder.push_back(expected);
            return expected;
        }
    }
    if (collider.Listener() != nullptr && collider.Listener() != this) {
        return -1;  // mirrored by another world
    }
    std::optional<std::uint32_t> slot;
    if (const auto found = m_BySource.find(&collider); found != m_BySource.end()) {
        slot = found->second;
    }
    if (slot) {
        Update(*slot, body, listens);
    } else {
        slot = Create(collider, body, listens);
    }
    m_Entries[*slot].WalkIndex = static_cast<std::uint32_t>(m_NextWalkOrder.size());
    m_NextWalkOrder.push_back(*slot);
    return *slot;
}

// Creates the world collider from the current scene state and fills an entry with the same values,
// so that the first Update finds only what really changed since.
std::uint32_t PhysicsSceneSync::Create(Collider& collider, Rigidbody* body, bool listens) {
    const GameObject& object = collider.GetGameObject();
    const Transform& transform = object.GetTransform();
    ColliderDesc desc;
    desc.Shape = ScaledShape(collider, transform.LossyScale());
    desc.Body = TypeFor(body);
    desc.Layer = object.Layer();
    desc.IsTrigger = collider.IsTrigger();
    desc.Listens = listens;
    desc.Mass = body != nullptr ? body->Mass : 1.0f;
    // Each mirrored collider gets a new number and slots are reused, so an event that names an
    // earlier user of the slot finds nothing in m_ByHandle.
    desc.UserHandle = ++m_NextHandle;
    desc.Position = transform.Position();
    desc.Rotation = transform.Rotation();

    std::uint32_t slot = 0;
    if (!m_FreeSlots.empty()) {
        slot = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_Entries.size());
        m_Entries.emplace_back();
    }
    // The reference is taken after emplace_back, which may move all entries.
    Entry& entry = m_Entries[slot];
    entry = Entry{};
    ++m_EntriesVersion;
    entry.Source = &collider;
    entry.Id = m_World.CreateCollider(desc);
    entry.Handle = desc.UserHandle;
    entry.SeenStep = m_StepCount;
    entry.Body = body;
    entry.Type = desc.Body;
    // Read back from the world, so the entry holds the layer actually in use there. If it differs
    // from the object's, Update tries to set it again.
    entry.Layer = m_World.GetLayer(entry.Id);
    entry.IsTrigger = desc.IsTrigger;
    entry.Listens = listens;
    entry.Shape = desc.Shape;
    entry.Geometry = ColliderGeometry::Of(collider);
    entry.TransformStamp = transform.ChangeStamp();
    entry.Position = desc.Position;
    entry.Rotation = desc.Rotation;
    // The pose as the world reports it. WriteBack compares exactly against this, so a rounding
    // difference from the transform does not pass for simulated movement.
    if (const std::optional<Pose> pose = m_World.GetPose(entry.Id)) {
        entry.BodyPosition = pose->Position;
        entry.BodyRotation = pose->Rotation;
    }
    // The slot doubles as the listener token, which lets ColliderChanged reach the entry without a
    // map lookup.
    collider.SetListener(this, slot);
    m_BySource.emplace(&collider, slot);
    m_ByHandle.emplace(entry.Handle, slot);
    if (body != nullptr && entry.Type == BodyType::Dynamic) {
        // Forced, because the world has not been told these settings yet and the entry's defaults
        // may happen to match them.
        ApplyBodySettings(entry, *body, true);
        ApplyRequests(entry, *body);
    }
    return slot;
}

// Compares the scene side with what the entry last recorded and sends the world only the
// differences. The slot must hold a live source; the callers make sure of that.
void PhysicsSceneSync::Update(std::uint32_t slot, Rigidbody* body, bool listens) {
    Entry& entry = m_Entries[slot];
    Collider& collider = *entry.Source;
    const GameObject& object = collider.GetGameObject();
    const Transform& transform = object.GetTransform();
    entry.SeenStep = m_StepCount;

    const BodyType type = TypeFor(body);
    const bool bodyChanged = body != entry.Body || type != entry.Type;
    if (bodyChanged) {
        m_World.SetBodyType(entry.Id, type, body != nullptr ? body->Mass : 1.0f);
        entry.Body = body;
        entry.Type = type;
        // Resetting the remembered velocities makes ApplyBodySettings send the body's own again: a
        // body with velocity (0, 0, 5) differs from zero and so keeps moving after the change of
        // type.
        entry.Velocity = glm::vec3(0.0f);
        entry.AngularVelocity = glm::vec3(0.0f);
    }
    // The entry takes the new layer only if the world accepted it; a refused layer is tried again
    // at the next Update.
    if (object.Layer() != entry.Layer && m_World.SetLayer(entry.Id, object.Layer())) {
        entry.Layer = object.Layer();
    }
    if (collider.IsTrigger() != entry.IsTrigger) {
        m_World.SetTrigger(entry.Id, collider.IsTrigger());
        entry.IsTrigger = collider.IsTrigger();
    }
    if (listens != entry.Listens) {
        m_World.SetListens(entry.Id, listens);
        entry.Listens = listens;
    }
    if (transform.ChangeStamp() != entry.TransformStamp || !SameGeometry(collider, entry.Geometry)) {
        const PhysicsShape shape = ScaledShape(collider, transform.LossyScale());
        if (!SameShape(shape, entry.Shape)) {
            m_World.SetShape(entry.Id, shape);
            entry.Shape = shape;
        }
        entry.Geometry = ColliderGeometry::Of(collider);
        const glm::vec3 position = transform.Position();
        const glm::quat rotation = transform.Rotation();
        // Compared with the pose last exchanged with the transform. WriteBack stores that pose
        // too, so movement from the simulation is not sent back as a teleport.
        if (position != entry.Position || rotation != entry.Rotation) {
            // Moved by game code (for a dynamic body: teleported); the world follows.
            m_World.SetPose(entry.Id, position, rotation);
            entry.Position = position;
            entry.Rotation = rotation;
            // Keeps the world's view of the new pose, so that WriteBack does not take the teleport
            // itself for simulated movement.
            if (const std::optional<Pose> pose = m_World.GetPose(entry.Id)) {
                entry.BodyPosition = pose->Position;
                entry.BodyRotation = pose->Rotation;
            }
        }
        entry.TransformStamp = transform.ChangeStamp();
    }
    if (body != nullptr && type == BodyType::Dynamic) {
        ApplyBodySettings(entry, *body, bodyChanged);
        ApplyRequests(entry, *body);
    }
}

// Sends the settings that differ from the entry's. With force they all go out, as needed after a
// body was attached or changed type; velocities are sent on a difference only.
void PhysicsSceneSync::ApplyBodySettings(Entry& entry, Rigidbody& body, bool force) {
    if (force || body.Mass != entry.Mass) {
        m_World.SetMass(entry.Id, body.Mass);
        entry.Mass = body.Mass;
    }
    if (force || body.UseGravity != entry.UseGravity) {
        m_World.SetUseGravity(entry.Id, body.UseGravity);
        entry.UseGravity = body.UseGravity;
    }
    if (force || body.Drag != entry.Drag || body.AngularDrag != entry.AngularDrag) {
        m_World.SetDamping(entry.Id, DampingOf(body.Drag), DampingOf(body.AngularDrag));
        entry.Drag = body.Drag;
        entry.AngularDrag = body.AngularDrag;
    }
    if (force || body.FreezeRotation != entry.FreezeRotation) {
        m_World.SetFreezeRotation(entry.Id, body.FreezeRotation);
        entry.FreezeRotation = body.FreezeRotation;
    }
    // Velocities that game code wrote since the last step win over the simulated ones.
    if (body.Velocity != entry.Velocity) {
        // WriteBack leaves the same value in the body and the entry, so a difference here was
        // written since then.
        m_World.SetVelocity(entry.Id, body.Velocity);
        entry.Velocity = body.Velocity;
    }
    if (body.AngularVelocity != entry.AngularVelocity) {
        m_World.SetAngularVelocity(entry.Id, body.AngularVelocity);
        entry.AngularVelocity = body.AngularVelocity;
    }
}

void PhysicsSceneSync::ApplyRequests(Entry& entry, Rigidbody& body) {
    for (const Rigidbody::Request& request : body.m_Requests) {
        switch (request.Type) {
            case Rigidbody::Request::Kind::Force:
                m_World.AddForce(entry.Id, request.Value, request.Mode);
                break;
            case Rigidbody::Request::Kind::Torque:
                m_World.AddTorque(entry.Id, request.Value, request.Mode);
                break;
            case Rigidbody::Request::Kind::WakeUp:
                m_World.WakeUp(entry.Id);
                break;
            case Rigidbody::Request::Kind::Sleep:
                m_World.Sleep(entry.Id);
                break;
        }
    }
    // Cleared once applied, so that each request acts in one step only.
    body.m_Requests.clear();
}

// The first rigid body not destroyed, as GetComponent finds it, through the physics components only.
Rigidbody* PhysicsSceneSync::BodyOf(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (component->Kind() == ComponentKind::Physics && !component->IsDestroyed()) {
            if (Rigidbody* body = m_AsRigidbody(*component)) {
                return body;
            }
        }
    }
    return nullptr;
}

// Copies poses and velocities of dynamic entries to the scene. Kinematic ones are skipped, as
// their transforms lead and the world follows.
void PhysicsSceneSync::WriteBack() {
    for (Entry& entry : m_Entries) {
        if (entry.Source == nullptr || entry.Type != BodyType::Dynamic) {
            continue;
        }
        Transform& transform = entry.Source->GetTransform();
        if (const std::optional<Pose> pose = m_World.GetPose(entry.Id)) {
            // A body at rest reports the same pose as before, and its transform is then left
            // untouched.
            if (pose->Position != entry.BodyPosition || pose->Rotation != entry.BodyRotation) {
                transform.SetPosition(pose->Position);
                transform.SetRotation(pose->Rotation);
                entry.BodyPosition = pose->Position;
                entry.BodyRotation = pose->Rotation;
                // Read back: the transform's own rounding must not look like a move next step.
                entry.Position = transform.Position();
                entry.Rotation = transform.Rotation();
                entry.TransformStamp = transform.ChangeStamp();
            }
        }
        // Looked up again rather than trusted: the component may have gone since the walk.
        Rigidbody* body = BodyOf(entry.Source->GetGameObject());
        // The remembered pointer is only compared, not followed, since its component may no longer
        // exist.
        if (body != nullptr && body == entry.Body) {
            body->Velocity = m_World.GetVelocity(entry.Id);
            body->AngularVelocity = m_World.GetAngularVelocity(entry.Id);
            body->m_Sleeping = m_World.IsSleeping(entry.Id);
            // Noting the same values in the entry is what lets ApplyBodySettings recognise a later
            // write by game code.
            entry.Velocity = body->Velocity;
            entry.AngularVelocity = body->AngularVelocity;
        }
    }
}

// Turns a handle into the slot that holds it now, or nothing once the collider was released or
// freed. An entry that is leaving is still found, which its exits depend on.
std::optional<std::uint32_t> PhysicsSceneSync::FindHandle(std::int64_t handle) const {
    const auto found = m_ByHandle.find(handle);
    if (found == m_ByHandle.end() || m_Entries[found->second].Source == nullptr) {
        return std::nullopt;
    }
    return found->second;
}

bool PhysicsSceneSync::ArePartners(std::int64_t a, std::int64_t b) const {
    const std::optional<std::uint32_t> slot = FindHandle(a);
    if (!slot) {
        return false;
    }
    const std::vector<std::int64_t>& partners = m_Entries[*slot].Partners;
    // Relies on Partners being sorted; Dispatch inserts in order and the erasures keep it.
    return std::binary_search(partners.begin(), partners.end(), b);
}

// Turns a world event into handler calls on both sides. The Partners lists decide whether it is
// news: an enter for a known pair or an exit for an unknown one is dropped.
void PhysicsSceneSync::Dispatch(const TriggerEvent& event) {
    const std::optional<std::uint32_t> a = FindHandle(event.HandleA);
    const std::optional<std::uint32_t> b = FindHandle(event.HandleB);
    if (!a || !b || m_Entries[*a].Leaving || m_Entries[*b].Leaving) {
        return;  // one side already left and sent its exits
    }
    const bool paired = ArePartners(event.HandleA, event.HandleB);
    auto link = [this](std::uint32_t slot, std::int64_t other, bool add) {
        std::vector<std::int64_t>& partners = m_Entries[slot].Partners;
        // Finds the sorted place for both cases: adding 5 to {3, 9} inserts before 9, and removing
        // erases only if 5 is really there.
        const auto at = std::lower_bound(partners.begin(), partners.end(), other);
        if (add) {
            partners.insert(at, other);
        } else if (at != partners.end() && *at == other) {
            partners.erase(at);
        }
    };
    if (event.Phase == TriggerPhase::Enter) {
        if (paired) {
            return;
        }
        // Both sides are linked before the first handler runs, so a handler that asks
        // IsOverlapping gets true, and one that removes a collider finds the pair to end.
        link(*a, event.HandleB, true);
        link(*b, event.HandleA, true);
        Send(event.HandleA, event.HandleB, true);
        Send(event.HandleB, event.HandleA, true);
    } else {
        if (!paired) {
            return;
        }
        // Unlinked before the handlers run, so a collider leaving inside one of them does not send
        // this exit a second time.
        link(*a, event.HandleB, false);
        link(*b, event.HandleA, false);
        Send(event.HandleA, event.HandleB, false);
        Send(event.HandleB, event.HandleA, false);
    }
}

// Calls the handler on each live component of the receiver's object, passing the other collider.
// Exits skip the partner check because callers unlink the pair first.
void PhysicsSceneSync::Send(std::int64_t receiverHandle, std::int64_t otherHandle, bool enter) {
    for (std::size_t i = 0;; ++i) {
        // Every handler may change the scene: check both sides before each call, never keep a reference across.
        const std::optional<std::uint32_t> receiver = FindHandle(receiverHandle);
        const std::optional<std::uint32_t> other = FindHandle(otherHandle);
        if (!receiver || !other) {
            return;
        }
        if (enter && !ArePartners(receiverHandle, otherHandle)) {
            return;  // the pair already ended inside an earlier handler, and its exit went out
        }
        GameObject& object = m_Entries[*receiver].Source->GetGameObject();
        Collider& otherCollider = *m_Entries[*other].Source;
        const auto& components = object.Components();
        // The size is read anew on each turn, as a handler may have added or removed components.
        if (i >= components.size()) {
            return;
        }
        Component* component = components[i].get();
        if (component->IsDestroyed()) {
            continue;
        }
        // While this is above zero, Step refuses to run, which keeps a handler from starting a
        // nested step.
        ++m_CallbackDepth;
        if (enter) {
            component->OnTriggerEnter(otherCollider);
        } else {
            component->OnTriggerExit(otherCollider);
        }
        --m_CallbackDepth;
    }
}

void PhysicsSceneSync::ColliderLeaving(Collider& collider) {
    const auto found = m_BySource.find(&collider);
    if (found != m_BySource.end()) {
        Leave(found->second);
    }
}

void PhysicsSceneSync::ColliderChanged(Collider& collider) {
    // The token may be outdated or belong to another listener, so the slot counts only if its
    // entry really holds this collider.
    const std::uint32_t slot = collider.ListenerToken();
    if (slot >= m_Entries.size() || m_Entries[slot].Source != &collider) {
        return;
    }
    Entry& entry = m_Entries[slot];
    // The flag keeps a collider that changes many times between steps in the queue once. The
    // change itself is read at the next Sync.
    if (!entry.Queued) {
        entry.Queued = true;
        m_Queued.push_back(slot);
    }
}

void PhysicsSceneSync::ColliderFreed(Collider& collider) {
    const auto found = m_BySource.find(&collider);
    if (found == m_BySource.end()) {
        return;
    }
    ++m_EntriesVersion;
    // Freed without its hooks (no scene ran them): nothing of it may be touched, so its pairs end silently.
    const std::uint32_t slot = found->second;
    Entry& entry = m_Entries[slot];
    // Cleared first: from here on FindHandle no longer returns this entry, so nothing reaches the
    // freed collider through its handle.
    entry.Source = nullptr;
    for (std::int64_t partner : entry.Partners) {
        if (const std::optional<std::uint32_t> other = FindHandle(partner)) {
            std::erase(m_Entries[*other].Partners, entry.Handle);
        }
    }
    m_World.DestroyCollider(entry.Id);
    m_BySource.erase(found);
    m_ByHandle.erase(entry.Handle);
    // The reset comes last because the lines above still need the entry's id and handle.
    entry = Entry{};
    m_FreeSlots.push_back(slot);
}

// Ends a mirrored collider while its object is still usable: the world collider goes first, then
// every partner gets its exit, then the slot is released.
void PhysicsSceneSync::Leave(std::uint32_t slot) {
    Entry& entry = m_Entries[slot];
    if (entry.Source == nullptr || entry.Leaving) {
        return;
    }
    // Stops a second Leave started by one of the exit handlers, and makes Dispatch ignore events
    // that still name this collider.
    entry.Leaving = true;
    m_World.DestroyCollider(entry.Id);  // the world's own exits for it come next step and are ignored
    const std::int64_t handle = entry.Handle;
    // Moved out because handlers run during the loop below and may change the entry.
    const std::vector<std::int64_t> partners = std::move(entry.Partners);
    entry.Partners.clear();
    for (std::int64_t partner : partners) {
        if (const std::optional<std::uint32_t> other = FindHandle(partner)) {
            // All partners forget this collider before any handler runs, so IsOverlapping is
            // already false for each pair in the first one.
            std::erase(m_Entries[*other].Partners, handle);
        }
    }
    for (std::int64_t partner : partners) {
        if (!FindHandle(handle)) {
            break;  // freed by a handler
        }
        if (!FindHandle(partner)) {
            continue;
        }
        // The lower handle, mirrored earlier, is told first whichever side leaves: if 12 leaves
        // partner 5, then 5 hears about 12 before 12 hears about 5.
        const std::int64_t first = std::min(handle, partner);
        const std::int64_t second = std::max(handle, partner);
        Send(first, second, false);
        Send(second, first, false);
    }
    // Looked up again, since a handler may have freed the collider and with it the slot.
    if (const std::optional<std::uint32_t> still = FindHandle(handle)) {
        Release(*still);
    }
}

// Returns a slot for reuse. Unlike ColliderFreed it still touches the collider, so the source must
// be alive; the world collider is already destroyed by then.
void PhysicsSceneSync::Release(std::uint32_t slot) {
    ++m_EntriesVersion;
    Entry& entry = m_Entries[slot];
    if (entry.Source != nullptr) {
        entry.Source->SetListener(nullptr);
        m_BySource.erase(entry.Source);
    }
    m_ByHandle.erase(entry.Handle);
    entry = Entry{};
    m_FreeSlots.push_back(slot);
}

ColliderId PhysicsSceneSync::GetColliderId(const Collider& collider) const {
    const auto found = m_BySource.find(&collider);
    return found != m_BySource.end() ? m_Entries[found->second].Id : ColliderId{};
}

// Answers from the pairs dispatched so far, not from a fresh geometric test: moving a collider
// shows here only after a later step reports the change. False if either one is not mirrored here.
bool PhysicsSceneSync::IsOverlapping(const Collider& a, const Collider& b) const {
    const auto fa = m_BySource.find(&a);
    const auto fb = m_BySource.find(&b);
    if (fa == m_BySource.end() || fb == m_BySource.end()) {
        return false;
    }
    return ArePartners(m_Entries[fa->second].Handle, m_Entries[fb->second].Handle);
}

// The world knows colliders by handle only; a hit on one that has no entry any more gives nothing.
std::optional<SceneRaycastHit> PhysicsSceneSync::ToSceneHit(const RaycastHit& hit) const {
    const std::optional<std::uint32_t> slot = FindHandle(hit.UserHandle);
    if (!slot) {
        return std::nullopt;
    }
    return SceneRaycastHit{m_Entries[*slot].Source, hit.Point, hit.Normal, hit.Distance};
}

std::optional<SceneRaycastHit> PhysicsSceneSync::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                         float maxDistance, std::uint32_t layerMask,
                                                         bool hitTriggers) const {
    // No Sync runs first, so a collider moved since the last step is tested where the world last
    // had it.
    const std::optional<RaycastHit> hit = m_World.Raycast(origin, direction, maxDistance, layerMask, hitTriggers);
    return hit ? ToSceneHit(*hit) : std::nullopt;
}

std::vector<SceneRaycastHit> PhysicsSceneSync::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                          float maxDistance, std::uint32_t layerMask,
                                                          bool hitTriggers) const {
    std::vector<SceneRaycastHit> hits;
    // Keeps the order of the world's hits and leaves out those without a scene collider.
    for (const RaycastHit& hit : m_World.RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers)) {
        if (std::optional<SceneRaycastHit> sceneHit = ToSceneHit(hit)) {
            hits.push_back(*sceneHit);
        }
    }
    return hits;
}

}  // namespace platform
