/*
 * Builds small animated figures for the animation tests and measures how far two poses lie apart.
 * MakePlayer and MakeBox create the named parts under a root object, then add an Animator with a
 * fixed state list and start its idle state. Snapshot flattens the local transforms below a root
 * into a list, and Distance and Identical compare two such lists entry by entry. Figures that are
 * compared must therefore have the same parts in the same order.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace animtest {

// One step at 60 frames a second, in seconds; 72 steps make 1.2 s.
constexpr float Frame = 1.0f / 60.0f;

inline platform::GameObject& AddPart(platform::GameObject& parent, const std::string& name, glm::vec3 position,
                                     glm::vec3 degrees = glm::vec3(0.0f)) {
    platform::GameObject& part = parent.CreateChild(name);
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalEulerAngles(degrees);
    return part;
}

inline platform::Animator& AddAnimator(platform::GameObject& root, std::vector<platform::AnimatorState> states,
                                       const std::string& first) {
    auto& animator = root.AddComponent<platform::Animator>();
    // The list is in place before Play names a state from it.
    animator.States = std::move(states);
    animator.Play(first);
    return animator;
}

// The player skins' layout: parts straight under the animator's object, the eyes under the head.
inline platform::Animator& MakePlayer(platform::Scene& scene, const std::string& name,
                                      const std::vector<std::string>& skip = {}) {
    platform::GameObject& root = scene.CreateGameObject(name);
    // Leaves out a part whose name is in skip. Skipping "Head" drops the eye as well, since the
    // eye is created as the head's child.
    auto add = [&](const std::string& part, glm::vec3 position, glm::vec3 degrees = glm::vec3(0.0f)) {
        for (const std::string& skipped : skip) {
            if (skipped == part) {
                return;
            }
        }
        platform::GameObject& child = AddPart(root, part, position, degrees);
        if (part == "Head") {
            AddPart(child, "EyeL", {-0.12f, 0.05f, 0.27f});
        }
    };
    add("Body", {0.0f, 0.95f, 0.0f});
    add("Head", {0.0f, 1.75f, 0.0f});
    add("ArmL", {-0.45f, 1.0f, 0.0f}, {0.0f, 0.0f, -15.0f});
    add("ArmR", {0.45f, 1.0f, 0.0f}, {0.0f, 0.0f, 15.0f});
    add("LegL", {-0.17f, 0.3f, 0.0f});
    add("LegR", {0.17f, 0.3f, 0.0f});
    add("Cappoint", {0.0f, 2.02f, 0.0f});
    add("FirePoint", {0.5f, 1.05f, 0.35f});
    // Each state has a name, a length in seconds and whether it loops. Tests derive their frame
    // counts from these lengths: the 0.7 s of Ani_Hit are 42 frames.
    return AddAnimator(root,
                       {{"Ani_Idle", 1.2f, true},
                        {"Ani_Idle2", 1.2f, true},
                        {"Ani_Run", 0.6f, true},
                        {"Ani_Run2", 0.6f, true},
                        {"Ani_Hit", 0.7f, false},
                        {"Ani_Attack", 0.7f, false},
                        {"Ani_Cheering", 1.5f, true},
                        {"Ani_Death", 1.2f, false}},
                       "Ani_Idle");
}

inline platform::Animator& MakeBox(platform::Scene& scene, const std::string& name) {
    platform::GameObject& root = scene.CreateGameObject(name);
    AddPart(root, "Chest", {0.0f, 0.5f, 0.0f});
    AddPart(root, "Lid", {0.0f, 1.2f, 0.0f});
    AddPart(root, "Lock", {0.0f, 0.9f, 0.65f});
    platform::GameObject& fx = AddPart(root, "FX_Open", {0.0f, 0.0f, 0.0f});
    fx.SetActive(false);
    return AddAnimator(root, {{"Ani_Idle", 1.2f, true}, {"Ani_Open", 0.8f, false}, {"Ani_Stop", 1.0f, true}},
                       "Ani_Idle");
}

struct LocalPose {
    glm::vec3 Position;
    glm::quat Rotation;
    glm::vec3 Scale;
};

// Every part's local transform, depth first.
inline void Snapshot(const platform::Transform& transform, std::vector<LocalPose>& out) {
    // A part is stored before its own children. The root's transform is left out, so figures
    // standing in different places can still be compared.
    for (const platform::Transform* child : transform.Children()) {
        out.push_back({child->LocalPosition(), child->LocalRotation(), child->LocalScale()});
        Snapshot(*child, out);
    }
}

inline std::vector<LocalPose> Snapshot(const platform::GameObject& root) {
    std::vector<LocalPose> out;
    Snapshot(root.GetTransform(), out);
    return out;
}

// The largest single difference over all parts, taken across position, rotation and scale without
// weighting.
inline float Distance(const std::vector<LocalPose>& a, const std::vector<LocalPose>& b) {
    if (a.size() != b.size()) {
        // Larger than any tolerance the tests use, so figures with different part counts fail a
        // "less than" check.
        return 1e9f;
    }
    float worst = 0.0f;
    for (std::size_t i = 0; i < a.size(); ++i) {
        worst = std::max(worst, glm::length(a[i].Position - b[i].Position));
        // A quaternion and its negative are the same rotation, hence the absolute value. The
        // result is 1 - cos(angle / 2): a 90 degree turn gives about 0.29, no turn gives 0.
        worst = std::max(worst, 1.0f - std::abs(glm::dot(a[i].Rotation, b[i].Rotation)));
        worst = std::max(worst, glm::length(a[i].Scale - b[i].Scale));
    }
    return worst;
}

// Exact comparison with no tolerance, for tests where a pose must be held or reproduced. Unlike
// Distance, it treats a quaternion and its negative as different.
inline bool Identical(const std::vector<LocalPose>& a, const std::vector<LocalPose>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Position != b[i].Position || a[i].Rotation != b[i].Rotation || a[i].Scale != b[i].Scale) {
            return false;
        }
    }
    return true;
}

}  // namespace animtest
