#include <gtest/gtest.h>

#include <vector>

#include "AnimTestFigures.h"
#include "entity/ClipLibrary.h"
#include "platform/anim/AnimationRig.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/base/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Scene.h"

using namespace platform;
using animtest::AddPart;

namespace {

// Clips whose poses read off directly: "Right" and "Up" hold the body one metre off its rest, "Ramp" moves it
// along x with the phase, "Still" moves nothing, "Wave" moves only the arm.
PartPose Right(float) {
    return PartPose{{1.0f, 0.0f, 0.0f}};
}
PartPose Up(float) {
    return PartPose{{0.0f, 1.0f, 0.0f}};
}
PartPose Ramp(float phase) {
    return PartPose{{phase, 0.0f, 0.0f}};
}
PartPose Lift(float phase) {
    return PartPose{
        {0.0f, 0.0f, 0.0f}, Transform::EulerToQuat({90.0f * phase, 0.0f, 0.0f}), {1.0f, 1.0f + phase, 1.0f}};
}

const std::vector<ClipSet>& TestSets() {
    static const std::vector<ClipSet> sets = [] {
        ClipSet set;
        set.Name = "Test";
        set.Parts = {{"Body", {0.0f, -0.5f, 0.0f}, {}}, {"Arm", {0.0f, 0.3f, 0.0f}, {}}};
        set.Clips = {
            {"Right", 1.0f, true, {{"Body", Right}}},
            {"Up", 1.0f, true, {{"Body", Up}}},
            {"Ramp", 1.0f, true, {{"Body", Ramp}}},
            {"RampOnce", 2.0f, false, {{"Body", Ramp}}},
            {"Still", 1.0f, true, {}},
            {"Wave", 1.0f, true, {{"Arm", Lift}, {"Tail", Right}}},
        };
        return std::vector<ClipSet>{set};
    }();
    return sets;
}

class CrossFadeTest : public ::testing::Test {
protected:
    CrossFadeTest() : system(TestSets()), scene("Test") {
        GameObject& root = scene.CreateGameObject("Figure");
        body = &AddPart(root, "Body", {0.0f, 1.0f, 0.0f}).GetTransform();
        arm = &AddPart(root, "Arm", {0.5f, 1.2f, 0.0f}, {0.0f, 0.0f, 15.0f}).GetTransform();
        animator = &animtest::AddAnimator(root,
                                          {{"Right", 1.0f, true},
                                           {"Up", 1.0f, true},
                                           {"Ramp", 1.0f, true},
                                           {"RampOnce", 2.0f, false},
                                           {"Still", 1.0f, true},
                                           {"Wave", 1.0f, true}},
                                          "Right");
        system.WatchScene(scene);
        system.Update();
    }
    // One frame as the game runs it: the scene advances the animators, the system poses.
    void Step(float seconds) {
        scene.Update(seconds);
        system.Update();
    }
    glm::vec3 BodyOffset() const { return body->LocalPosition() - glm::vec3(0.0f, 1.0f, 0.0f); }
    AnimationRig& Rig() const { return *animator->GetGameObject().GetComponent<AnimationRig>(); }

