/*
 * Checks how HUD items follow world points, hide, return to their pool and are retired, using a
 * hand-built scene, camera and UI instead of a whole match. The fixture publishes its objects
 * through GameEntry, and a test then shows an item, changes its target or its data and calls
 * RefreshHUD itself, since no frame loop runs here. Hiding takes two steps: HideHUD leaves the
 * item in the active list, and the following RefreshHUD takes it out so that it can be reused.
 * Unless a test makes its own target, items are attached to the shared tower Transform.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/entity/EntityLogic.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIManager.h"
#include "ui/match/GoldItem.h"
#include "ui/match/HPBarItem.h"
#include "ui/match/HUDComponent.h"
#include "ui/match/HUDItemManager.h"
#include "ui/match/PlayerTipsItem.h"

namespace {

using namespace arena;

// A UI of 1080 x 1920 pixels and a camera of the same size at z = -10 looking along +z.
class HUDComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = std::make_unique<platform::UIManager>(loader);
        ui->SetScreenSize(glm::vec2(1080.0f, 1920.0f));
        platform::Scene& scene = scenes.AddLoadedScene(std::make_unique<platform::Scene>("Level"));
        platform::GameObject& eye = scene.CreateGameObject("Main Camera");
        // HUDComponent::Create gets the UI but no camera, so this tag is what marks the object as
        // the main camera.
        eye.SetTag(platform::Camera::MainCameraTag);
        eye.GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, -10.0f));
        camera = &eye.AddComponent<platform::Camera>();
        camera->PixelSize = glm::vec2(1080.0f, 1920.0f);
        tower = &scene.CreateGameObject("Tower").GetTransform();
        // GameEntry receives raw pointers to fixture members. They are in place before the HUD is
        // created, and TearDown clears them before the members are destroyed.
        GameEntry::Scene = &scenes;
        GameEntry::UI = ui.get();
        GameEntry::Tween = &tweens;
        GameEntry::DataTable = &tables;
        // Items ask the entity manager whether their target is an entity's.
        GameEntry::Entity = &noEntities;
        hud = &HUDComponent::Create(*ui);
        GameEntry::HUD = hud;
        GameEntry::PlayerHud = hud;
    }
    void TearDown() override {
        // The UI goes first, taking the HUD with it, while GameEntry still points at the live
        // scenes, tweens and tables. If a test has already reset the UI, this does nothing.
        ui.reset();
        GameEntry::Reset();
        SingletonRegistry::ResetAll();
    }

    // The tests compare this directly with Camera::WorldToScreenPoint, so they rely on canvas
    // world units being screen pixels.
    glm::vec2 ScreenCentre(const HUDItem& item) const { return item.Rect()->WorldRect().Center(); }

    platform::AssetLoader loader{platform::AssetRoot(ARENA_SOURCE_DIR "/assets")};
    // Holds no entities, so the tower counts as a plain Transform when an item asks about its
    // target.
    platform::EntityManager noEntities;
    platform::SceneManager scenes;
    platform::TweenManager tweens;
    platform::DataTableManager tables;
    // Declared after the loader it uses, so it is destroyed before it. The three raw pointers
    // below own nothing: camera and tower belong to the scene, hud to this UI.
    std::unique_ptr<platform::UIManager> ui;
    platform::Camera* camera = nullptr;
    platform::Transform* tower = nullptr;
    HUDComponent* hud = nullptr;
};

// SetUp stores the HUD in both pointers, and destroying the UI must clear both, or an actor
// looking up the HUD would reach a dead object.
TEST_F(HUDComponentTest, LetsGoOfWhereTheActorsLookWhenDestroyed) {
    ui.reset();
    EXPECT_EQ(GameEntry::HUD, nullptr);
    EXPECT_EQ(GameEntry::PlayerHud, nullptr);
}

TEST_F(HUDComponentTest, ABarFollowsItsPointOnTheScreenEveryRefresh) {
    struct Case {
        glm::vec3 world;
    };
    // The first point lies on the camera's axis, so it is expected at the middle of the screen,
    // (540, 960). The others test off-centre points at larger depths, 15 and 30 units from the
    // camera.
    for (const Case& c : {Case{{0.0f, 0.0f, 0.0f}}, Case{{2.0f, 3.0f, 5.0f}}, Case{{-4.0f, -1.0f, 20.0f}}}) {
        tower->SetPosition(c.world);
        HUDItem* item = hud->ShowHUD(tower, HUDGroupType::Hpbar);
        ASSERT_NE(item, nullptr);
        // This is checked before a refresh, so ShowHUD itself has to place the bar.
        const glm::vec3 expected = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(ScreenCentre(*item).x, expected.x, 1.0f);
        EXPECT_NEAR(ScreenCentre(*item).y, expected.y, 1.0f);
        // The point moves; the bar follows on the next refresh.
        tower->SetPosition(c.world + glm::vec3(1.0f, 1.0f, 0.0f));
        hud->RefreshHUD();
        const glm::vec3 moved = camera->WorldToScreenPoint(tower->Position());
        EXPECT_NEAR(ScreenCentre(*item).x, moved.x, 1.0f);
        EXPECT_NEAR(ScreenCentre(*item).y, moved.y, 1.0f);
        // Hiding and refreshing retires the bar, so the next case starts without an active one.
        item->HideHUD();
        hud->RefreshHUD();
    }
}

TEST_F(HUDComponentTest, APointBehindTheCameraIsNotShown) {
    // The camera is at z = -10 and looks along +z, so this point is 10 units behind it.
    tower->SetPosition(glm::vec3(0.0f, 0.0f, -20.0f));
    HUDItem* item = hud->ShowHUD(tower, HUDGroupType::Gold);
    ASSERT_NE(item, nullptr);
    // The item is returned and stays in use with its alpha at 0, which lets a later refresh bring
    // it back once its target is in front of the camera.
    EXPECT_FLOAT_EQ(item->GetGameObject().GetComponent<platform::CanvasGroup>()->Alpha, 0.0f);
    tower->SetPosition(glm::vec3(0.0f, 0.0f, 5.0f));
    hud->RefreshHUD();
    EXPECT_FLOAT_EQ(item->GetGameObject().GetComponent<platform::CanvasGroup>()->Alpha, 1.0f);
}

TEST_F(HUDComponentTest, AHiddenItemStaysForTheFrameAndIsReusedAfterTheNextRefresh) {
    // The group's manager is read directly, because its active list and creation count show the
    // pooling that ShowHUD hides.
    HUDItemManager& bars = hud->GetGroup(HUDGroupType::Hpbar)->m_Manager;
    HUDItem* first = hud->ShowHUD(tower, HUDGroupType::Hpbar);
    first->HideHUD();
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(bars.ActiveItems().size(), 1u);
    hud->RefreshHUD();
    EXPECT_TRUE(bars.ActiveItems().empty());
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    // The same pointer and a creation count of 1 together prove that the bar was reused and not
    // rebuilt.
    EXPECT_EQ(hud->ShowHUD(tower, HUDGroupType::Hpbar), first);
    EXPECT_EQ(bars.CreatedCount(), 1);
}

// Adds nothing to EntityLogic; it gives the entity manager a concrete type to register.
class PlainLogic : public platform::EntityLogic {};

TEST_F(HUDComponentTest, AnItemOfAnEntityThatHidIsRetiredBeforeItsInstanceIsFreed) {
    // Takes the place of the fixture's empty manager for this test. It is a local, so
    // GameEntry::Entity has to be cleared before the test returns.
    platform::EntityManager entities;
    // Builds a bare child object named after the asset, so no asset has to be loaded.
    entities.SetInstantiator([](const std::string& asset, platform::Transform& parent, std::string&) {
        return &parent.GetGameObject().CreateChild(asset);
    });
    entities.LogicRegistry().Register<PlainLogic>("PlainLogic");
    entities.AddEntityGroup("Player", 4);
    GameEntry::Entity = &entities;
    ASSERT_TRUE(entities.ShowEntity(-1, "PlainLogic", "Rival", "Player", 0, {}));
    // The entity is looked up after an update has processed the request to show it.
    entities.Update(0.02f, 0.02f);
    platform::Transform& rival = entities.GetEntity(-1)->Handle()->GetTransform();

    HUDItemManager& bars = hud->GetGroup(HUDGroupType::Hpbar)->m_Manager;
    HUDItemManager& arrows = hud->GetGroup(HUDGroupType::PlayerTips)->m_Manager;
    ASSERT_NE(hud->ShowHUD(&rival, HUDGroupType::Hpbar), nullptr);
    // The tower plays the local player here, and the rival is the arrow's target.
    hud->ShowPlayerTips(&rival)->SetMyPlayer(tower, 1);
    hud->RefreshHUD();
    EXPECT_EQ(bars.ActiveItems().size(), 1u);
    EXPECT_EQ(arrows.ActiveItems().size(), 1u);

    // Nobody hides the bar or the arrow: the entity going is enough.
    entities.HideEntity(-1);
    entities.Update(0.02f, 0.02f);
    entities.ReleaseIdleInstances();
    // One instance is reported freed, so from here on the rival reference must not be used. The
    // refresh below has to retire both items without reading their old target.
    EXPECT_EQ(entities.ReleaseIdleInstances(), 1);
    hud->RefreshHUD();
    EXPECT_TRUE(bars.ActiveItems().empty());
    EXPECT_TRUE(arrows.ActiveItems().empty());
    entities.Shutdown();
    GameEntry::Entity = nullptr;
}

TEST_F(HUDComponentTest, MoreItemsThanThePoolHoldsAreStillMade) {
    HUDItemManager& bars = hud->GetGroup(HUDGroupType::Hpbar)->m_Manager;
    // The 20 bars share one target, so showing an item for a target that already has one makes
    // another.
    std::vector<HUDItem*> items;
    for (int i = 0; i < 20; ++i) {
        items.push_back(hud->ShowHUD(tower, HUDGroupType::Hpbar));
        ASSERT_NE(items.back(), nullptr);
    }
    EXPECT_EQ(bars.CreatedCount(), 20);
    for (HUDItem* item : items) {
        item->HideHUD();
    }
    hud->RefreshHUD();
    // The pool keeps 16 of the 20 retired bars; the other 4 do not enter it.
    EXPECT_EQ(bars.PooledCount(), 16u);
}

TEST_F(HUDComponentTest, TowerBarTakesItsCampsSpritesButAPublicSiteKeepsThem) {
    auto* bar = dynamic_cast<HPBarItem*>(hud->ShowHUD(tower, HUDGroupType::Hpbar));
    ASSERT_NE(bar, nullptr);
    bar->SetCamp(CampType::Camp3);
    EXPECT_EQ(bar->LevelProgress->SpriteName(), "Tower/progress3");
    EXPECT_EQ(bar->TowerColor->SpriteName(), "Tower/T3");
    // Public changes no sprite, so the bar still shows the one set for Camp3.
    bar->SetCamp(CampType::Public);
    EXPECT_EQ(bar->LevelProgress->SpriteName(), "Tower/progress3");
    bar->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(bar->LevelProgress->FillAmount, 0.25f);
    // Progress is clamped: 3.0 fills the bar to 1.0.
    bar->SetProgress(3.0f);
    EXPECT_FLOAT_EQ(bar->LevelProgress->FillAmount, 1.0f);
}

TEST_F(HUDComponentTest, HeadBarEasesTowardsHealthAndJumpsWhenFull) {
    auto* gold = dynamic_cast<GoldItem*>(hud->ShowGoldItem(tower));
    ASSERT_NE(gold, nullptr);
    gold->RefreshUIData(0, 5, 10);
    // The target value changes at once, 5 / 10 = 0.5, while the visible fill needs refreshes to
    // reach it: after one it is still at 0.95.
    EXPECT_FLOAT_EQ(gold->ProgressValue(), 0.5f);
    hud->RefreshHUD();
    EXPECT_NEAR(gold->LevelProgressImage()->FillAmount, 0.95f, 1e-5f);
    // Full health skips the easing, so the fill is 1 without a refresh in between.
    gold->RefreshUIData(0, 10, 10);
    EXPECT_FLOAT_EQ(gold->LevelProgressImage()->FillAmount, 1.0f);
    gold->RefreshUIData(0, 0, 0);  // a profile without health
    // A maximum of zero has to give 0 and not the NaN that 0 / 0 would produce.
    EXPECT_FLOAT_EQ(gold->ProgressValue(), 0.0f);
    gold->RefreshImageWhitCamp(CampType::Camp2);
    EXPECT_EQ(gold->LevelProgressImage()->SpriteName(), "HUD/LevelPro2");
}

TEST_F(HUDComponentTest, RivalArrowSitsOnTheLineFromTheLocalPlayerTowardsTheRival) {
    platform::GameObject& mine = scenes.GetLoadedScenes().front()->CreateGameObject("Mine");
    mine.GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 0.0f));
    tower->SetPosition(glm::vec3(30.0f, 0.0f, 0.0f));  // the rival, far to the right
    auto* tips = dynamic_cast<PlayerTipsItem*>(hud->ShowPlayerTips(tower));
    ASSERT_NE(tips, nullptr);
    tips->SetMyPlayer(&mine.GetTransform(), 4);
    hud->RefreshHUD();
    const glm::vec3 me = camera->WorldToScreenPoint(glm::vec3(0.0f));
    const glm::vec2 at = ScreenCentre(*tips);
    // Towards the rival (to the right), _range reference pixels from the local player, the same height.
    EXPECT_GT(at.x, me.x + 100.0f);
    EXPECT_NEAR(at.y, me.y, 1.0f);
    // Turned by the signed angle from (0, -1) to the direction from the rival to the local player: -90 degrees.
    EXPECT_NEAR(tips->RotationNode->LocalEulerAngles().z, 270.0f, 0.5f);
}

// The next match reuses the pooled arrow after the last match's players were freed (a use-after-free before).
TEST_F(HUDComponentTest, AReusedRivalArrowForgetsTheLocalPlayerOfTheLastMatch) {
    platform::GameObject* oldMine = &scenes.GetLoadedScenes().front()->CreateGameObject("OldMine");
    auto* tips = dynamic_cast<PlayerTipsItem*>(hud->ShowPlayerTips(tower));
    ASSERT_NE(tips, nullptr);
    tips->SetMyPlayer(&oldMine->GetTransform(), 4);
    // The arrow goes back to its pool before its local player is destroyed, so a pointer it kept
    // would now dangle.
    tips->HideHUD();
    hud->RefreshHUD();
    platform::GameObject::DestroyImmediate(oldMine);

    auto* again = dynamic_cast<PlayerTipsItem*>(hud->ShowPlayerTips(tower));
    // Without getting the same arrow back, the test would not exercise the stale pointer at all.
    ASSERT_EQ(again, tips);
    hud->RefreshHUD();  // no local player yet: the arrow waits instead of reading the freed one
    platform::GameObject& mine = scenes.GetLoadedScenes().front()->CreateGameObject("Mine");
    tower->SetPosition(glm::vec3(30.0f, 0.0f, 0.0f));
    again->SetMyPlayer(&mine.GetTransform(), 4);
    hud->RefreshHUD();
    EXPECT_GT(ScreenCentre(*again).x, camera->WorldToScreenPoint(glm::vec3(0.0f)).x + 100.0f);
}

TEST_F(HUDComponentTest, AMissingGroupIsWarnedAbout) {
    platform::LogCapture log;
    EXPECT_EQ(hud->ShowHUD(tower, HUDGroupType::None), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "group is empty"));
    // This manager has no instance root, so Init must fail, and ShowHUD must then return null
    // instead of building an item.
    HUDItemManager unusable;
    EXPECT_FALSE(unusable.Init("Hpbar"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "You must set instance root first."));
    EXPECT_EQ(unusable.ShowHUD(tower), nullptr);
}

}  // namespace
