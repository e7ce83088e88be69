#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "actors/players/MyPlayerEntity.h"
#include "actors/players/PlayerServices.h"
#include "core/camera/Camerafollow.h"
#include "entry/GameEntry.h"
#include "platform/app/BaseComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualJoystick.h"
#include "support/TestWorld.h"
#include "ui/frontend/ComfortForm.h"
#include "ui/frontend/HandedMirror.h"
#include "ui/match/HUDComponent.h"
#include "ui/match/MatchJoystick.h"
#include "user/ComfortComponent.h"

namespace arena::testing {
namespace {

constexpr int kLevel = 1;
constexpr int kFinger = 3;

class ComfortMatchTest : public ::testing::Test {
protected:
    bool Start(const nlohmann::json& comfort = nullptr) {
        if (comfort.is_null()) {
            return m_World.StartLevel(kLevel);
        }
        return m_World.StartLevel(kLevel, [comfort](platform::SettingsStore& store) {
            store.SetJson(ComfortComponent::SettingKey, comfort);
        });
    }

    MatchJoystick& Joystick() { return *GameEntry::HUD->Joystick(); }
    platform::VirtualJoystick& Stick() { return *Joystick().Stick(); }
    glm::vec2 Screen() const { return GameEntry::UI->ScreenSize(); }
    glm::vec2 HomeCentre() { return Joystick().Home()->WorldRect().Center(); }
    // Screen pixels per reference pixel.
    float Scale() { return Joystick().Home()->WorldRect().Size().x / MatchJoystick::HomeSize; }
    float Range() { return Stick().HandleRange * Scale(); }

