/*
 * Checks the animation clips of ClipLibrary, first as plain data and then on the generated game
 * models. The early tests call a channel's Pose function with a phase, where 0 is the start of the
 * clip and 1 its end, and check the resulting pose. The last test loads prefabs into a scene, lets
 * the animation system bind a rig to them, plays each state and measures how far the parts move.
 * PoseDistance is the measure behind both kinds of check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "entity/ClipLibrary.h"
#include "platform/anim/AnimationRig.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

using namespace platform;
using arena::ClipLibrary;

namespace {

// Takes the largest of the three differences, so one limit bounds them all. A quaternion and its
// negative are the same rotation, hence the absolute dot product: equal rotations give 0 and a
// turn of 90 degrees about 0.29.
float PoseDistance(const PartPose& a, const PartPose& b) {
    return std::max({glm::length(a.Offset - b.Offset), 1.0f - std::abs(glm::dot(a.Rotation, b.Rotation)),
                     glm::length(a.Scale - b.Scale)});
}

// Every part's local transform below the root, depth first.
void Snapshot(const Transform& transform, std::vector<PartPose>& out) {
    for (const Transform* child : transform.Children()) {
        // A part is stored before its own children, so the same index means the same part in two
        // snapshots as long as the hierarchy is unchanged.
        out.push_back(PartPose{child->LocalPosition(), child->LocalRotation(), child->LocalScale()});
        Snapshot(*child, out);
    }
}

std::vector<PartPose> Snapshot(const GameObject& root) {
    std::vector<PartPose> poses;
    Snapshot(root.GetTransform(), poses);
    return poses;
}

float Distance(const std::vector<PartPose>& a, const std::vector<PartPose>& b) {
    // Lists of different length cannot be compared part by part, so they count as very far apart.
    if (a.size() != b.size()) {
        return 1e9f;
    }
    float worst = 0.0f;
    for (std::size_t i = 0; i < a.size(); ++i) {
        worst = std::max(worst, PoseDistance(a[i], b[i]));
    }
    return worst;
}

TEST(ClipLibraryTest, ClipsWithFixedAnglesTurnAsTheSceneDoes) {
    // Angles that are constants in a clip are worked out by the compiler: they must still agree with the run-time
    // conversion to the last bit. At phase 0 every wave is sin(0), so the pose is the clip's fixed angles alone.
    struct Case {
        // Index into ClipLibrary::Sets(), so these cases depend on the order of the sets.
        std::size_t Set;
        std::string_view State;
        std::string_view Part;
        glm::vec3 Degrees;
    };
    const std::vector<Case> cases = {
        {0, "Ani_Idle2", "ArmL", {150.0f, 0.0f, -10.0f}},  {0, "Ani_Idle2", "ArmR", {150.0f, 0.0f, 10.0f}},
        {0, "Ani_Run", "ArmL", {0.0f, 0.0f, -6.0f}},       {0, "Ani_Run", "ArmR", {-0.0f, 0.0f, 6.0f}},
        {0, "Ani_Run2", "ArmL", {150.0f, 0.0f, -10.0f}},   {0, "Ani_Run2", "ArmR", {150.0f, 0.0f, 10.0f}},
        {0, "Ani_Cheering", "Head", {-10.0f, 0.0f, 0.0f}}, {1, "Ani_Stop", "Lock", {0.0f, 0.0f, 35.0f}},
    };
    for (const Case& c : cases) {
        const AnimationClip* clip = ClipLibrary::Sets()[c.Set].FindClip(c.State);
        ASSERT_NE(clip, nullptr) << c.State;
        const auto channel = std::find_if(clip->Channels.begin(), clip->Channels.end(),
                                          [&c](const ClipChannel& k) { return k.Part == c.Part; });
        ASSERT_NE(channel, clip->Channels.end()) << c.State << " " << c.Part;
        volatile float x = c.Degrees.x;  // kept from the compiler, so the scene's conversion runs here
        const glm::quat expected = Transform::EulerToQuat({x, c.Degrees.y, c.Degrees.z});
        const glm::quat turned = channel->Pose(0.0f).Rotation;
        // Compares bits, not values: -0.0 and 0.0 differ here although == calls them equal, so the
        // sign of the -0.0f in the Ani_Run case counts.
        EXPECT_EQ(std::memcmp(&turned, &expected, sizeof(glm::quat)), 0) << c.State << " " << c.Part;
    }
}

TEST(ClipLibraryTest, LoopingClipsAreSeamless) {
    for (const ClipSet& set : ClipLibrary::Sets()) {
        for (const AnimationClip& clip : set.Clips) {
            // A clip that does not loop never runs from its end back into its start, so the two
            // poses may differ.
            if (!clip.Loop) {
                continue;
            }
            for (const ClipChannel& channel : clip.Channels) {
                // In a loop phase 1 is followed by phase 0, so a gap would show as a jump. The
                // tolerance is needed because the sine of a full turn in float is not exactly 0.
                EXPECT_LT(PoseDistance(channel.Pose(0.0f), channel.Pose(1.0f)), 1e-5f)
                    << set.Name << " " << clip.State << " " << channel.Part;
            }
        }
    }
}

TEST(ClipLibraryTest, ActionsThatTheGameMayLeaveStandingEndAtRest) {
    // The game leaves a soldier or an archer in these states after the action: the held pose must be neutral.
    const std::vector<std::string_view> actions = {"Ani_Hit", "Ani_Attack", "Ani_Shoot"};
    const ClipSet& character = ClipLibrary::Sets().front();
    for (std::string_view state : actions) {
        const AnimationClip* clip = character.FindClip(state);
        ASSERT_NE(clip, nullptr) << state;
        for (const ClipChannel& channel : clip->Channels) {
            EXPECT_LT(PoseDistance(channel.Pose(1.0f), PartPose{}), 1e-5f) << state << " " << channel.Part;
        }
    }
}

TEST(ClipLibraryTest, EveryClipNamesOnlyPartsOfItsSet) {
    for (const ClipSet& set : ClipLibrary::Sets()) {
        for (const AnimationClip& clip : set.Clips) {
            EXPECT_GT(clip.Length, 0.0f);
            for (const ClipChannel& channel : clip.Channels) {
                // FigurePart is accepted by itself, without having to be among the parts that the
                // set lists.
                EXPECT_TRUE(channel.Part == ClipSet::FigurePart || set.FindPart(channel.Part) != nullptr)
                    << set.Name << " " << clip.State << " " << channel.Part;
                EXPECT_NE(channel.Pose, nullptr);
            }
        }
    }
}

// The generated models, posed through every one of their states.
TEST(ClipLibraryTest, TheGameModelsAnimateEveryState) {
    struct Model {
        const char* Prefab;
        const char* Set;
        std::vector<const char*> MustHave;  // parts the clips cannot do without
    };
    // MustHave is the minimum; the rig may report other parts of the set as missing without
    // failing the test.
    const std::vector<Model> models = {
        {"Skin_10001", "Character", {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"}},
        {"Archer", "Character", {"Body", "Head", "Bow"}},
        {"ArcherElite", "Character", {"Body", "Head", "Bow"}},
        {"Enemy_Melee", "Character", {"Body", "Head", "LegL", "LegR", "WeaponPoint"}},
        {"Enemy_Archer", "Character", {"Body", "Head", "LegL", "LegR", "WeaponPoint"}},
        {"MapRewardBox", "Box", {"Chest", "Lid", "Lock"}},
    };
    LogCapture log;
    AssetLoader loader{AssetRoot(std::filesystem::path(ARENA_SOURCE_DIR) / "assets")};
    Scene scene("Models");
    AnimationSystem system(ClipLibrary::Sets());
    system.WatchScene(scene);
    for (const Model& model : models) {
        SCOPED_TRACE(model.Prefab);
        std::string error;
        GameObject* object = loader.Instantiate(model.Prefab, scene, &error);
        ASSERT_NE(object, nullptr) << error;
        Animator* animator = object->GetComponentInChildren<Animator>(true);
        ASSERT_NE(animator, nullptr);
        // The rig is looked up only after this update, in which the system binds it to a clip set.
        system.Update();
        const AnimationRig* rig = animator->GetGameObject().GetComponent<AnimationRig>();
        ASSERT_NE(rig, nullptr);
        ASSERT_NE(rig->BoundSet(), nullptr);
        EXPECT_EQ(rig->BoundSet()->Name, model.Set);
        for (const char* part : model.MustHave) {
            EXPECT_EQ(std::find(rig->MissingParts().begin(), rig->MissingParts().end(), part),
                      rig->MissingParts().end())
                << part;
        }
        // Taken after binding and before the first Play; each sampled pose below is compared with
        // this one.
        const std::vector<PartPose> rest = Snapshot(*object);
        for (const AnimatorState& state : animator->States) {
            const AnimationClip* clip = rig->BoundSet()->FindClip(state.Name);
            ASSERT_NE(clip, nullptr) << state.Name;
            EXPECT_EQ(clip->Loop, state.Loop) << state.Name << ": the content and the clip disagree on looping";
            // Somewhere in the clip the model is off its rest pose.
            float furthest = 0.0f;
            // Several phases are tried because one alone may be at rest: Ani_Hit, for example,
            // ends in the neutral pose, so 1.0 would show no movement.
            for (float t : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
                animator->Play(state.Name, t);
                // The update applies the pose that Play asked for, so the snapshot has to come
                // after it.
                system.Update();
                furthest = std::max(furthest, Distance(rest, Snapshot(*object)));
            }
            EXPECT_GT(furthest, 1e-3f) << state.Name << " does not move the model";
        }
    }
}

}  // namespace