    LogCapture log;
    AnimationSystem system{arena::ClipLibrary::Sets()};
    Scene scene;
    Transform* body = nullptr;
    Transform* arm = nullptr;
    Animator* animator = nullptr;
};

TEST_F(CrossFadeTest, WeightsFollowTheFadeTimeInScaledSeconds) {
    struct Case {
        float Speed;
        float Fade;
        std::vector<float> Weights;  // after each 0.1 s frame
    };
    const std::vector<Case> cases = {
        {1.0f, 0.4f, {0.25f, 0.5f, 0.75f, 1.0f, 1.0f}},
        {2.0f, 0.4f, {0.5f, 1.0f, 1.0f}},
        {0.5f, 0.2f, {0.25f, 0.5f, 0.75f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.Speed << " fade " << c.Fade);
        animator->Play("Right");
        animator->Speed = c.Speed;
        Step(0.1f);
        ASSERT_TRUE(animator->CrossFade("Up", c.Fade));
        system.Update();
        EXPECT_NEAR(BodyOffset().x, 1.0f, 1e-5f) << "a fade starts from the old pose";
        for (float weight : c.Weights) {
            Step(0.1f);
            EXPECT_NEAR(Rig().CurrentWeight(), weight, 1e-4f);
            EXPECT_NEAR(BodyOffset().x, 1.0f - weight, 1e-4f);
            EXPECT_NEAR(BodyOffset().y, weight, 1e-4f);
        }
    }
}

TEST_F(CrossFadeTest, ThePreviousClipPlaysOnUnderTheFade) {
    animator->Play("Ramp", 0.5f);
    system.Update();
    EXPECT_NEAR(BodyOffset().x, 0.5f, 1e-5f);
    animator->CrossFade("Up", 0.4f);
    Step(0.2f);
    // Ramp went on to 0.7 while fading out by half.
    EXPECT_NEAR(BodyOffset().x, 0.35f, 1e-4f);
    EXPECT_NEAR(BodyOffset().y, 0.5f, 1e-4f);
}

TEST_F(CrossFadeTest, AFadeCutIntoAnotherStartsFromThePoseOnScreen) {
    animator->CrossFade("Up", 0.4f);
    Step(0.2f);
    const glm::vec3 shown = BodyOffset();
    EXPECT_NEAR(shown.x, 0.5f, 1e-4f);
    animator->CrossFade("RampOnce", 0.4f);
    system.Update();
    EXPECT_NEAR(glm::length(BodyOffset() - shown), 0.0f, 1e-5f) << "no jump when a fade is cut";
    Step(0.2f);
    // Half the frozen pose, half RampOnce at 0.2 s of 2 s.
    EXPECT_NEAR(BodyOffset().x, 0.5f * shown.x + 0.5f * 0.1f, 1e-4f);
    EXPECT_NEAR(BodyOffset().y, 0.5f * shown.y, 1e-4f);
}

TEST_F(CrossFadeTest, RestartingTheSameStateFadesOverItself) {
    animator->Play("Ramp", 0.6f);
    system.Update();
    animator->CrossFade("Ramp", 0.2f);
    Step(0.1f);
    // Old run at 0.7, new one at 0.1, half each.
    EXPECT_NEAR(BodyOffset().x, 0.4f, 1e-4f);
}

TEST_F(CrossFadeTest, PlayCutsWithoutAFade) {
    animator->CrossFade("Up", 0.4f);
    Step(0.1f);
    animator->Play("Right");
    system.Update();
    EXPECT_EQ(Rig().CurrentWeight(), 1.0f);
    EXPECT_NEAR(BodyOffset().x, 1.0f, 1e-6f);
    EXPECT_NEAR(BodyOffset().y, 0.0f, 1e-6f);
}

TEST_F(CrossFadeTest, AOneShotEndsAndHoldsItsLastPose) {
    animator->Play("RampOnce");
    for (int i = 0; i < 19; ++i) {
        Step(0.1f);
    }
    EXPECT_FALSE(AnimationSystem::IsClipFinished(*animator));
    EXPECT_NEAR(BodyOffset().x, 0.95f, 1e-4f);
    Step(0.1f);
    EXPECT_TRUE(AnimationSystem::IsClipFinished(*animator));
    EXPECT_EQ(animator->NormalizedTime(), 1.0f);
    for (int i = 0; i < 30; ++i) {
        Step(0.1f);
        ASSERT_EQ(BodyOffset().x, 1.0f) << "held, never wrapped";
    }
    // A looping state passes 1 and starts over instead.
    animator->Play("Ramp");
    Step(0.5f);
    Step(0.75f);
    EXPECT_FALSE(AnimationSystem::IsClipFinished(*animator));
    EXPECT_NEAR(BodyOffset().x, 0.25f, 1e-4f);
}

TEST_F(CrossFadeTest, PartsTheNewClipDoesNotMoveReturnExactlyToRest) {
    const glm::vec3 armRest = arm->LocalPosition();
    const glm::quat armTurn = arm->LocalRotation();
    const glm::vec3 armScale = arm->LocalScale();
    animator->Play("Wave");
    for (int i = 0; i < 500; ++i) {
        Step(animtest::Frame * 1.37f);
    }
    ASSERT_GT(glm::length(arm->LocalPosition() - armRest), 0.01f);
    animator->CrossFade("Still", 0.25f);
    for (int i = 0; i < 30; ++i) {
        Step(animtest::Frame);
    }
    EXPECT_EQ(arm->LocalPosition(), armRest);
    EXPECT_EQ(arm->LocalRotation(), armTurn);
    EXPECT_EQ(arm->LocalScale(), armScale);
    EXPECT_EQ(body->LocalPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
}

TEST_F(CrossFadeTest, ARotationTurnsAboutThePivot) {
    // Arm: rest turned 15 degrees about z, pivot 0.3 up its own axis; the shoulder must stay where it was.
    const glm::vec3 shoulderRest = arm->LocalPosition() + arm->LocalRotation() * glm::vec3(0.0f, 0.3f, 0.0f);
    animator->Play("Wave", 0.5f);
    system.Update();
    // Lift at 0.5 scales the arm 1.5 along its axis as it turns, about the same pivot.
    const glm::vec3 shoulder =
        arm->LocalPosition() + arm->LocalRotation() * (arm->LocalScale() * glm::vec3(0.0f, 0.3f, 0.0f));
    EXPECT_NEAR(glm::length(shoulder - shoulderRest), 0.0f, 1e-5f);
    EXPECT_NEAR(arm->LocalScale().y, 1.5f, 1e-5f);
}

TEST_F(CrossFadeTest, AMissingPartIsIgnoredAndReported) {
    animator->Play("Wave");
    Step(0.25f);
    EXPECT_EQ(Rig().MissingParts(), std::vector<std::string>{"Tail"});
    EXPECT_TRUE(log.ContainsText("no part 'Tail'"));
    // A part destroyed after binding is skipped from then on; one moved among its siblings is still found.
    arm->SetSiblingIndex(0);
    Step(0.25f);
    EXPECT_GT(glm::length(arm->LocalPosition() - glm::vec3(0.5f, 1.2f, 0.0f)), 0.01f);
    GameObject::DestroyImmediate(&body->GetGameObject());
    body = nullptr;
    animator->Play("Right");
    Step(0.25f);
    animator->Play("Wave");
    Step(0.25f);
    SUCCEED();
}

TEST_F(CrossFadeTest, PartsAreFoundAgainAfterRenamesAndReplacements) {
    animator->Play("Ramp", 0.25f);
    system.Update();
    ASSERT_NEAR(BodyOffset().x, 0.25f, 1e-5f);
    // Names swapped, the hierarchy untouched: the body's clip now drives the child called "Body".
    body->GetGameObject().SetName("Arm");
    arm->GetGameObject().SetName("Body");
    animator->Play("Ramp", 0.5f);
    system.Update();
    EXPECT_NEAR(body->LocalPosition().x, 0.25f, 1e-5f) << "a renamed part is no longer posed";
    EXPECT_NEAR(arm->LocalPosition().x, 0.5f, 1e-5f);
    // Destroyed and replaced in the same frame, so the child count stays: the newcomer is posed, nothing dangles.
    GameObject::DestroyImmediate(&arm->GetGameObject());
    arm = &AddPart(animator->GetGameObject(), "Body", {0.0f, 3.0f, 0.0f}).GetTransform();
    animator->Play("Ramp", 0.75f);
    system.Update();
    EXPECT_NEAR(arm->LocalPosition().x, 0.75f, 1e-5f);
    EXPECT_NEAR(body->LocalPosition().x, 0.25f, 1e-5f);
}

TEST_F(CrossFadeTest, AnUnknownStateLeavesTheModelAtRest) {
    animator->States.push_back({"Nothing", 1.0f, true});
    system.Update();  // a new state list binds again
    animator->Play("Nothing");
    Step(0.1f);
    EXPECT_EQ(BodyOffset(), glm::vec3(0.0f));
}

}  // namespace
