/*
 * Drives the animation system over small figures built by the animtest helpers and compares
 * snapshots of their poses. A test starts clips on an Animator, steps time with Frames and then
 * looks at parts, snapshots or the count of animated figures. Frames moves the scene's clocks
 * before the system writes the poses, so a snapshot shows the state of the frame just run.
 * Identical demands exact equality, while Distance allows a small tolerance where two poses were
 * reached by different routes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnimTestFigures.h"
#include "entity/ClipLibrary.h"
#include "platform/anim/AnimationRig.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/base/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SceneManager.h"

using namespace platform;
using animtest::Frame;

namespace {

class AnimationSystemTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the scene exists although it is declared after the
    // system.
    AnimationSystemTest() { system.WatchScene(scene); }
    // A second scene is advanced in the same step, before the one system update, so figures in
    // both stay in time with each other.
    void Frames(int count, Scene* other = nullptr) {
        for (int i = 0; i < count; ++i) {
            scene.Update(Frame);
            if (other != nullptr) {
                other->Update(Frame);
            }
            system.Update();
        }
    }
    // The result of Find is dereferenced unchecked: ask only for parts the figure was built with.
    static Transform& Part(Animator& animator, const char* name) { return *animator.GetTransform().Find(name); }

    LogCapture log;
    AnimationSystem system{arena::ClipLibrary::Sets()};
    Scene scene{"Instances"};
};

TEST_F(AnimationSystemTest, DeathFallsOverAndHoldsTheLastPose) {
    Animator& dying = animtest::MakePlayer(scene, "Dying");
    Animator& reference = animtest::MakePlayer(scene, "Reference");
    // Stands still while the other figure dies, until it is put straight at the clip's end further
    // down.
    reference.Speed = 0.0f;
    Frames(1);
    dying.CrossFade("Ani_Death", 0.2f);
    Frames(66);  // 1.1 s of 1.2 s
    EXPECT_FALSE(AnimationSystem::IsClipFinished(dying));
    // Brings the total to 72 frames, the full 1.2 s.
    Frames(6);
    EXPECT_TRUE(AnimationSystem::IsClipFinished(dying));
    const std::vector<animtest::LocalPose> held = animtest::Snapshot(dying.GetGameObject());
    // Two more seconds must change nothing: the clip neither loops nor falls back to rest.
    Frames(120);
    EXPECT_TRUE(animtest::Identical(held, animtest::Snapshot(dying.GetGameObject())));
    // Exactly the clip's end, however it was reached.
    reference.Play("Ani_Death", 1.0f);
    // Play alone does not pose the figure; an update is needed before the snapshot.
    Frames(1);
    EXPECT_LT(animtest::Distance(held, animtest::Snapshot(reference.GetGameObject())), 1e-5f);
    // Lying on the ground: the head has come down near the body's height.
    EXPECT_LT(Part(dying, "Head").Position().y, 0.7f);
    EXPECT_LT(Part(dying, "Cappoint").Position().y, 0.7f) << "the cap point goes down with the figure";
}

TEST_F(AnimationSystemTest, SpeedScalesThePlayback) {
    Animator& normal = animtest::MakePlayer(scene, "Normal");
    Animator& fast = animtest::MakePlayer(scene, "Fast");
    Animator& frozen = animtest::MakePlayer(scene, "Frozen");
    for (Animator* a : {&normal, &fast, &frozen}) {
        a->Play("Ani_Run");
    }
    // Seven frames at double speed cover as much of the clip as fourteen at normal speed, so this
    // early snapshot must match the normal figure's later one.
    fast.Speed = 2.0f;
    Frames(7);
    // Stopped after seven frames of running, so the pose it must hold is one in mid-stride and not
    // the rest pose.
    frozen.Speed = 0.0f;
    const std::vector<animtest::LocalPose> fastAtHalf = animtest::Snapshot(fast.GetGameObject());
    const std::vector<animtest::LocalPose> still = animtest::Snapshot(frozen.GetGameObject());
    Frames(7);
    EXPECT_LT(animtest::Distance(animtest::Snapshot(normal.GetGameObject()), fastAtHalf), 1e-4f);
    EXPECT_TRUE(animtest::Identical(still, animtest::Snapshot(frozen.GetGameObject())));
    // Shows that the fast figure really moved on, which a stuck one would not.
    EXPECT_GT(animtest::Distance(fastAtHalf, animtest::Snapshot(fast.GetGameObject())), 1e-3f);
}

TEST_F(AnimationSystemTest, ResultsAreDeterministic) {
    Scene other("Other");
    // One system serves both scenes, so a figure whose pose leaked into another's would show up as
    // well.
    system.WatchScene(other);
    auto script = [](Animator& a, int frame) {
        switch (frame) {
            case 10:
                a.CrossFade("Ani_Run", 0.2f);
                break;
            case 50:
                a.CrossFade("Ani_Run2", 0.2f);
                break;
            case 55:
                // Comes five frames after the previous cross-fade, which lasts 0.2 s or 12 frames,
                // so a fade that is still running gets interrupted.
                a.CrossFade("Ani_Hit", 0.2f);
                break;
            case 90:
                a.Speed = 2.0f;
                a.Play("Ani_Attack");
                break;
            case 120:
                a.Speed = 1.0f;
                a.CrossFade("Ani_Cheering", 0.2f);
                break;
            case 200:
                a.CrossFade("Ani_Idle2", 0.2f);
                break;
            default:
                break;
        }
    };
    Animator& a = animtest::MakePlayer(scene, "A");
    Animator& b = animtest::MakePlayer(other, "B");
    for (int frame = 0; frame < 260; ++frame) {
        script(a, frame);
        script(b, frame);
        Frames(1, &other);
        // Compared on each frame and stopped at the first difference, so the message names the
        // frame where the two part.
        ASSERT_TRUE(animtest::Identical(animtest::Snapshot(a.GetGameObject()), animtest::Snapshot(b.GetGameObject())))
            << "frame " << frame;
    }
}

TEST_F(AnimationSystemTest, RestIsCapturedOnceSoNothingDrifts) {
    Animator& player = animtest::MakePlayer(scene, "Player");
    // Taken before the first update, while the figure is still unposed.
    const std::vector<animtest::LocalPose> rest = animtest::Snapshot(player.GetGameObject());
    player.Play("Ani_Run");
    Frames(37);
    // Hidden mid-stride (pooled) and shown again: the posed transforms must not become the new rest.
    player.GetGameObject().SetActive(false);
    Frames(10);
    // A hidden figure drops out of the count.
    EXPECT_EQ(system.AnimatedCount(), 0u);
    player.GetGameObject().SetActive(true);
    for (const char* state : {"Ani_Cheering", "Ani_Hit", "Ani_Run2", "Ani_Idle2"}) {
        player.CrossFade(state, 0.2f);
        // Long enough for the 0.2 s fade to end and the new state to play by itself before the
        // next one.
        Frames(50);
    }
    // Ani_Hit ends at rest; playing it to the end must give the rest pose back exactly.
    player.Play("Ani_Hit");
    Frames(60);
    // Exact equality, because a rest pose captured again from a posed figure would leave a lasting
    // offset here.
    EXPECT_TRUE(animtest::Identical(rest, animtest::Snapshot(player.GetGameObject())));
}

TEST_F(AnimationSystemTest, FollowersRideOnTheirLeader) {
    Animator& player = animtest::MakePlayer(scene, "Player");
    // The quarter and three-quarter points of the run are two different poses; the followers'
    // offsets must be the same in both.
    player.Play("Ani_Run", 0.25f);
    Frames(1);
    // The cap point keeps its place relative to the head, the fire point to the right arm.
    const auto relative = [](const Transform& leader, const Transform& follower) {
        // The follower's place in the leader's own space, which stays constant while both move
        // through the world.
        return leader.InverseTransformPoint(follower.Position());
    };
    const glm::vec3 capOnHead = relative(Part(player, "Head"), Part(player, "Cappoint"));
    const glm::vec3 fireOnArm = relative(Part(player, "ArmR"), Part(player, "FirePoint"));
    player.Play("Ani_Run", 0.75f);
    Frames(1);
    EXPECT_NEAR(glm::length(relative(Part(player, "Head"), Part(player, "Cappoint")) - capOnHead), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(relative(Part(player, "ArmR"), Part(player, "FirePoint")) - fireOnArm), 0.0f, 1e-4f);
}

TEST_F(AnimationSystemTest, MissingLimbsAreLeftOut) {
    // The list names the parts this figure is built without.
    Animator& enemy = animtest::MakePlayer(scene, "Enemy", {"ArmL", "ArmR", "LegL"});
    enemy.Play("Ani_Run", 0.25f);
    Frames(1);
    const std::vector<std::string>& missing = enemy.GetGameObject().GetComponent<AnimationRig>()->MissingParts();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "ArmR"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "LegL"), missing.end());
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "LegR"), missing.end());
    // The first argument of glm::quat is w, so this is the identity: the remaining leg must have
    // turned away from it.
    EXPECT_NE(Part(enemy, "LegR").LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << "the rest still moves";
}

TEST_F(AnimationSystemTest, OnlyLiveAnimatorsArePosed) {
    Animator& shown = animtest::MakePlayer(scene, "Shown");
    Animator& off = animtest::MakePlayer(scene, "Off");
    off.SetEnabled(false);
    GameObject& holder = scene.CreateGameObject("Holder");
    holder.SetActive(false);
    Frames(1);
    // Leaves out the disabled animator and the inactive object, which has no animator at all.
    EXPECT_EQ(system.AnimatedCount(), 1u);
    EXPECT_NE(shown.GetGameObject().GetComponent<AnimationRig>(), nullptr);
    // The system adds the rig itself when it takes up a figure, so a missing rig shows that this
    // one was never touched.
    EXPECT_EQ(off.GetGameObject().GetComponent<AnimationRig>(), nullptr);
}

TEST_F(AnimationSystemTest, LoadedScenesOfTheAttachedManagerArePosed) {
    SceneManager manager;
    // A system of its own, which gets its scenes from the manager and not through WatchScene.
    AnimationSystem attached{arena::ClipLibrary::Sets()};
    attached.Attach(manager);
    auto level = std::make_unique<Scene>("Level");
    Animator& box = animtest::MakeBox(*level, "RewardBox");
    // Moving the pointer hands over ownership but leaves the scene where it is, so box stays valid
    // until the unload.
    manager.AddLoadedScene(std::move(level));
    box.Play("Ani_Open", 0.5f);
    attached.Update();
    EXPECT_EQ(attached.AnimatedCount(), 1u);
    EXPECT_EQ(box.GetGameObject().GetComponent<AnimationRig>()->BoundSet()->Name, "Box");
    ASSERT_TRUE(manager.UnloadScene("Level"));
    // The manager gets an update after the unload, before the figure is expected to be gone; box
    // must not be used from here on.
    manager.Update(Frame, Frame);
    attached.Update();
    EXPECT_EQ(attached.AnimatedCount(), 0u);
    attached.Detach();
    // Nothing is asserted: an update after detaching just has to get through without the manager.
    attached.Update();
}

TEST_F(AnimationSystemTest, TheBoxLidSwingsOpenAndStaysOpen) {
    Animator& box = animtest::MakeBox(scene, "Box");
    Transform& lid = Part(box, "Lid");
    // Both points are fixed in the lid's own space, one on the front edge and one on the hinge.
    // Their world positions before and after opening tell a turn about the hinge from a lid that
    // merely moved.
    const glm::vec3 frontRest = lid.TransformPoint({0.0f, 0.0f, 0.65f});
    const glm::vec3 hingeRest = lid.TransformPoint({0.0f, -0.2f, -0.65f});
    Frames(1);
    box.Play("Ani_Open");
    Frames(60);
    EXPECT_TRUE(AnimationSystem::IsClipFinished(box));
    EXPECT_GT(lid.TransformPoint({0.0f, 0.0f, 0.65f}).y, frontRest.y + 0.8f) << "front edge thrown up";
    EXPECT_NEAR(glm::length(lid.TransformPoint({0.0f, -0.2f, -0.65f}) - hingeRest), 0.0f, 1e-4f)
        << "turns on its hinge";
    const std::vector<animtest::LocalPose> open = animtest::Snapshot(box.GetGameObject());
    box.Play("Ani_Stop");
    // Updates the system without advancing the scene, so the very first pose of Ani_Stop is
    // compared with the open lid.
    system.Update();
    EXPECT_LT(animtest::Distance(open, animtest::Snapshot(box.GetGameObject())), 1e-3f) << "no jump into Ani_Stop";
}

}  // namespace
