/*
 * Plays an enemy soldier against bullets, a player and build sites, and checks its hit points, its
 * state changes, the bullets it fires and how often it plans a path. Where a test needs sites or a
 * player, they are put in place first; Spawn then brings the soldier in through a produce point,
 * and frames are stepped until the state under test is due. Sites go into the DinoBuildManager
 * singleton, from which the soldier picks its target, and fired bullets are read back from the
 * static list StubBullet::Shown. A stub tower is attached to a site where a bullet's target entity
 * has to be checked.
 */
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "actors/builds/DinoBuildComponent.h"
#include "actors/builds/DinoBuildManager.h"
#include "actors/builds/DinoEntity.h"
#include "actors/common/IBullet.h"
#include "actors/enemies/EnemyFsm.h"
#include "entity/DinoEntityData.h"
#include "entity/EnemyEntityData.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Collider.h"

namespace arena::testing {
namespace {

// A flying bullet's collider as the soldier's trigger sees it.
class TouchBullet : public platform::Component, public IBullet {
public:
    CampType Camp = CampType::Camp1;
    int Power = 3;
    bool Usable = true;
    CampType GetCampType() override { return Camp; }
    void SetCampType(CampType camp) override { Camp = camp; }
    bool CanUse() override { return Usable; }
    int AttrackPower() override { return Power; }
    void ColliderFadeBack() override {}
};

// A tower that only stands there: shown so bullets can aim at it, without the tower's own behaviour.
class StubTower : public DinoEntity {
public:
    // The qualified call goes straight to Entity and passes over DinoEntity's own override. OnShow
    // and OnHide below do the same, so what DinoEntity adds at those points does not run.
    void OnInit(const std::any& userData) override { Entity::OnInit(userData); }
    void OnShow(const std::any& userData) override {
        Entity::OnShow(userData);
        m_Stats = std::make_shared<DinoEntityData>(Id(), 10000);
        m_Stats->AttrackRange = 8.0f;
        m_Stats->ColliderSize = glm::vec3(3.0f);
        // Data gets the bare address, so m_Stats has to hold the stats for as long as the tower is
        // in use. Each show makes new stats and sets both pointers together.
        Data = m_Stats.get();
    }
    void OnHide(bool isShutdown, const std::any& userData) override { Entity::OnHide(isShutdown, userData); }
    void OnUpdate(float, float) override {}

private:
    std::shared_ptr<DinoEntityData> m_Stats;
};

class EnemySoldierTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        // ShowTower asks for its logic by this name, so the registration has to come before the
        // first tower is shown.
        m_Entities.LogicRegistry().Register<StubTower>("StubTower");
        m_Point = &AddPoint("EnemyPoint1", {0, 0, 0});
    }

    // Moves the one shared produce point, so soldiers can start at different places within a test.
    // The update with zero time completes the show without advancing any timer. The result is the
    // last entry of Soldiers(), which is the new soldier even while an older one is still alive.
    EnemyEntity& Spawn(int enemyId, const glm::vec3& position) {
        m_Point->GetTransform().SetPosition(position);
        m_Point->ProduceEnemy(enemyId, 1);
        m_Point->ProduceEnemy();
        m_Entities.Update(0.0f, 0.0f);
        EXPECT_FALSE(Soldiers().empty());
        return *Soldiers().back();
    }

    DinoBuildComponent& AddSite(const glm::vec3& position, CampType camp, int level, int food) {
        platform::GameObject& object = m_Level.CreateGameObject("BuildSite");
        object.GetTransform().SetPosition(position);
        auto& site = object.AddComponent<DinoBuildComponent>();
        site._campType = camp;
        site.CurLevel = level;
        site.CurbuildTotalCount = food;
        // Saved after its camp, level and food are filled in, so the manager meets the site with
        // its final values.
        DinoBuildManager::Instance().SaveDinoComponent(&site);
        return site;
    }

    DinoEntity& ShowTower(DinoBuildComponent& site) {
        auto data = std::make_shared<DefaultEntityData>(EntityExtension::GenerateSerialId(), 10000);
        data->SetPosition(site.GetTransform().Position());
        // std::any remembers the exact type put into it, so the pointer is converted to
        // shared_ptr<EntityData> first. A shared_ptr<DefaultEntityData> inside would not match a
        // cast to the base pointer type.
        EXPECT_TRUE(m_Entities.ShowEntity(data->Id(), "StubTower", "Player", std::string(EntityGroups::Dino), 0,
                                          std::any(std::shared_ptr<EntityData>(data))));
        m_Entities.Update(0.0f, 0.0f);
        auto* tower = dynamic_cast<DinoEntity*>(m_Entities.GetEntity(data->Id())->Logic());
        // Ties the shown tower to its site, which is how a soldier aiming at the site comes to
        // fire at this entity.
        site.SaveRender(tower);
        return *tower;
    }

