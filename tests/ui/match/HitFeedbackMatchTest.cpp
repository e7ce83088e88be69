/*
 * Starts a level in a test world and checks what the match UI and camera tell the local player
 * about hits, low health, knock-outs and knock-overs. A test changes health, fires a kill event or
 * bumps two players together, steps frames where needed, and reads the nodes of the GameForm by
 * name. Reduced motion, set through the HUD, must still the camera and the pulsing edges and
 * weaken the flash. The world keeps running while it is measured, so the order of steps and checks
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/foods/FoodsEntity.h"
#include "actors/players/AIPlayerEntity.h"
#include "actors/players/MyPlayerEntity.h"
#include "actors/players/PlayerServices.h"
#include "actors/players/PlayerState.h"
#include "core/GameKillEvent.h"
#include "core/camera/Camerafollow.h"
#include "entity/PlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/event/EventPool.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"
#include "ui/frontend/UIExtension.h"
#include "ui/match/GameForm.h"
#include "ui/match/HUDComponent.h"
#include "ui/match/HitFeedbackUI.h"

namespace arena::testing {
namespace {

// Level row 1: the local player and two rivals.
constexpr int kThreeCampLevel = 1;

// Shared by the plain tests and by the two parameterised suites derived from it.
class HitFeedbackMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // form, the local player and the first rival without checking them again.
        ASSERT_TRUE(m_World.StartLevel(kThreeCampLevel));
        m_Form = dynamic_cast<GameForm*>(UIExtension::GetUIForm(m_World.Game().UI(), UIFormId::GameForm));
        ASSERT_NE(m_Form, nullptr);
        m_Mine = m_World.FirstShown<MyPlayerEntity>();
        ASSERT_NE(m_Mine, nullptr);
        m_Rivals = m_World.Shown<AIPlayerEntity>();
        ASSERT_FALSE(m_Rivals.empty());
        m_Feedback = m_Form->GetGameObject().GetComponentsInChildren<HitFeedbackUI>(true).front();
        m_World.Run(0.2);
    }

    // Takes a path from the form's root, with slashes between levels, as in
    // KillTipsUI/KillTips/PlayerName. The name is added to the failure message.
    platform::GameObject& Node(const char* name) {
        platform::Transform* node = m_Form->GetTransform().Find(name);
        EXPECT_NE(node, nullptr) << name;
        return node->GetGameObject();
    }
    // Asks about the whole hierarchy, so an active node under an inactive parent counts as hidden.
    bool Shown(const char* name) { return Node(name).ActiveInHierarchy(); }
    float FlashAlpha() { return Node("HitFlash").GetComponent<platform::Image>()->Color.a; }

    // How far the camera strays from its rig over the next half second.
    float CameraStray() {
        // The local position is the offset from the rig, so the rig's own movement while following
        // the player does not count as shake.
        platform::Transform* camera = PlayerServices::Follower()->CameraTransform();
        float most = 0.0f;
        // Measuring moves the match on by 30 frames, so checks on short-lived things such as the
        // flash have to come before it.
        for (int frame = 0; frame < 30; ++frame) {
            m_World.Frame();
            most = std::max(most, glm::length(camera->LocalPosition()));
        }
        return most;
    }

    // Runs the match; the pointers below refer to objects living in it and own nothing.
    TestWorld m_World;
    GameForm* m_Form = nullptr;
    MyPlayerEntity* m_Mine = nullptr;
    std::vector<AIPlayerEntity*> m_Rivals;
    HitFeedbackUI* m_Feedback = nullptr;
};

TEST_F(HitFeedbackMatchTest, AHitFlashesTheScreenAndShakesTheCameraThenBothSettle) {
    EXPECT_FALSE(Shown("HitFlash"));
    m_Mine->ChangeHp(-1);
    // The hit reaches the screen on the next frame, not inside ChangeHp.
    m_World.Frame();
    ASSERT_TRUE(Shown("HitFlash"));
    // An alpha above the reduced limit proves that the full-strength flash was used; the upper
    // bound leaves room for fading that has already begun.
    EXPECT_GT(FlashAlpha(), HitFeedbackUI::ReducedFlashAlpha);
    EXPECT_LE(FlashAlpha(), HitFeedbackUI::FlashAlpha);
    EXPECT_GT(CameraStray(), 0.01f);
    // A full FlashTime on top of the frames used by CameraStray, so the flash must be over by now.
    m_World.Run(HitFeedbackUI::FlashTime);
    EXPECT_FALSE(Shown("HitFlash"));
}

TEST_F(HitFeedbackMatchTest, ReducedMotionStopsTheShakeAndSoftensTheFlash) {
    GameEntry::HUD->SetReducedMotion(true);
    // A frame passes after the switch, so the setting is in effect before the hit.
    m_World.Frame();
    m_Mine->ChangeHp(-1);
    m_World.Frame();
    ASSERT_TRUE(Shown("HitFlash"));
    EXPECT_LE(FlashAlpha(), HitFeedbackUI::ReducedFlashAlpha);
    // Stricter than a small tolerance: with reduced motion the camera must not leave its rig at
    // all.
    EXPECT_FLOAT_EQ(CameraStray(), 0.0f);
}

TEST_F(HitFeedbackMatchTest, HealingOrAnotherPlayersHitDoesNotFlash) {
    // Losing two points leaves room for the heal of one below. This hit flashes too, so the test
    // waits until that flash is over before it tries the changes that must not cause one.
    m_Mine->ChangeHp(-2);
    m_World.Run(HitFeedbackUI::FlashTime + 0.1);
    m_Mine->ChangeHp(1);
    m_Rivals.front()->ChangeHp(-1);
    m_World.Frame();
    EXPECT_FALSE(Shown("HitFlash"));
}

TEST_F(HitFeedbackMatchTest, LowHealthWarnsInTheCurrentLanguageUntilHealed) {
    const int full = m_Mine->Data->Hp;
    ASSERT_GT(full, 4);
    // Just above the threshold: no warning yet.
    const int threshold = static_cast<int>(static_cast<float>(full) * HitFeedbackUI::LowHealthShare);
    // Leaves health one point above the threshold. With 10 health and a threshold of 3, for
    // example, the change is -(10 - 3 - 1) = -6 and leaves 4; the next single point lands on 3,
    // where the warning must appear.
    m_Mine->ChangeHp(-(full - threshold - 1));
    m_World.Frame();
    EXPECT_FALSE(Shown("LowHpTips"));
    m_Mine->ChangeHp(-1);
    m_World.Frame();
    ASSERT_TRUE(Shown("LowHpTips"));
    EXPECT_TRUE(Shown("LowHpEdge"));
    const std::string line = Node("LowHpLable").GetComponent<platform::Text>()->GetText();
    EXPECT_EQ(line, GameEntry::Localization->GetString("Match.LowHealth"));
    EXPECT_NE(line, "Match.LowHealth");  // a missing key would show itself

    // The edges pulse...
    auto* edges = Node("LowHpEdge").GetComponent<platform::CanvasGroup>();
    float lowest = 1.0f;
    float highest = 0.0f;
    // Samples the alpha over 60 frames, because a single reading could not tell a pulse from a
    // constant value. The start values 1 and 0 are replaced by the first sample.
    for (int frame = 0; frame < 60; ++frame) {
        m_World.Frame();
        lowest = std::min(lowest, edges->Alpha);
        highest = std::max(highest, edges->Alpha);
    }
    EXPECT_GT(highest - lowest, 0.3f);
    // ...but hold still with reduced motion.
    GameEntry::HUD->SetReducedMotion(true);
    // The setting needs a frame to take effect; sampling before it could catch the last moving
    // value.
    m_World.Frame();
    const float still = edges->Alpha;
    m_World.Run(0.3);
    EXPECT_FLOAT_EQ(edges->Alpha, still);

    // Adding the full amount lifts health back over the threshold whatever was left.
    m_Mine->ChangeHp(full);
    m_World.Frame();
    EXPECT_FALSE(Shown("LowHpTips"));
    EXPECT_FALSE(Shown("LowHpEdge"));
}

// One knock-out and the text it must produce. Name becomes part of the test's name, and Key is the
// localization key of the expected line.
struct KillCase {
    const char* Name;
    bool SlainIsMine;
    int Killer;  // -1 none, 0 the local player, 1 a rival
    const char* Key;
};

class KillNoticeTest : public HitFeedbackMatchTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillNoticeTest, SaysWhoKnockedWhomOut) {
    const KillCase& c = GetParam();
    // The cast gives both branches the common type PlayerEntity*, which the conditional operator
    // could not find between two sibling classes.
    PlayerEntity* slain = c.SlainIsMine ? static_cast<PlayerEntity*>(m_Mine) : m_Rivals.front();
    // The killer is the last rival and the slain one the first, so with two rivals the
    // RivalByRival case has two different players.
    PlayerEntity* killer = c.Killer == 0   ? static_cast<PlayerEntity*>(m_Mine)
                           : c.Killer == 1 ? m_Rivals.back()
                                           : nullptr;
    // FireNow delivers the event during the call, so the notice can be checked without stepping a
    // frame.
    GameEntry::Event->FireNow(nullptr, GameKillEvent::Create(killer, slain));
    ASSERT_TRUE(Shown("KillTips"));
    EXPECT_EQ(Node("KillTipsUI/KillTips/PlayerName").GetComponent<platform::Text>()->GetText(), slain->Data->Name());
    // The killer's name is passed when a rival did it; for the local player or no killer the key
    // is looked up alone.
    const std::string expected = c.Killer == 1 ? GameEntry::Localization->GetString(c.Key, killer->Data->Name())
                                               : GameEntry::Localization->GetString(c.Key);
    const std::string info = Node("KillTipsUI/KillTips/KillInfo").GetComponent<platform::Text>()->GetText();
    EXPECT_EQ(info, expected);
    // Without this, a missing key could pass unnoticed, as both sides would hold the key itself.
    EXPECT_NE(info, c.Key);
}

// The lambda turns Name into the test suffix, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, KillNoticeTest,
                         ::testing::Values(KillCase{"OwnKnockedOut", true, 1, "Kill.YouWereKnockedOut"},
                                           KillCase{"OwnKnockedOutByNone", true, -1, "Kill.YouWereKnockedOut"},
                                           KillCase{"RivalByYou", false, 0, "Kill.KnockedOutByYou"},
                                           KillCase{"RivalByRival", false, 1, "Kill.KnockedOutBy"},
                                           KillCase{"RivalFell", false, -1, "Kill.KnockedOut"}),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return info.param.Name; });

TEST_F(HitFeedbackMatchTest, ARivalKnockedOutInPlayShowsTheNoticeAndTheOwnWarningEndsWithTheOwnLife) {
    AIPlayerEntity* rival = m_Rivals.front();
    // Removes exactly the health that is left, bringing the rival to zero.
    rival->ChangeHp(-rival->GetHp());
    // The notice comes through normal play here and not from a fired event, so the test polls for
    // it instead of expecting it on a given frame.
    ASSERT_TRUE(m_World.RunUntil([&] { return Shown("KillTips"); }, "the knock-out notice", 2.0));
    EXPECT_EQ(Node("KillTipsUI/KillTips/PlayerName").GetComponent<platform::Text>()->GetText(), rival->Data->Name());
    // ChangeHp names no killer, so the text is the one for a knock-out without one.
    EXPECT_EQ(Node("KillTipsUI/KillTips/KillInfo").GetComponent<platform::Text>()->GetText(),
              GameEntry::Localization->GetString("Kill.KnockedOut"));

    // Leaves one health point, which is low but alive, so the warning has to be up before the last
    // point goes.
    m_Mine->ChangeHp(-(m_Mine->GetHp() - 1));
    m_World.Frame();
    EXPECT_TRUE(Shown("LowHpTips"));
    m_Mine->ChangeHp(-1);
    ASSERT_TRUE(m_World.RunUntil([&] { return !Shown("LowHpTips"); }, "the warning ends with the knock-out", 2.0));
    // The local player's own notice has replaced the rival's in the same node.
    EXPECT_EQ(Node("KillTipsUI/KillTips/KillInfo").GetComponent<platform::Text>()->GetText(),
              GameEntry::Localization->GetString("Kill.YouWereKnockedOut"));
}

// Bumps two players into each other as the physics would: each hears of the other's body.
void Bump(PlayerEntity& a, PlayerEntity& b) {
    a.OnTriggerEnter(*b.GetGameObject().GetComponent<platform::Collider>());
    b.OnTriggerEnter(*a.GetGameObject().GetComponent<platform::Collider>());
}

// Hands the player n of the foods lying about, as if it had walked through them.
void GiveFoods(TestWorld& world, PlayerEntity& player, int n) {
    // Foods that cannot be used are skipped. If too few usable ones are lying about, the player
    // gets fewer than n, so callers that need an exact count check FoodsCount afterwards.
    for (FoodsEntity* food : world.Shown<FoodsEntity>()) {
        if (n == 0) {
            return;
        }
        if (food->CanUse()) {
            player.AddFoodsEntity(food);
            --n;
        }
    }
}

// The foods held on each side before the bump, and whether the local player is the one expected to
// fall.
struct KnockCase {
    const char* Name;
    int MyFoods;
    int RivalFoods;
    bool MineKnocked;
};

class KnockNoticeTest : public HitFeedbackMatchTest, public ::testing::WithParamInterface<KnockCase> {};

TEST_P(KnockNoticeTest, TheLocalPlayersKnocksShowAndItsOwnFlashAndShake) {
    const KnockCase& c = GetParam();
    AIPlayerEntity* rival = m_Rivals.front();
    // Both stacks are emptied first, so the counts after GiveFoods are exactly those of the case.
    m_Mine->RemoveAllFoodsEntity();
    rival->RemoveAllFoodsEntity();
    GiveFoods(m_World, *m_Mine, c.MyFoods);
    GiveFoods(m_World, *rival, c.RivalFoods);
    ASSERT_EQ(m_Mine->FoodsCount(), c.MyFoods);
    ASSERT_EQ(rival->FoodsCount(), c.RivalFoods);
    m_World.Frame();
    // Rules out a notice left from earlier play, which would make the check after the bump
    // meaningless.
    ASSERT_FALSE(Shown("KillTipsUI/KillTips"));

    Bump(*m_Mine, *rival);
    // The smaller stack loses: 0 against 3 knocks the local player over, 3 against 0 the rival.
    // The state changes inside the trigger calls, before a frame runs.
    ASSERT_EQ(m_Mine->IsInState(PlayerState::PlayerBeAttrack), c.MineKnocked);
    m_World.Frame();
    ASSERT_TRUE(Shown("KillTipsUI/KillTips"));
    const PlayerEntity& knocked = c.MineKnocked ? static_cast<PlayerEntity&>(*m_Mine) : *rival;
    EXPECT_EQ(Node("KillTipsUI/KillTips/PlayerName").GetComponent<platform::Text>()->GetText(), knocked.Data->Name());
    const std::string expected =
        c.MineKnocked ? GameEntry::Localization->GetString("Knock.YouWereKnockedOver", rival->Data->Name())
                      : GameEntry::Localization->GetString("Knock.KnockedOverByYou");
    EXPECT_EQ(Node("KillTipsUI/KillTips/KillInfo").GetComponent<platform::Text>()->GetText(), expected);
    // Knocking a rival over shows the notice without flash or shake; those belong to the local
    // player's own fall. The flash is read first, because CameraStray lets 30 frames pass.
    EXPECT_EQ(Shown("HitFlash"), c.MineKnocked);
    EXPECT_EQ(CameraStray() > 0.01f, c.MineKnocked);
}

INSTANTIATE_TEST_SUITE_P(Cases, KnockNoticeTest,
                         ::testing::Values(KnockCase{"TheRivalsBiggerStackKnocksMeOver", 0, 3, true},
                                           KnockCase{"MyBiggerStackKnocksTheRivalOver", 3, 0, false}),
                         [](const ::testing::TestParamInfo<KnockCase>& info) { return info.param.Name; });

TEST_F(HitFeedbackMatchTest, KnocksBetweenRivalsAreNotAnnouncedAndReducedMotionKeepsAKnockStill) {
    ASSERT_GE(m_Rivals.size(), 2u);
    AIPlayerEntity* a = m_Rivals[0];
    AIPlayerEntity* b = m_Rivals[1];
    a->RemoveAllFoodsEntity();
    b->RemoveAllFoodsEntity();
    // Two foods against none, so b is the one that falls.
    GiveFoods(m_World, *a, 2);
    Bump(*a, *b);
    ASSERT_TRUE(b->IsInState(PlayerState::PlayerBeAttrack));
    m_World.Frame();
    EXPECT_FALSE(Shown("KillTipsUI/KillTips"));

    GameEntry::HUD->SetReducedMotion(true);
    m_World.Frame();
    // With its foods gone, the local player has the smaller stack and must lose this bump.
    m_Mine->RemoveAllFoodsEntity();
    GiveFoods(m_World, *a, 2);
    Bump(*m_Mine, *a);
    ASSERT_TRUE(m_Mine->IsInState(PlayerState::PlayerBeAttrack));
    m_World.Frame();
    // Reduced motion keeps the flash, at its lower strength, while the camera stays exactly on its
    // rig.
    EXPECT_TRUE(Shown("HitFlash"));
    EXPECT_LE(FlashAlpha(), HitFeedbackUI::ReducedFlashAlpha);
    EXPECT_FLOAT_EQ(CameraStray(), 0.0f);
}

}  // namespace
}  // namespace arena::testing
