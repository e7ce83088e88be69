#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

class GameObject;

// Position, rotation and scale of a GameObject relative to its parent. World values are computed on demand and
// cached; a change marks the transform and everything below it dirty. The children are owned by the GameObject;
// the transform keeps their order.
class Transform {
public:
    explicit Transform(GameObject& gameObject) : m_GameObject(&gameObject), m_ChangeStamp(NextChangeStamp()) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform* Parent() const { return m_Parent; }
    Transform& Root();
    std::size_t ChildCount() const { return m_Children.size(); }
    Transform* GetChild(std::size_t index) const { return index < m_Children.size() ? m_Children[index] : nullptr; }
    const std::vector<Transform*>& Children() const { return m_Children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& ancestor) const;  // true for the transform itself too

    // Moves this object under parent (nullptr: a root of its scene). With worldPositionStays the world position,
    // rotation and (approximately) scale are kept. Refused with an error when parent is this or a descendant.
    bool SetParent(Transform* parent, bool worldPositionStays = true);

    // A name: the direct children first, then each child's subtree in order (depth first, same rule inside).
    // A path "a/b/c": each part is a direct child of the previous one.
    Transform* Find(std::string_view nameOrPath) const;

    const glm::vec3& LocalPosition() const { return m_LocalPosition; }
    const glm::quat& LocalRotation() const { return m_LocalRotation; }
    const glm::vec3& LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    void SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    // Degrees; applied z, then x, then y.
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    const glm::mat4& LocalToWorldMatrix() const;
    // Changes whenever the world pose or scale may have changed (also through a parent); values never repeat
    // across transforms, so a reader that kept the last one it saw knows whether to look again.
    std::uint64_t ChangeStamp() const {
        MarkRead();
        return m_ChangeStamp;
    }
    // Kept until the transform or a parent changes: many points go through the same inverse.
    const glm::mat4& WorldToLocalMatrix() const;
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    glm::vec3 EulerAngles() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    // Both in world space with one change (the same numbers as SetPosition then SetRotation).
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    void SetEulerAngles(const glm::vec3& degrees);

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const { return Rotation() * direction; }
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    void Translate(const glm::vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    // Turns the forward axis towards a world point.
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0.0f, 1.0f, 0.0f));

    // Set by every change of the world placement; whoever mirrors transforms (physics, renderer) clears it.
    bool HasChanged() const { return m_HasChanged; }
    void ClearChanged() {
        MarkRead();
        m_HasChanged = false;
    }

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& rotation);

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneIndex;

    void MarkDirty();
    // Something is about to see what the last marking left here: later markings must reach this transform.
    void MarkRead() const {
        for (const Transform* node = this; node != nullptr && node->m_Unread; node = node->m_Parent) {
            node->m_Unread = false;
        }
    }
    static std::uint64_t NextChangeStamp();
    Transform* FindDeep(std::string_view name) const;
    Transform* FindDirect(std::string_view name) const;

    GameObject* m_GameObject;
    Transform* m_Parent = nullptr;
    // Marked dirty, and nothing has looked at this transform or any below it since: its stamp is unseen and every
    // cached value is already dirty, so marking it again would change nothing anyone can tell. Set here means set
    // for the whole subtree, which lets a marking stop where it meets one. Kept beside the parent link, which every
    // walk up reads anyway.
    mutable bool m_Unread = true;
    std::vector<Transform*> m_Children;
    glm::vec3 m_LocalPosition{0.0f};
    glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_LocalScale{1.0f};
    mutable glm::mat4 m_World{1.0f};
    mutable bool m_WorldDirty = true;
    mutable glm::mat4 m_WorldInverse{1.0f};
    mutable bool m_InverseDirty = true;
    mutable glm::quat m_WorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool m_RotationDirty = true;
    bool m_HasChanged = true;
    std::uint64_t m_ChangeStamp;
};

}  // namespace platform