    // Calls the trigger handler directly, without a physics step. The collider sits on a child
    // while the bullet component sits on its parent, so the soldier has to look upwards from the
    // collider to find the camp and the power.
    void Touch(EnemyEntity& soldier, CampType camp, int power) {
        platform::GameObject& bullet = m_Level.CreateGameObject("Bullet");
        auto& touch = bullet.AddComponent<TouchBullet>();
        touch.Camp = camp;
        touch.Power = power;
        touch.Usable = false;  // the soldier does not ask
        platform::GameObject& shape = bullet.CreateChild("Collider");
        auto& collider = shape.AddComponent<platform::Collider>();
        soldier.OnTriggerEnter(collider);
    }

    EnemyProduceComppnent* m_Point = nullptr;
};

// Enemy 1 starts with 8 hit points: 8 - 3 = 5 after the first touch, still 5 after a bullet of its
// own Camp2.
TEST_F(EnemySoldierTest, BulletsOfOtherCampsCostTheirPower) {
    EnemyEntity& soldier = Spawn(1, {0, 0, 0});
    Touch(soldier, CampType::Camp1, 3);
    EXPECT_EQ(soldier.Data->Hp, 5);
    Touch(soldier, CampType::Camp2, 3);
    EXPECT_EQ(soldier.Data->Hp, 5) << "a soldiers' bullet";
    // DamageReduce takes a signed change, so -2 lowers 5 to 3.
    soldier.DamageReduce(-2, CampType::Camp1);
    EXPECT_EQ(soldier.Data->Hp, 3);
    EXPECT_FALSE(soldier.IsDead());
}

TEST_F(EnemySoldierTest, ShotToExactlyZeroDiesAndIsHiddenTwoSecondsLater) {
    EnemyEntity& soldier = Spawn(1, {0, 0, 0});
    // Kept apart because the soldier reference should not be used once the entity is gone; the
    // later checks go by id.
    const int id = soldier.Id();
    Touch(soldier, CampType::Camp3, 8);
    EXPECT_EQ(soldier.Data->Hp, 0);
    EXPECT_TRUE(soldier.IsDead());
    EXPECT_EQ(soldier.GetAnimator()->CurrentState(), "Ani_Death2");
    // A dead soldier leaves the list at once, while its entity stays for the death clip. That is
    // why a second bullet can still reach it below.
    EXPECT_TRUE(Soldiers().empty());
    Touch(soldier, CampType::Camp3, 8);
    EXPECT_TRUE(soldier.IsDead()) << "hit again, still dead";
    Run(1.9f);
    EXPECT_TRUE(m_Entities.HasEntity(id));
    // The two runs add up to 2.1 s, so the hide is pinned between 1.9 s and 2.1 s after death.
    Run(0.2f);
    EXPECT_FALSE(m_Entities.HasEntity(id));
}

TEST_F(EnemySoldierTest, NearPlayerIsShotByTouchOnlyBullets) {
    struct Case {
        int EnemyId;
        const char* Clip;
        int Power;
        int BulletId;
    };
    for (const Case& c : {Case{1, "Ani_Attack", 2, 3005}, Case{2, "Ani_Shoot", 3, 3004}}) {
        // The list is static and would still hold the bullets of the previous case, so front()
        // below would return the wrong one.
        StubBullet::Shown.clear();
        Entity& player = ShowPlayer({1, 0, 1});
        EnemyEntity& soldier = Spawn(c.EnemyId, {0, 0, 0});
        Frame();
        ASSERT_EQ(soldier.CurrentState(), EnemyState::EnemyAttrack) << c.EnemyId;
        // AttrackSpeed is used as the seconds between shots; a tenth more makes sure the first
        // shot has been fired.
        Run(soldier.Data->AttrackSpeed + 0.1f);
        ASSERT_GE(soldier.AttrackCount(), 1) << c.EnemyId;
        EXPECT_EQ(soldier.GetAnimator()->CurrentState(), c.Clip);
        ASSERT_FALSE(StubBullet::Shown.empty());
        const auto& bullet = StubBullet::Shown.front();
        ASSERT_NE(bullet, nullptr);
        EXPECT_EQ(bullet->TargetEntity.Id(), player.Id());
        EXPECT_EQ(bullet->Power, c.Power);
        EXPECT_EQ(bullet->CampType, CampType::Camp2);
        EXPECT_FALSE(bullet->ForeceDamage);
        EXPECT_EQ(bullet->TargetPosOffset, glm::vec3(0.0f));
        // Both have to be gone before the next case, or its soldier could meet the old player. The
        // update carries the hides through.
        soldier.HideSelf();
        player.HideSelf();
        m_Entities.Update(0.0f, 0.0f);
    }
}

