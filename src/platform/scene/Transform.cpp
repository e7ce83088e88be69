/*
 * Keeps a tree of local poses and works out world matrices and rotations from it on demand. Local
 * setters store a value and call MarkDirty, which flags the subtree and hands out new stamps;
 * readers then rebuild just the cache they need by climbing the parents. World-space setters
 * convert through the parent and end in the local setters, so they share the same marking. A read
 * has to clear m_Unread on its way, or the next change would stop early and leave old caches in
 * use. SetParent also moves ownership between game objects and the scene.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

Transform& Transform::Root() {
    Transform* node = this;
    while (node->m_Parent != nullptr) {
        node = node->m_Parent;
    }
    return *node;
}

// A root takes its place from the scene's root list, and gets 0 when it has no scene or is not in
// that list.
int Transform::GetSiblingIndex() const {
    if (m_Parent == nullptr) {
        if (Scene* scene = m_GameObject->GetScene()) {
            const auto roots = scene->GetRootGameObjects();
            const auto it = std::find(roots.begin(), roots.end(), m_GameObject);
            return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
        }
        return 0;
    }
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (m_Parent == nullptr) {
        return;
    }
    auto& siblings = m_Parent->m_Children;
    // The index counts places in the list without this transform, so the removal comes before the
    // clamp. With A, B, C, moving A to 2 leaves B, C and gives B, C, A; an index of 5 is clamped
    // to 2 and ends the same.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    // Sibling order has no effect on world poses, so the structure is reported as changed but
    // nothing is marked dirty.
    m_GameObject->MarkStructureChanged();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node != nullptr; node = node->m_Parent) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) {
        return true;
    }
    // A cycle would make every walk up the parents endless. This refusal and the next come before
    // anything is detached, so the tree is left as it was.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("Can not set the parent of '{0}' to '{1}': it would be its own ancestor.", m_GameObject->Name(),
                   parent->m_GameObject->Name());
        return false;
    }
    Scene* targetScene = parent != nullptr ? parent->m_GameObject->GetScene() : m_GameObject->GetScene();
    if (parent == nullptr && targetScene == nullptr) {
        Log::Error("Can not make '{0}' a root: it belongs to no scene.", m_GameObject->Name());
        return false;
    }
    // Has to be read while the old parent chain is in place, since these values are derived from
    // it.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    // Holds the object between its old owner and its new one; when neither a parent nor a scene
    // hands it over, the move stops here.
    std::unique_ptr<GameObject> owned;
    if (m_Parent != nullptr) {
        owned = m_Parent->m_GameObject->TakeChild(*m_GameObject);
    } else if (Scene* scene = m_GameObject->GetScene()) {
        owned = scene->TakeRoot(*m_GameObject);
    }
    if (!owned) {
        Log::Error("Can not set the parent of '{0}': it is owned by nobody.", m_GameObject->Name());
        return false;
    }
    if (parent != nullptr) {
        parent->m_GameObject->AdoptChild(std::move(owned));
    } else {
        targetScene->AdoptRoot(std::move(owned));
    }

    // From here m_Parent is read as the new parent, so this has to follow the adoption. Scale is
    // divided per axis: world 6 under a parent scale of 2 gives local 3, and under a parent scale
    // of 0 the world value is kept to avoid dividing by zero.
    if (worldPositionStays) {
        if (m_Parent != nullptr) {
            const glm::quat parentRotation = m_Parent->Rotation();
            const glm::vec3 parentScale = m_Parent->LossyScale();
            m_LocalPosition = m_Parent->InverseTransformPoint(worldPosition);
            m_LocalRotation = glm::normalize(glm::inverse(parentRotation) * worldRotation);
            auto safeDivide = [](float a, float b) { return b == 0.0f ? a : a / b; };
            m_LocalScale = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                            safeDivide(worldScale.z, parentScale.z)};
        } else {
            m_LocalPosition = worldPosition;
            m_LocalRotation = worldRotation;
            m_LocalScale = worldScale;
        }
    }
    // Needed even when the local values were left alone, because the same local pose means another
    // world pose under a new parent. The writes above bypass the setters, so nothing else here
    // marks them.
    MarkDirty();
    m_GameObject->RefreshActiveInHierarchy();
    return true;
}

Transform* Transform::FindDirect(std::string_view name) const {
    for (Transform* child : m_Children) {
        if (child->m_GameObject->Name() == name) {
            return child;
        }
    }
    return nullptr;
}

// With children A and X, where A also holds an X, the direct X is returned although A comes first.
Transform* Transform::FindDeep(std::string_view name) const {
    if (Transform* direct = FindDirect(name)) {
        return direct;
    }
    for (Transform* child : m_Children) {
        if (Transform* found = child->FindDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') == std::string_view::npos) {
        return FindDeep(nameOrPath);
    }
    const Transform* node = this;
    std::size_t start = 0;
    // "a/b" takes "a" from start 0, then "b" from start 2. Empty parts are skipped, so "a//b" and
    // "a/b/" find the same object as "a/b".
    while (node != nullptr && start <= nameOrPath.size()) {
        const std::size_t slash = nameOrPath.find('/', start);
        const std::string_view part =
            nameOrPath.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!part.empty()) {
            node = node->FindDirect(part);
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    // Still being at the start means that no part held a name, as with "/", and counts as not
    // found.
    return node == this ? nullptr : const_cast<Transform*>(node);
}

// The first stamp is 1, so a reader can start from 0 as "nothing seen yet". The counter is shared
// by all transforms and unsynchronised, so they must be created and changed on one thread.
std::uint64_t Transform::NextChangeStamp() {
    static std::uint64_t stamps = 0;
    return ++stamps;
}

// Ten moves of a parent with no read in between walk its subtree once: the first sets m_Unread
// everywhere below and the other nine return at once. This relies on a read transform having only
// read ancestors, which MarkRead keeps true by climbing.
void Transform::MarkDirty() {
    if (m_Unread) {
        return;
    }
    m_Unread = true;
    m_ChangeStamp = NextChangeStamp();
    m_HasChanged = true;
    m_WorldDirty = true;
    m_InverseDirty = true;
    m_RotationDirty = true;
    // Runs once per marking that gets through, not per write, and before the children below are
    // marked.
    if (m_GameObject->m_WatchesPlacement) {
        m_GameObject->NotifyPlacementChanged();
    }
    for (Transform* child : m_Children) {
        child->MarkDirty();
    }
}

// Setting what a transform already holds (bit for bit) changes nothing below it, so nothing is marked: followers
// and turning parts write the same pose frame after frame once they have caught up.
void Transform::SetLocalPosition(const glm::vec3& position) {
    if (SameBits(m_LocalPosition, position)) {
        return;
    }
    m_LocalPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    if (SameBits(m_LocalRotation, rotation)) {
        return;
    }
    m_LocalRotation = rotation;
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    if (SameBits(m_LocalScale, scale)) {
        return;
    }
    m_LocalScale = scale;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    if (SameBits(m_LocalPosition, position) && SameBits(m_LocalRotation, rotation)) {
        return;
    }
    m_LocalPosition = position;
    m_LocalRotation = rotation;
    MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return QuatToEuler(m_LocalRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

// The recursion climbs only to the nearest ancestor whose matrix is still valid.
const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (m_WorldDirty) {
        // Parents left unread are dirty too, so the walk up below reaches each of them.
        m_Unread = false;
        // Translation * rotation * scale, written out: the same numbers as multiplying the three matrices.
        glm::mat4 local = glm::mat4_cast(m_LocalRotation);
        // Scaling the columns equals multiplying by a scale matrix on the right: with no rotation
        // and an x scale of 2, the first column becomes (2, 0, 0, 0).
        local[0] *= m_LocalScale.x;
        local[1] *= m_LocalScale.y;
        local[2] *= m_LocalScale.z;
        local[3] = glm::vec4(m_LocalPosition, 1.0f);
        m_World = m_Parent != nullptr ? m_Parent->LocalToWorldMatrix() * local : local;
        m_WorldDirty = false;
    }
    return m_World;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
    // Reading the world matrix clears m_WorldDirty but not the inverse's flag, so the inverse is
    // still rebuilt here afterwards. The matrix can be inverted only if no scale here or above is
    // 0.
    if (m_InverseDirty || m_WorldDirty) {
        m_WorldInverse = glm::inverse(LocalToWorldMatrix());
        m_InverseDirty = false;
    }
    return m_WorldInverse;
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorldMatrix()[3]);
}

glm::quat Transform::Rotation() const {
    if (m_RotationDirty) {
        // This path does not go through LocalToWorldMatrix, so it has to clear m_Unread itself.
        // Otherwise the next MarkDirty would return early and the rotation cached below would be
        // served after a change.
        MarkRead();
        glm::quat rotation = m_LocalRotation;
        // Built from the local rotations, not the world matrix, so scale can't distort it. Each
        // parent goes on the left because its turn applies after the child's.
        for (const Transform* node = m_Parent; node != nullptr; node = node->m_Parent) {
            rotation = node->m_LocalRotation * rotation;
        }
        m_WorldRotation = rotation;
        m_RotationDirty = false;
    }
    return m_WorldRotation;
}

// Ignores rotation between levels, hence approximate: a child turned 90 degrees about z under a
// parent scale of (2, 1, 1) reports (2, 1, 1), though it is its y axis that is stretched.
glm::vec3 Transform::LossyScale() const {
    glm::vec3 scale = m_LocalScale;
    for (const Transform* node = m_Parent; node != nullptr; node = node->m_Parent) {
        scale *= node->m_LocalScale;
    }
    return scale;
}

glm::vec3 Transform::EulerAngles() const {
    return QuatToEuler(Rotation());
}

void Transform::SetPosition(const glm::vec3& position) {
    // Under a parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
    SetLocalPosition(m_Parent != nullptr ? m_Parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
    // Under a parent turned 90 degrees about y, a world turn of 120 is stored as 30. Normalizing
    // keeps rounding errors from building up; a root stores the rotation as given.
    SetLocalRotation(m_Parent != nullptr ? glm::normalize(glm::inverse(m_Parent->Rotation()) * rotation) : rotation);
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    if (m_Parent == nullptr) {
        SetLocalPositionAndRotation(position, rotation);
        return;
    }
    // Both conversions depend on the parent alone, so neither is affected by storing the other.
    SetLocalPositionAndRotation(m_Parent->InverseTransformPoint(position),
                                glm::normalize(glm::inverse(m_Parent->Rotation()) * rotation));
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

// Undoes rotation only: unlike a point, a direction is not shifted or scaled.
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldPoint - Position();
    // Compares a squared length, so a target nearer than 1e-6 gives no usable direction and the
    // rotation stays.
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 up = worldUp;
    // An up vector within about 0.8 degrees of the view line, either way, leaves the roll
    // undefined. Looking straight up with the default up gives a dot of 1, and as forward.y is 1
    // too, z is used instead. worldUp must not be zero, since it is normalized.
    if (std::abs(glm::dot(forward, glm::normalize(up))) > 0.9999f) {
        up = std::abs(forward.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    }
    // quatLookAtLH builds a rotation whose +z axis is the given direction, matching Forward().
    SetRotation(glm::quatLookAtLH(forward, up));
}

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 radians = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first. QuatToEuler reads its matrix cells by this order, so the
    // two must change together.
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& rotation) {
    // Inverse of y * x * z: read the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[col][row]
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // The clamp above matters here: rounding can push the sine just past 1, where asin returns
    // NaN.
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near 90 degrees of x, the y and z turns share one axis, so z stays 0 and y carries both:
        // (90, 50, 20) comes back as (90, 30, 0), the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // fmod keeps the sign, so negatives need a full turn added: -30 becomes 330. Angles set as
    // negative are therefore read back as positive.
    auto wrap = [](float value) {
        value = std::fmod(value, 360.0f);
        return value < 0.0f ? value + 360.0f : value;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

}  // namespace platform