    glm::vec2 CentreOf(const char* name) {
        platform::GameObject* object = m_World.FindUI(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetComponent<platform::RectTransform>()->WorldRect().Center() : glm::vec2(0.0f);
    }

    glm::vec3 PlayerAt() { return m_World.FirstShown<MyPlayerEntity>()->CachedTransform().Position(); }

    // Presses at `at`, drags by `ranges` of the stick's reach in a few steps and holds it there for a second;
    // how far the player walked meanwhile.
    float Walked(glm::vec2 at, glm::vec2 ranges) {
        platform::PointerRouter& router = GameEntry::UI->Router();
        const glm::vec3 start = PlayerAt();
        router.PointerDown(kFinger, at);
        m_World.Frame();
        for (int step = 1; step <= 4; ++step) {
            router.PointerMove(kFinger, at + ranges * Range() * (step / 4.0f));
            m_World.Frame();
        }
        m_World.Run(1.0);
        const glm::vec3 end = PlayerAt();
        router.PointerUp(kFinger, at + ranges * Range());
        m_World.Frame();
        return glm::length(glm::vec2(end.x - start.x, end.z - start.z));
    }

    TestWorld m_World;
};

// Left-handed, the stick's home and the corner pieces of the match form swap sides; undone, they come back.
TEST_F(ComfortMatchTest, LeftHandedMirrorsTheStickAndTheCornerPieces) {
    ASSERT_TRUE(Start());
    const float width = Screen().x;
    const char* corners[] = {"BackHomeBtn", "RankUI"};
    std::vector<glm::vec2> right;
    for (const char* name : corners) {
        right.push_back(CentreOf(name));
    }
    const glm::vec2 rightHome = HomeCentre();
    EXPECT_GT(rightHome.x, width * 0.5f);
    EXPECT_LT(right[0].x, width * 0.5f);

    ComfortSettings settings = GameEntry::Comfort->Get();
    settings.LeftHanded = true;
    GameEntry::Comfort->Set(settings);
    m_World.Frame();
    EXPECT_NEAR(HomeCentre().x, width - rightHome.x, 1.0f);
    EXPECT_NEAR(HomeCentre().y, rightHome.y, 1e-3f);
    for (std::size_t i = 0; i < std::size(corners); ++i) {
        SCOPED_TRACE(corners[i]);
        EXPECT_NEAR(CentreOf(corners[i]).x, width - right[i].x, 1.0f);
        EXPECT_NEAR(CentreOf(corners[i]).y, right[i].y, 1e-3f);
    }

    settings.LeftHanded = false;
    GameEntry::Comfort->Set(settings);
    m_World.Frame();
    EXPECT_NEAR(HomeCentre().x, rightHome.x, 1e-3f);
    EXPECT_NEAR(CentreOf("BackHomeBtn").x, right[0].x, 1e-3f);
}

// A saved left-handed choice lays the match out mirrored from its first frame.
TEST_F(ComfortMatchTest, ASavedLeftHandedChoiceStartsMirrored) {
    ASSERT_TRUE(Start({{"leftHanded", true}}));
    EXPECT_LT(HomeCentre().x, Screen().x * 0.5f);
    EXPECT_GT(CentreOf("BackHomeBtn").x, Screen().x * 0.5f);
    EXPECT_TRUE(m_World.FindUI("BackHomeBtn")->GetComponent<HandedMirror>()->Mirrored());
}

// Inside the dead zone the stick reads centred and the player stands; beyond it the player walks.
TEST_F(ComfortMatchTest, TheDeadZoneStopsASmallDrag) {
    struct Case {
        float DeadZone;
        float Drag;  // share of the stick's reach
        bool Walks;
    };
    const std::vector<Case> cases = {
        {0.3f, 0.2f, false}, {0.0f, 0.2f, true}, {0.3f, 0.5f, true}, {0.5f, 0.45f, false}, {0.5f, 0.9f, true}};
    ASSERT_TRUE(Start());
    const glm::vec2 at = Screen() * 0.5f;
    ASSERT_EQ(GameEntry::UI->Router().Raycast(at), &Joystick().GetGameObject()) << "the stick takes the press";
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dead zone " << c.DeadZone << ", drag " << c.Drag);
        ComfortSettings settings = GameEntry::Comfort->Get();
        settings.DeadZone = c.DeadZone;
        GameEntry::Comfort->Set(settings);
        const float walked = Walked(at, glm::vec2(c.Drag, 0.0f));
        if (c.Walks) {
            EXPECT_GT(walked, 0.5f);
        } else {
            EXPECT_LT(walked, 0.01f);
        }
    }
}

// Fixed, the stick is drawn at its home, takes only presses on it and steers from the home's centre wherever the
// finger lands on it; floating, it centres on the press anywhere.
TEST_F(ComfortMatchTest, AFixedStickKeepsItsHome) {
    ASSERT_TRUE(Start({{"stick", "fixed"}}));
    ASSERT_NE(m_World.FindUI("StickHome"), nullptr) << "a fixed stick is drawn";
    const glm::vec2 home = HomeCentre();
    const glm::vec2 offHome = home + glm::vec2(0.3f, 0.2f) * Range();
    platform::PointerRouter& router = GameEntry::UI->Router();

    router.PointerDown(kFinger, offHome);
    m_World.Frame();
    ASSERT_TRUE(Stick().IsPressed());
    EXPECT_NEAR(Stick().Center().x, home.x, 1e-3f);
    EXPECT_NEAR(Stick().Center().y, home.y, 1e-3f);
    EXPECT_NEAR(Stick().Direction().x, 0.3f, 0.01f) << "steers from the home at once";
    router.PointerMove(kFinger, home + glm::vec2(-2.0f, 0.0f) * Range());
    m_World.Frame();
    EXPECT_NEAR(Stick().Center().x, home.x, 1e-3f);
    EXPECT_NEAR(Stick().Direction().x, -1.0f, 0.01f);
    EXPECT_NEAR(HomeCentre().x, home.x, 1e-3f) << "the drawn home stays";
    router.PointerUp(kFinger, home);
    m_World.Frame();
    EXPECT_FALSE(Stick().IsPressed());

    // A press far from the home is not the stick's.
    router.PointerDown(kFinger, Screen() * 0.5f);
    m_World.Frame();
    EXPECT_FALSE(Stick().IsPressed());
    router.PointerUp(kFinger, Screen() * 0.5f);
    m_World.Frame();
    EXPECT_LT(Walked(Screen() * 0.5f, glm::vec2(1.0f, 0.0f)), 0.01f);
    EXPECT_GT(Walked(home, glm::vec2(1.0f, 0.0f)), 0.5f);

    // Back to floating: the drawn home goes and a press anywhere centres the stick.
    ComfortSettings settings = GameEntry::Comfort->Get();
    settings.Stick = StickMode::Floating;
    GameEntry::Comfort->Set(settings);
    EXPECT_EQ(m_World.FindUI("StickHome"), nullptr);
    const glm::vec2 anywhere = Screen() * glm::vec2(0.4f, 0.6f);
    router.PointerDown(kFinger, anywhere);
    m_World.Frame();
    ASSERT_TRUE(Stick().IsPressed());
    EXPECT_NEAR(Stick().Center().x, anywhere.x, 1e-3f);
    EXPECT_NEAR(Stick().Center().y, anywhere.y, 1e-3f);
    router.PointerUp(kFinger, anywhere);
    m_World.Frame();
}

// Switching to fixed while a finger holds the floating stick lets it go, so the player is not left walking.
TEST_F(ComfortMatchTest, ChangingTheModeWhileHeldLetsGo) {
    ASSERT_TRUE(Start());
    platform::PointerRouter& router = GameEntry::UI->Router();
    const glm::vec2 at = Screen() * 0.5f;
    router.PointerDown(kFinger, at);
    router.PointerMove(kFinger, at + glm::vec2(Range(), 0.0f));
    m_World.Frame();
    ASSERT_TRUE(Stick().IsPressed());
    ComfortSettings settings = GameEntry::Comfort->Get();
    settings.Stick = StickMode::Fixed;
    GameEntry::Comfort->Set(settings);
    EXPECT_FALSE(Stick().IsPressed());
    const glm::vec3 before = PlayerAt();
    m_World.Run(1.0);
    const glm::vec3 after = PlayerAt();
    EXPECT_LT(glm::length(after - before), 0.01f);
    router.PointerUp(kFinger, at);
    m_World.Frame();
}

// With reduced motion the camera's shake on a hit keeps its length but moves the view far less.
TEST_F(ComfortMatchTest, ReducedMotionDampsTheCameraShake) {
    ASSERT_TRUE(Start());
    Camerafollow* rig = PlayerServices::Follower();
    ASSERT_NE(rig, nullptr);
    platform::Transform* camera = rig->CameraTransform();
    ASSERT_NE(camera, nullptr);
    const auto widestSwing = [&] {
        rig->DoCameraShake(0.3f, 0.5f);
        float widest = 0.0f;
        for (int frame = 0; frame < 30; ++frame) {
            m_World.Frame();
            widest = std::max(widest, glm::length(camera->LocalPosition()));
        }
        EXPECT_LT(glm::length(camera->LocalPosition()), 1e-4f) << "the camera comes back";
        return widest;
    };
    const float full = widestSwing();
    ASSERT_GT(full, 0.05f);
    ComfortSettings settings = GameEntry::Comfort->Get();
    settings.ReducedMotion = true;
    GameEntry::Comfort->Set(settings);
    const float reduced = widestSwing();
    EXPECT_GT(reduced, 0.0f);
    EXPECT_LE(reduced, full * Camerafollow::ReducedShakeShare * 1.5f);
}

// The page opened over a paused match (as the pause panel opens it) answers and lays the match out at once.
TEST_F(ComfortMatchTest, ThePageWorksOverAPausedMatch) {
    ASSERT_TRUE(Start());
    GameEntry::Base->PauseGame();
    ASSERT_TRUE(ComfortForm::Open(*GameEntry::UI).has_value());
    ASSERT_TRUE(
        m_World.RunUntil([&] { return m_World.FindUI(ComfortForm::AssetName) != nullptr; }, "the page opens", 5.0));
    // Past the page's fade-in, in frames: paused, no game time passes.
    for (int frame = 0; frame < 30; ++frame) {
        m_World.Frame();
    }
    const float width = Screen().x;
    const float rightHome = HomeCentre().x;
    ASSERT_TRUE(m_World.PressButton("LeftHanded"));
    EXPECT_TRUE(GameEntry::Comfort->Get().LeftHanded);
    EXPECT_NEAR(HomeCentre().x, width - rightHome, 1.0f);
    ASSERT_TRUE(m_World.PressButton("CloseBtn"));
    EXPECT_TRUE(
        m_World.RunUntil([&] { return m_World.FindUI(ComfortForm::AssetName) == nullptr; }, "the page closes", 5.0));
    GameEntry::Base->ResumeGame();
}

}  // namespace
}  // namespace arena::testing