TEST_F(EnemySoldierTest, PlayerWalkingAwaySendsTheSoldierBackToSearching) {
    Entity& player = ShowPlayer({1, 0, 0});
    EnemyEntity& soldier = Spawn(1, {0, 0, 0});
    Frame();
    ASSERT_EQ(soldier.CurrentState(), EnemyState::EnemyAttrack);
    // The player jumps from 1 m to 20 m away. After one attack interval the soldier must have
    // given this target up.
    player.CachedTransform().SetPosition({20, 0, 0});
    Run(soldier.Data->AttrackSpeed + 0.1f);
    EXPECT_EQ(soldier.CurrentState(), EnemyState::EnemySerch);
}

TEST_F(EnemySoldierTest, GoesForTheStrongestRivalTowerAndShootsItWithForcedDamage) {
    // Registered fullest first, as the build manager's re-sort keeps them.
    DinoBuildComponent& strong = AddSite({8, 0, 12}, CampType::Camp1, 3, 9);
    // Both rival sites lie sqrt(64 + 144) = 14.4 m from the soldier, so distance cannot decide
    // between them. The Camp2 and Public sites are nearer, at 5 m and 6 m, and must still be
    // passed over.
    DinoBuildComponent& weak = AddSite({-8, 0, 12}, CampType::Camp1, 1, 3);
    AddSite({0, 0, 5}, CampType::Camp2, 6, 30);  // its own camp
    AddSite({0, 0, 6}, CampType::Public, 0, 0);
    DinoEntity& tower = ShowTower(strong);
    (void)weak;
    EnemyEntity& soldier = Spawn(1, {0, 0, 0});
    // At 3 m/s the soldier could cover 24 m in this time, enough for the 14.4 m walk and some
    // shots.
    Run(8.0f);
    ASSERT_EQ(soldier.CurrentState(), EnemyState::EnemyAttrackBuild);
    EXPECT_LT(glm::distance(soldier.Position(), strong.GetTransform().Position()), 6.0f);
    ASSERT_FALSE(StubBullet::Shown.empty());
    const auto& bullet = StubBullet::Shown.back();
    EXPECT_EQ(bullet->TargetEntity.Id(), tower.Id());
    EXPECT_TRUE(bullet->ForeceDamage);
    EXPECT_EQ(bullet->Damage.Id(), tower.Id());
    EXPECT_EQ(bullet->Power, 2);
    EXPECT_EQ(bullet->CampType, CampType::Camp2);
}

TEST_F(EnemySoldierTest, TurnsToThePlayerOnlyWhenItsTowerIsOutOfReach) {
    AddSite({0, 0, 2}, CampType::Camp1, 2, 5);
    ShowPlayer({1.5f, 0, 0});
    EnemyEntity& soldier = Spawn(1, {0, 0, 0});
    bool turned = false;
    for (int i = 0; i < 180; ++i) {
        Frame();
        // Remembers a change to the player even if it lasts a single frame; looking at the final
        // state alone would miss it. The player is nearer here, at 1.5 m against 2 m for the site.
        turned = turned || soldier.CurrentState() == EnemyState::EnemyAttrack;
    }
    EXPECT_FALSE(turned) << "tower within reach";
    EXPECT_EQ(soldier.CurrentState(), EnemyState::EnemyAttrackBuild);

    // Takes the player far from the site, next to where the second soldier appears, so that this
    // soldier has just the player within reach.
    m_Players.Local->CachedTransform().SetPosition({1.5f, 0, 40});
    EnemyEntity& other = Spawn(1, {0, 0, 40});
    Frame();
    EXPECT_EQ(other.CurrentState(), EnemyState::EnemyAttrack) << "tower 40 away";
}

