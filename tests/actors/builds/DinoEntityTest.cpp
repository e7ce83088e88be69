/*
 * Drives towers through their sites and checks shooting, damage, levelling and the signals they
 * send out. Food enters through ChangeBuildCount, which raises the level, swaps the model and
 * brings archers; volleys then hand each archer a target through its state machine, and the
 * archers shoot on later frames. The fake actors in m_Actors supply the players and enemies a
 * tower can see, so a test steers the tower by editing those lists. Shows and level-ups take
 * frames to complete, which is why most checks follow a Run or Frame.
 */
#include "BuildsFixture.h"

#include "actors/builds/ArcherEntity.h"
#include "actors/builds/BulletEntity.h"
#include "core/StartGameEvent.h"
#include "entity/DinoEntityData.h"

namespace arena::testing {
namespace {

class DinoTowerTest : public BuildsFixture {
protected:
    // A Camp2 tower at level 1 with its level-up over and its archers standing.
    DinoEntity& BuiltTower(DinoBuildComponent*& site) {
        // The caller gets the site back through the reference parameter, since most tests need
        // both the site and its tower.
        site = &MakeSite(CampType::Camp2);
        site->GetTowerRender()->ChangeBuildCount(4, CampType::Camp2);
        // One second covers the whole level-up: the tower is idle again within 0.9 s and its
        // trigger is back by 1.0 s.
        Run(1.0f);
        return *site->GetTowerRender();
    }

    // Keeps the order of tower.Archers, so index 0 is the archer that fires first.
    std::vector<ArcherEntity*> ArchersOf(DinoEntity& tower) {
        std::vector<ArcherEntity*> result;
        for (const auto& ref : tower.Archers) {
            result.push_back(ref.Get());
        }
        return result;
    }

