#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnimTestFigures.h"
#include "entity/ClipLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ReadParts.h"
#include "platform/base/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"

using namespace platform;
using animtest::Frame;

namespace {

// One figure posed in full, its twin posed for a reader only; both play the same script with fades cut into fades.
class ReadPartsPoseTest : public ::testing::Test {
protected:
    ReadPartsPoseTest() {
        full.WatchScene(fullScene);
        reading.WatchScene(readScene);
    }
    void Start(std::vector<std::string> names) {
        reader = std::make_unique<ReadParts>(std::move(names));
        reading.SetReader(reader.get());
        whole = &animtest::MakePlayer(fullScene, "Whole");
        read = &animtest::MakePlayer(readScene, "Read");
    }
    static void Script(Animator& a, int frame) {
        switch (frame) {
            case 10:
                a.CrossFade("Ani_Run", 0.2f);
                break;
            case 50:
                a.CrossFade("Ani_Run2", 0.2f);
                break;
            case 55:
                a.CrossFade("Ani_Hit", 0.2f);  // cut into a running fade: fades from what was posed
                break;
            case 90:
                a.Speed = 2.0f;
                a.Play("Ani_Attack");
                break;
            case 120:
                a.Speed = 1.0f;
                a.CrossFade("Ani_Death", 0.1f);
                break;
            case 200:
                a.CrossFade("Ani_Cheering", 0.2f);
                break;
            default:
                break;
        }
    }
    void Step(int frame) {
        Script(*whole, frame);
        Script(*read, frame);
        fullScene.Update(Frame);
        readScene.Update(Frame);
        full.Update();
        reading.Update();
    }
    static Transform& Part(Animator& a, const std::string& path) { return *a.GetTransform().Find(path); }
    void ExpectSameWorld(const std::string& path, int frame) {
        const Transform& a = Part(*whole, path);
        const Transform& b = Part(*read, path);
        ASSERT_EQ(a.Position(), b.Position()) << path << " at frame " << frame;
        ASSERT_EQ(a.Rotation(), b.Rotation()) << path << " at frame " << frame;
    }

    LogCapture log;
    AnimationSystem full{arena::ClipLibrary::Sets()};
    AnimationSystem reading{arena::ClipLibrary::Sets()};
    Scene fullScene{"Full"};
    Scene readScene{"Read"};
    std::unique_ptr<ReadParts> reader;
    Animator* whole = nullptr;
    Animator* read = nullptr;
};

struct ReadCase {
    std::vector<std::string> Names;
    // Parts that must come out as the full pose writes them, every frame.
    std::vector<std::string> Same;
    // A part nothing reads: it keeps its rest pose.
    std::string Untouched;
};

TEST_F(ReadPartsPoseTest, WhatIsReadIsPosedExactlyAsInFullAndNothingElseMoves) {
    const std::vector<ReadCase> cases = {
        // Followers: the fire point rides on the right arm, the cap point on the head, and the figure moves both.
        {{"FirePoint"}, {"FirePoint"}, "LegL"},
        {{"Cappoint"}, {"Cappoint"}, "ArmR"},
        // A node below a part: the part above it is posed.
        {{"EyeL"}, {"Head", "Head/EyeL"}, "Body"},
        {{"FirePoint", "Cappoint"}, {"FirePoint", "Cappoint"}, "LegR"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.Names.front());
        fullScene.Clear();
        readScene.Clear();
        Start(c.Names);
        const Transform& still = Part(*read, c.Untouched);
        const Transform& moving = Part(*whole, c.Untouched);
        const glm::vec3 rest = still.LocalPosition();
        const glm::quat restTurn = still.LocalRotation();
        const glm::vec3 restScale = still.LocalScale();
        bool fullMoved = false;
        for (int frame = 0; frame < 260; ++frame) {
            Step(frame);
            for (const std::string& path : c.Same) {
                ExpectSameWorld(path, frame);
            }
            fullMoved = fullMoved || moving.LocalPosition() != rest || moving.LocalRotation() != restTurn ||
                        moving.LocalScale() != restScale;
            ASSERT_EQ(still.LocalPosition(), rest) << "frame " << frame;
            ASSERT_EQ(still.LocalRotation(), restTurn) << "frame " << frame;
            ASSERT_EQ(still.LocalScale(), restScale) << "frame " << frame;
        }
        EXPECT_TRUE(fullMoved) << "the full pose moves it";
    }
}

TEST_F(ReadPartsPoseTest, APartThatComesToHoldSomethingReadIsPosedFromThen) {
    Start({"Hook"});
    for (int frame = 0; frame < 30; ++frame) {
        Step(frame);
    }
    // A camera rides on the left leg of each: the leg is read from the next pose on, the hook by name too.
    for (Animator* a : {whole, read}) {
        GameObject& eye = animtest::AddPart(Part(*a, "LegL").GetGameObject(), "Eye", {0.0f, -0.2f, 0.1f});
        eye.AddComponent<Camera>();
        animtest::AddPart(Part(*a, "ArmL").GetGameObject(), "Hook", {0.0f, -0.4f, 0.0f});
    }
    for (int frame = 30; frame < 200; ++frame) {
        Step(frame);
        ExpectSameWorld("LegL/Eye", frame);
        ExpectSameWorld("ArmL/Hook", frame);
    }
}

}  // namespace