TEST_F(EnemySoldierTest, FallenTowerMakesWayForTheNextBuiltSiteThenSearching) {
    DinoBuildComponent& first = AddSite({0, 0, 2}, CampType::Camp1, 2, 5);
    DinoBuildComponent& second = AddSite({3, 0, 2}, CampType::Camp1, 1, 2);
    EnemyEntity& soldier = Spawn(1, {0, 0, 0});
    Run(3.0f);
    ASSERT_EQ(soldier.CurrentState(), EnemyState::EnemyAttrackBuild);
    // Level 0 with no food is how a fallen site looks to the soldier. No tower entity is shown in
    // this test, so the attack state rests on the site's own values.
    first.CurLevel = 0;
    first.CurbuildTotalCount = 0;
    Run(soldier.Data->AttrackSpeed + 0.1f);
    EXPECT_EQ(soldier.CurrentState(), EnemyState::EnemyAttrackBuild) << "the near search found the second site";
    const int shots = soldier.AttrackCount();
    second.CurLevel = 0;
    second.CurbuildTotalCount = 0;
    Run(soldier.Data->AttrackSpeed + 0.1f);
    // The soldier still gets a shot counted in the interval in which its last site fell. The
    // change to searching is checked one frame later.
    EXPECT_GT(soldier.AttrackCount(), shots);
    Frame();
    EXPECT_EQ(soldier.CurrentState(), EnemyState::EnemySerch);
}

TEST_F(EnemySoldierTest, ChasingAWalkingPlayerPlansOnABudgetAndStillCatchesUp) {
    Entity& player = ShowPlayer({0, 0, 30});
    EnemyEntity& soldier = Spawn(1, {0, 0, 0});
    Frame();
    ASSERT_EQ(soldier.CurrentState(), EnemyState::EnemySerch);
    // The player walks sideways at 1.5 m/s; the soldier runs at 3 m/s.
    int frames = 0;
    // Heading straight at the player all the way, the chase takes about 30 * 3 / (9 - 2.25) = 13.3
    // s. The limit of 1200 frames, or 20 s, leaves room and ends the loop if the soldier never
    // arrives.
    while (soldier.CurrentState() == EnemyState::EnemySerch && frames < 20 * 60) {
        glm::vec3 at = player.CachedTransform().Position();
        at.x += 1.5f * Dt;
        player.CachedTransform().SetPosition(at);
        Frame();
        ++frames;
    }
    EXPECT_EQ(soldier.CurrentState(), EnemyState::EnemyAttrack) << "caught up within 20 s";
    // One plan for each full interval of the chase. The two extra allow for the first plan, which
    // waits for nothing, and for the fraction lost in the cast.
    const int budget = static_cast<int>(frames * Dt / EnemyEntity::ReplanInterval) + 2;
    EXPECT_LE(soldier.PathPlanCount(), budget) << "over " << frames << " frames";
    EXPECT_GE(soldier.PathPlanCount(), 2) << "the path followed the player";
}

TEST_F(EnemySoldierTest, GoalMovesReplanByDistanceAndBudget) {
    struct Case {
        const char* What;
        float Shift;         // how far the player moves right after a plan [Units: m]
        bool PlannedAtOnce;  // on the next frame
        bool PlannedLater;   // once the budget has passed
    };
    const Case cases[] = {
        {"a step within the kept distance", 0.3f, false, false},
        {"a walk past it waits for the budget", 1.5f, false, true},
        {"a jump is a new goal", 8.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Entity& player = ShowPlayer({0, 0, 30});
        EnemyEntity& soldier = Spawn(1, {0, 0, 0});
        Frame();
        ASSERT_EQ(soldier.CurrentState(), EnemyState::EnemySerch);
        const int plans = soldier.PathPlanCount();
        ASSERT_GE(plans, 1);
        const glm::vec3 moved = player.CachedTransform().Position() + glm::vec3(c.Shift, 0, 0);
        player.CachedTransform().SetPosition(moved);
        Frame();
        // Compared with the flag, this fails both ways: on a plan made too early for 0.3 m and 1.5
        // m, and on a missing one for 8 m.
        EXPECT_EQ(soldier.PathPlanCount() > plans, c.PlannedAtOnce);
        EXPECT_EQ(soldier.GetNavMeshAgent()->Destination() == moved, c.PlannedAtOnce);
        Run(EnemyEntity::ReplanInterval + 0.05f);
        // After the budget has passed, 1.5 m must have become the new destination, while 0.3 m
        // must still leave the old one in place.
        EXPECT_EQ(soldier.GetNavMeshAgent()->Destination() == moved, c.PlannedLater);
        EXPECT_TRUE(soldier.GetNavMeshAgent()->HasPath()) << "still walking";
        m_Entities.HideEntity(soldier.Id());
        m_Entities.HideEntity(player.Id());
        m_Entities.Update(0.0f, 0.0f);
    }
}

}  // namespace
}  // namespace arena::testing
