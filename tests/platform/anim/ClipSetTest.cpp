/*
 * Checks two pieces of the clip data without a scene or an animation system. EulerTurn must build
 * the same quaternion as the scene's own conversion, and ClipSet::Choose must pick a set from the
 * names of an animator's states. Both tests run a table of cases through the function.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "platform/anim/ClipSet.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Transform.h"

using namespace platform;

namespace {

TEST(ClipSetTest, ClipTurnsAreTheTransformsEulerAnglesBitForBit) {
    // Poses written with EulerTurn must land on the very numbers the scene's own conversion gives, signed zeros
    // included: the written transforms are compared bit for bit.
    const std::vector<glm::vec3> angles = {
        {0.0f, 0.0f, 0.0f},     {-0.0f, 0.0f, -0.0f},    {35.0f, 0.0f, 0.0f},   {-35.0f, 0.0f, 0.0f},
        {0.0f, 0.0f, -10.0f},   {0.0f, 25.0f, 0.0f},     {150.0f, 0.0f, 10.0f}, {-88.5f, 12.25f, 3.0f},
        {180.0f, -90.0f, 0.0f}, {720.0f, 1e-7f, -1e-7f}, {-110.0f, 0.0f, 0.0f}, {1e6f, -3.5f, 359.9f},
    };
    for (const glm::vec3& degrees : angles) {
        const glm::quat ours = EulerTurn(degrees);
        const glm::quat scene = Transform::EulerToQuat(degrees);
        // Comparing with == would accept 0.0f for -0.0f, so the raw bytes are compared instead.
        EXPECT_EQ(std::memcmp(&ours, &scene, sizeof(glm::quat)), 0)
            << degrees.x << " " << degrees.y << " " << degrees.z;
    }
}

// Fills the pose slot of the clips below; the choice is tested on state names, so one pose does
// for all.
PartPose Still(float) {
    return PartPose{};
}

TEST(ClipSetTest, TheSetIsChosenByTheStatesItKnows) {
    const std::vector<ClipSet> sets = {
        {"Walker", {}, {{"Idle", 1.0f, true, {{"Body", Still}}}, {"Walk", 1.0f, true, {{"Body", Still}}}}},
        {"Chest", {}, {{"Idle", 1.0f, true, {{"Lid", Still}}}, {"Open", 1.0f, false, {{"Lid", Still}}}}},
        {"Twin", {}, {{"Idle", 1.0f, true, {{"Body", Still}}}, {"Walk", 1.0f, true, {{"Body", Still}}}}},
    };
    struct Case {
        std::vector<AnimatorState> States;
        const char* Set;
    };
    // The results fit a count of known states: Idle and Open score two for Chest and one for
    // Walker. Dance is known to no set, yet does not rule Walker out.
    const std::vector<Case> cases = {
        {{{"Idle", 1.0f, true}, {"Open", 1.0f, false}}, "Chest"},
        {{{"Idle", 1.0f, true}, {"Walk", 1.0f, true}, {"Dance", 1.0f, true}}, "Walker"},
        // A tie (and a state every set knows) goes to the earlier set.
        {{{"Idle", 1.0f, true}}, "Walker"},
        {{{"Open", 1.0f, false}, {"Walk", 1.0f, true}}, "Walker"},
        {{{"Dance", 1.0f, true}}, nullptr},
        {{}, nullptr},
    };
    for (const Case& c : cases) {
        const ClipSet* set = ClipSet::Choose(sets, c.States);
        if (c.Set == nullptr) {
            EXPECT_EQ(set, nullptr);
        } else {
            // ASSERT leaves the test here on null, before the next line dereferences it.
            ASSERT_NE(set, nullptr);
            EXPECT_EQ(set->Name, c.Set);
        }
    }
    EXPECT_EQ(ClipSet::Choose({}, {{"Idle", 1.0f, true}}), nullptr);
}

}  // namespace