    // Reads the target from the archer's state machine data. The result is null both when no
    // "Target" entry was ever stored and when the stored reference no longer resolves to an
    // entity.
    static Entity* AimOf(ArcherEntity& archer) {
        const auto* target = archer.ArcherFsm->GetData<LogicRef<Entity>>("Target");
        return target != nullptr ? target->Get() : nullptr;
    }
};

TEST_F(DinoTowerTest, VolleysCycleThroughThePlayersInRangeStartingAtTheSecond) {
    DinoBuildComponent* site = nullptr;
    DinoEntity& tower = BuiltTower(site);
    ASSERT_EQ(tower.Archers.size(), static_cast<std::size_t>(kArchersPerLevel));
    Entity* p0 = ShowTarget({1.0f, 0.0f, 0.0f});
    Entity* p1 = ShowTarget({2.0f, 0.0f, 0.0f});
    Entity* p2 = ShowTarget({3.0f, 0.0f, 0.0f});
    m_Actors.Players = {{p0, CampType::Camp3, false}, {p1, CampType::Camp4, false}, {p2, CampType::Camp3, false}};
    std::vector<Entity*> aims;
    for (int volley = 0; volley < 4; ++volley) {
        // With the timer at 0, one call that passes the whole AttrackSpeed releases a volley at
        // once, so no frames have to run.
        tower._attrackTimeAdd1 = 0.0f;
        tower.AttrackPlayer(tower.AttrackSpeed());
        for (ArcherEntity* archer : ArchersOf(tower)) {
            // In a player volley all archers share one target, unlike the enemy volley, which
            // spreads them.
            EXPECT_EQ(AimOf(*archer), AimOf(*ArchersOf(tower).front()));
            EXPECT_EQ(archer->CurrentState(), ArcherState::ArcherAttrack);
        }
        aims.push_back(AimOf(*ArchersOf(tower).front()));
        // Puts the archers back to idle so that the state check in the next round proves a new
        // volley.
        for (ArcherEntity* archer : ArchersOf(tower)) {
            archer->ChangeState(ArcherState::ArcherIdle);
        }
    }
    // The index moves on before it is used: with three players the volleys take 1, 2, 0 and then 1
    // again.
    EXPECT_EQ(aims, (std::vector<Entity*>{p1, p2, p0, p1}));
    EXPECT_EQ(tower.TargetPlayerEntity.size(), 3u);
}

TEST_F(DinoTowerTest, ArchersFireOneAfterAnotherAndSkipTheirOwnCamp) {
    DinoBuildComponent* site = nullptr;
    DinoEntity& tower = BuiltTower(site);
    Entity* friendly = ShowTarget({1.0f, 0.0f, 0.0f});
    Entity* rival = ShowTarget({2.0f, 0.0f, 0.0f});
    m_Actors.Players = {{friendly, CampType::Camp2, false}, {rival, CampType::Camp3, false}};
    tower._attrackTimeAdd1 = 0.0f;
    tower.AttrackPlayer(tower.AttrackSpeed());
    // The Camp2 player shares the tower's camp and is left out, so one of the two players remains.
    EXPECT_EQ(tower.TargetPlayerEntity.size(), 1u);
    std::vector<int> bullets;
    for (int frame = 0; frame < 6; ++frame) {
        Frame();
        bullets.push_back(CountShown(EntityLogicTypes::BulletEntity));
    }
    // Archer 0 fires on its 2nd update, archer 1 on its 4th; shows complete a frame later.
    EXPECT_EQ(bullets, (std::vector<int>{0, 0, 1, 1, 2, 2}));
}

TEST_F(DinoTowerTest, AnArcherWhoseTargetIsGoneReturnsToIdleWithoutShooting) {
    DinoBuildComponent* site = nullptr;
    DinoEntity& tower = BuiltTower(site);
    Entity* rival = ShowTarget({2.0f, 0.0f, 0.0f});
    m_Actors.Players = {{rival, CampType::Camp3, false}};
    tower._attrackTimeAdd1 = 0.0f;
    tower.AttrackPlayer(tower.AttrackSpeed());
    // The target is removed after the archers have aimed but before any of them shoots. Taking it
    // out of the list stops new volleys at it, and hiding it makes the stored reference stale.
    m_Actors.Players.clear();
    rival->HideSelf();
    Run(0.2f);
    EXPECT_EQ(CountShown(EntityLogicTypes::BulletEntity), 0);
    for (ArcherEntity* archer : ArchersOf(tower)) {
        EXPECT_EQ(archer->CurrentState(), ArcherState::ArcherIdle);
    }
}

TEST_F(DinoTowerTest, EnemyVolleyDealsTargetsOutByArcher) {
    DinoBuildComponent* site = nullptr;
    DinoEntity& tower = BuiltTower(site);
    Entity* e0 = ShowTarget({1.0f, 0.0f, 0.0f});
    Entity* e1 = ShowTarget({2.0f, 0.0f, 0.0f});
    m_Actors.Enemies = {e0, e1};
    // Enemy volleys run on their own timer, separate from _attrackTimeAdd1 for players.
    tower._attrackTimeAdd2 = 0.0f;
    tower.AttrackEnemy(tower.AttrackSpeed());
    const auto archers = ArchersOf(tower);
    EXPECT_EQ(AimOf(*archers[0]), e0);
    EXPECT_EQ(AimOf(*archers[1]), e1);
    EXPECT_EQ(archers[1]->CurrentState(), ArcherState::ArcherAttrackEnemy);
    // With a single enemy left, archer 1 has no second target to take and must share e0 with
    // archer 0.
    m_Actors.Enemies = {e0};
    for (ArcherEntity* archer : archers) {
        archer->ChangeState(ArcherState::ArcherIdle);
    }
    tower._attrackTimeAdd2 = 0.0f;
    tower.AttrackEnemy(tower.AttrackSpeed());
    EXPECT_EQ(AimOf(*archers[1]), e0);
}

TEST_F(DinoTowerTest, FightCheckSwitchesBetweenIdleAndAttack) {
    DinoBuildComponent* site = nullptr;
    DinoEntity& tower = BuiltTower(site);
    EXPECT_EQ(tower.CurrentState(), DinoState::DinoIdle);
    Entity* rival = ShowTarget({2.0f, 0.0f, 0.0f});
    m_Actors.Players = {{rival, CampType::Camp3, false}};
    // The tower looks for a fight at intervals, not every frame, so each switch gets 1.1 s to
    // happen.
    Run(1.1f);
    EXPECT_EQ(tower.CurrentState(), DinoState::DinoAtrrack);
    m_Actors.Players.clear();
    Run(1.1f);
    EXPECT_EQ(tower.CurrentState(), DinoState::DinoIdle);
}

TEST_F(DinoTowerTest, AnIdleTowerStillShootsPlayersAndOnlyTheAttackStateShootsEnemies) {
    DinoBuildComponent* site = nullptr;
    DinoEntity& tower = BuiltTower(site);
    tower._checkInterval = 1000.0f;  // keep it idle
    Entity* rival = ShowTarget({2.0f, 0.0f, 0.0f});
    Entity* soldier = ShowTarget({3.0f, 0.0f, 0.0f});
    m_Actors.Players = {{rival, CampType::Camp3, false}};
    m_Actors.Enemies = {soldier};
    tower._attrackTimeAdd1 = 0.0f;
    tower._attrackTimeAdd2 = 0.0f;
    // Long enough for a player volley, which the idle state also runs.
    Run(1.05f);
    ASSERT_EQ(tower.CurrentState(), DinoState::DinoIdle);
    EXPECT_EQ(AimOf(*ArchersOf(tower).front()), rival);
    EXPECT_EQ(tower._attrackTimeAdd2, 0.0f);  // no enemy volley timer while idle
    // Switched by hand, because the check interval of 1000 set above keeps the tower from changing
    // state by itself.
    tower.DinoFsm->ChangeState(DinoState::DinoAtrrack);
    for (ArcherEntity* archer : ArchersOf(tower)) {
        archer->ChangeState(ArcherState::ArcherIdle);
    }
    // Without players, a new aim can only come from the enemy list.
    m_Actors.Players.clear();
    Run(1.05f);
    EXPECT_EQ(AimOf(*ArchersOf(tower).front()), soldier);
}

TEST_F(DinoTowerTest, DamageOfFourRemovesTheFirstFoodOnTheThirdHit) {
    DinoBuildComponent* site = nullptr;
    DinoEntity& tower = BuiltTower(site);
    const int before = site->CurbuildTotalCount;
    // Damage is passed as a negative number and piles up in _enemyReduceCount. Two hits make -8,
    // which is not past 10; the third makes -12, which takes one food and leaves -2.
    tower.DamageReduce(-4, CampType::Camp3);
    tower.DamageReduce(-4, CampType::Camp3);
    EXPECT_EQ(site->CurbuildTotalCount, before);
    tower.DamageReduce(-4, CampType::Camp3);
    EXPECT_EQ(site->CurbuildTotalCount, before - 1);
    EXPECT_EQ(tower._enemyReduceCount, -2);
    // The tower keeps the camp of its attacker here, not its own camp, which is Camp2.
    EXPECT_EQ(tower._campType, CampType::Camp3);
    // Exactly 10 removes nothing until more damage follows.
    tower._enemyReduceCount = 0;
    tower.DamageReduce(-10, CampType::Camp3);
    EXPECT_EQ(site->CurbuildTotalCount, before - 1);
}

TEST_F(DinoTowerTest, TopLevelGrowsItsRangeWithEveryExtraFood) {
    DinoBuildComponent& site = MakeSite(CampType::Camp2);
    DinoEntity& tower = *site.GetTowerRender();
    tower.ChangeBuildCount(49, CampType::Camp2);
    ASSERT_EQ(site.CurLevel, 6);
    const float reached = tower.AttrackRange();
    // At 49 food the range is already one step of 0.5 above 16. Five more food add 5 * 0.5 = 2.5,
    // for a range of 19.
    EXPECT_FLOAT_EQ(reached, 16.0f + 0.5f);
    tower.ChangeBuildCount(5, CampType::Camp2);
    EXPECT_FLOAT_EQ(tower.AttrackRange() - reached, 5 * 0.5f);
    // The range marker is scaled to the same number, so what the player sees matches what the
    // tower reaches.
    EXPECT_FLOAT_EQ(site._attrackRange->LocalScale().x, tower.AttrackRange());
}

TEST_F(DinoTowerTest, LevelUpStopsTheLoadingPlayerAndBlocksLoadingUntilIdle) {
    DinoBuildComponent& site = MakeSite(CampType::Camp2);
    DinoEntity& tower = *site.GetTowerRender();
    Entity* player = ShowTarget({1.0f, 0.0f, 0.0f});
    tower.CachedPlayer(reinterpret_cast<PlayerEntity*>(player));
    EXPECT_TRUE(tower.CanBuild());
    tower.ChangeBuildCount(4, CampType::Camp2);
    EXPECT_EQ(tower.CurrentState(), DinoState::DinoLevelUp);
    // The level-up cancels the cached player's loading exactly once.
    EXPECT_EQ(m_Actors.Cancelled, (std::vector<Entity*>{player}));
    EXPECT_FALSE(tower.CanBuild());
    EXPECT_FALSE(tower._colliders[0]->Enabled());
    // The level-up is still running at 0.7 s and over at 0.9 s. The trigger is checked only after
    // a further 0.1 s, because it may come back later than CanBuild does.
    Run(0.7f);
    EXPECT_FALSE(tower.CanBuild());
    Run(0.2f);
    EXPECT_EQ(tower.CurrentState(), DinoState::DinoIdle);
    EXPECT_TRUE(tower.CanBuild());
    Run(0.1f);
    EXPECT_TRUE(tower._colliders[0]->Enabled());
    EXPECT_TRUE(tower._colliders[0]->IsTrigger());
    // Level 1 body 4x3x4: the trigger is 3 wider on x and z, the obstacle 3 narrower.
    EXPECT_EQ(tower._colliders[1]->Size(), glm::vec3(4.0f, 3.0f, 4.0f));
    EXPECT_EQ(tower._colliders[0]->Size(), glm::vec3(7.0f, 3.0f, 7.0f));
    EXPECT_EQ(tower._obstacle->Size, glm::vec3(1.0f, 3.0f, 1.0f));
    EXPECT_EQ(static_cast<int>(tower.Archers.size()), kArchersPerLevel);
}

TEST_F(DinoTowerTest, PiecesShowHowFarTheLevelIsBuilt) {
    DinoBuildComponent& site = MakeSite(CampType::Camp2);
    DinoEntity& tower = *site.GetTowerRender();
    // Looks up CurLevel on every call, so after a level-up it counts the pieces of the new level,
    // not those of the old one.
    auto activePieces = [&] {
        int n = 0;
        for (platform::Transform* piece : tower._childNodes[static_cast<std::size_t>(site.CurLevel)]) {
            n += piece->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(activePieces(), 0);
    tower.ChangeBuildCount(1, CampType::Camp2);
    EXPECT_EQ(activePieces(), 1);
    tower.ChangeBuildCount(1, CampType::Camp2);
    EXPECT_EQ(activePieces(), 2);
    // A zero-length frame completes the pending effect shows without letting time pass, so neither
    // effect can run out before it is counted.
    Frame(0.0f);
    EXPECT_EQ(CountShown(EntityLogicTypes::Effect), 2);
    tower.ChangeBuildCount(2, CampType::Camp2);  // level 1 at 1/5
    EXPECT_EQ(site.CurLevel, 1);
    // One food of five is too little for a first piece at level 1, while at level 0 each of the
    // first two food showed one.
    EXPECT_EQ(activePieces(), 0);
    EXPECT_TRUE(tower._levelRender[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tower._levelRender[0]->GetGameObject().ActiveSelf());
}

TEST_F(DinoTowerTest, TheHudBarShowsFromTheStartForOwnedTowersOnly) {
    DinoBuildComponent& owned = MakeSite(CampType::Camp2);
    // A neutral site stands beside the owned one, so the single bar expected below proves that it
    // gets none.
    MakeSite(CampType::Public, {30.0f, 0.0f, 0.0f});
    m_Events.Fire(nullptr, StartGameEvent::Create());
    Frame();
    ASSERT_EQ(m_Hud.Bars.size(), 1u);
    FakeBar& bar = *m_Hud.Bars.front();
    EXPECT_EQ(bar.Camp, CampType::Camp2);
    EXPECT_EQ(bar.Level, 0);
    DinoEntity& tower = *owned.GetTowerRender();
    // The bar hangs on the point node of the current level, so it has to be moved at each
    // level-up.
    EXPECT_EQ(bar.Follow, tower.PointNodes[0]);
    EXPECT_EQ(tower.GetTarget(), tower.PointNodes[0]);
    tower.ChangeBuildCount(4, CampType::Camp2);
    EXPECT_EQ(bar.Level, 1);
    EXPECT_EQ(bar.Follow, tower.PointNodes[1]);
    // Of the 4 food, 3 completed level 0, which leaves 1 of the 5 for level 1, or 0.2.
    EXPECT_FLOAT_EQ(bar.Progress, 0.2f);
    // Back at 0 food the tower gives up its bar and clears the pointer, so nothing keeps using a
    // hidden bar.
    owned.ChangeBuildCount(-4);
    EXPECT_EQ(m_Hud.Hidden, 1);
    EXPECT_EQ(tower.HUDItem, nullptr);
}

TEST_F(DinoTowerTest, ATowerWithoutTwoBoxesWarnsAndKeepsItsColliders) {
    // Entity 1002 comes with one box collider, while a tower expects two: a trigger and a body.
    DinoBuildComponent& site = MakeSite(CampType::Camp2, {}, 1002);
    ASSERT_NE(site.GetTowerRender(), nullptr);
    EXPECT_TRUE(m_Log.ContainsText("Collier is Error"));
    DinoEntity& tower = *site.GetTowerRender();
    ASSERT_EQ(tower._colliders.size(), 1u);
    // The size stays at 1 on every axis because the per-level resizing is skipped.
    EXPECT_EQ(tower._colliders[0]->Size(), glm::vec3(1.0f));
    tower.ChangeBuildCount(3, CampType::Camp2);  // still counts
    EXPECT_EQ(site.CurbuildTotalCount, 3);
}

TEST_F(DinoTowerTest, LevelChangesTellTheCameraAndTheRanks) {
    DinoBuildComponent& site = MakeSite(CampType::Camp1);
    std::vector<std::pair<int, CampType>> scales;
    m_Events.Subscribe<CameraScaleEvent>(
        [&](const void*, CameraScaleEvent& e) { scales.emplace_back(e.Level, e.CampType); });
    // Taken after MakeSite, so that refreshes caused by placing the site do not count.
    const int ranks = m_Actors.RankRefreshes;
    site.GetTowerRender()->ChangeBuildCount(4, CampType::Camp1);
    Frame();
    // Four food cross one level boundary and give one event, not one for each food.
    EXPECT_EQ(scales, (std::vector<std::pair<int, CampType>>{{1, CampType::Camp1}}));
    EXPECT_EQ(m_Actors.RankRefreshes, ranks + 1);
    EXPECT_EQ(m_Actors.MaxLevels.back(), std::make_pair(1, CampType::Camp1));
    EXPECT_GE(m_Ads.Inters, 1);
}

}  // namespace
}  // namespace arena::testing
