/*
 * Tests players as they carry, drop and deliver food, take damage, collide and play animations.
 * Rivals and the local player are shown through the fixture, given a stack of foods, and then
 * driven by calling ChangeHp, OnTriggerEnter or LoadUpData directly, so that each rule is met at a
 * known moment. FakeSite stands in for a building and records who entered it. Collisions are
 * decided by the player with the smaller id, so the tests sort each pair by id first. Outcomes are
 * read from the player's state, its stack and its animation name.
 */
#include <gtest/gtest.h>

#include "PlayersFixture.h"
#include "actors/common/IBuild.h"
#include "actors/foods/BuffManager.h"
#include "actors/players/PlayerRenderEntity.h"
#include "entity/BuffEntityData.h"
#include "entity/EntityDataFactory.h"
#include "platform/scene/Animator.h"

namespace arena::testing {
namespace {

// A build site standing in the level: an IBuild component on a trigger object.
class FakeSite : public platform::Component, public IBuild, public virtual ICampType {
public:
    CampType Camp = CampType::Public;
    BuildType Type = BuildType::Tower;
    // Foods handed over through AddFoodsEntity, in order of arrival; the site does not own them.
    std::vector<FoodsEntity*> Given;
    // The player last passed to CachedPlayer; it stays null while nobody has entered the site.
    PlayerEntity* Loader = nullptr;

    bool HasRender() override { return true; }
    void CachedPlayer(PlayerEntity* player) override { Loader = player; }
    bool CanBuild() override { return true; }
    bool HideCollider() override { return true; }
    platform::Transform* GetTarget() override { return &GetTransform(); }
    // Left empty so that feeding the site cannot claim it; Camp changes only when a test or
    // SetCampType sets it.
    void ChangeBuildCount(int, CampType) override {}
    platform::Transform* HandNode() override { return &GetTransform(); }
    void AddFoodsEntity(FoodsEntity* food) override { Given.push_back(food); }
    BuildType GetBuildType() override { return Type; }
    int GetPower() override { return 1; }
    CampType GetCampType() override { return Camp; }
    void SetCampType(CampType camp) override { Camp = camp; }
};

class PlayerEntityTest : public PlayersFixture {
protected:
    // Gives the collider to pass to the other player's OnTriggerEnter. The player must have one,
    // since the result is dereferenced unchecked.
    platform::Collider& BodyOf(PlayerEntity* player) {
        return *player->GetGameObject().GetComponent<platform::Collider>();
    }
    // Reads the indices from the bottom of the stack to the top, so an intact stack of three gives
    // 0, 1, 2.
    std::vector<int> SortIndices(PlayerEntity* player) {
        std::vector<int> result;
        for (FoodsEntity* food : player->CachedFoods) {
            result.push_back(food->Logic()->SortIndex);
        }
        return result;
    }
    // The collider is a trigger, and tests pass it to OnTriggerEnter by hand. The game object owns
    // the returned component, so the reference is good only while the object lives.
    FakeSite& MakeSite(CampType camp, BuildType type) {
        platform::GameObject& object = m_Level->CreateGameObject("Site");
        object.AddComponent<platform::Collider>(platform::ColliderShape::Box).SetIsTrigger(true);
        FakeSite& site = object.AddComponent<FakeSite>();
        site.Camp = camp;
        site.Type = type;
        return site;
    }
    // A player without a model or animator yields an empty name, so a comparison fails cleanly
    // instead of dereferencing null.
    std::string AnimOf(PlayerEntity* player) {
        PlayerRenderEntity* render = player->GetPlayerRenderEntity();
        return render != nullptr && render->GetAnimator() != nullptr ? render->GetAnimator()->CurrentState() : "";
    }
    void ShowBuff(int propId, PlayerEntity* player) {
        auto data = EntityDataFactory::BuffEntityData(propId, player->Id());
        // A failed ASSERT leaves just this helper, not the calling test, so callers still check
        // the effect of the buff themselves.
        ASSERT_NE(data, nullptr);
        EntityExtension::ShowDefaultEntity(m_Entities, EntityLogicTypes::BuffEntity, std::move(data));
        // Two frames pass here so that the buff has taken effect by the time the caller looks.
        Frame();
        Frame();
    }
};

TEST_F(PlayerEntityTest, ShownPlayerJoinsRosterAndWearsItsModel) {
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(3.0f, 0.0f, 0.0f));
    ASSERT_NE(rival, nullptr);
    EXPECT_EQ(rival->GetHp(), 20);
    EXPECT_EQ(PlayerManager::Instance().GetPlayerWithCamp(CampType::Camp2), rival);
    EXPECT_EQ(PlayerRankManager::Instance().TowerLevelRank.size(), 1u);
    EXPECT_EQ(m_Mode->Shown, 1);
    EXPECT_TRUE(rival->IsInState(PlayerState::PlayerIdle));
    ASSERT_NE(rival->GetPlayerRenderEntity(), nullptr);
    // The model hangs below the player's transform and so follows its movement.
    EXPECT_EQ(rival->GetPlayerRenderEntity()->CachedTransform().Parent(), &rival->CachedTransform());
    EXPECT_EQ(AnimOf(rival), "Ani_Idle");
    EXPECT_NE(rival->GetCollect(), nullptr);
}

TEST_F(PlayerEntityTest, StackKeepsOrderAndSwitchesToCarryingAnimation) {
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    GiveFoods(rival, 3);
    EXPECT_EQ(rival->FoodsCount(), 3);
    EXPECT_EQ(SortIndices(rival), (std::vector<int>{0, 1, 2}));
    // Carrying food switches the idle animation to Ani_Idle2; an empty stack uses Ani_Idle.
    EXPECT_EQ(rival->OldAnimName(), "Ani_Idle2");
}

TEST_F(PlayerEntityTest, FallFoodsDropsTheBottomOrEverything) {
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    GiveFoods(rival, 5);
    // A copy, because FallFoods changes CachedFoods and the dropped foods must still be reachable
    // afterwards.
    std::vector<FoodsEntity*> before = rival->CachedFoods;

    // Foods leave from the bottom: with five carried, entries 0 and 1 fall, the old entry 2
    // becomes the front, and the remaining three are renumbered from 0.
    rival->FallFoods(2);
    ASSERT_EQ(rival->FoodsCount(), 3);
    EXPECT_EQ(rival->CachedFoods.front(), before[2]);
    EXPECT_EQ(before[0]->CurrentState(), FoodsState::FoodsFall);
    EXPECT_EQ(before[1]->CurrentState(), FoodsState::FoodsFall);
    EXPECT_EQ(SortIndices(rival), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(rival->OldAnimName(), "Ani_Idle2");

    rival->FallFoods(3);
    EXPECT_TRUE(rival->FoodIsEmpty());
    EXPECT_FALSE(rival->HasFood());
    EXPECT_EQ(rival->OldAnimName(), "Ani_Idle");
    for (FoodsEntity* food : before) {
        EXPECT_EQ(food->CurrentState(), FoodsState::FoodsFall);
    }

    // Counts of zero and below must be harmless, here on a stack that is already empty.
    rival->FallFoods(0);
    rival->FallFoods(-3);
    EXPECT_TRUE(rival->FoodIsEmpty());
}

// Expected is the number of foods lost to four points of damage, not the number left.
struct DamageCase {
    const char* Name;
    bool Local;
    bool AiFallCount;
    GameType Type;
    int Expected;
};

class DamageDropTest : public PlayerEntityTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageDropTest, DamageOfFourDropsByTheRules) {
    const DamageCase& c = GetParam();
    SetAb(false, c.AiFallCount, true);
    m_Flow.Type = c.Type;
    // The two branches have unrelated pointer types, so both are cast to the common base for the
    // conditional to compile.
    PlayerEntity* player = c.Local ? static_cast<PlayerEntity*>(ShowMine())
                                   : static_cast<PlayerEntity*>(ShowRival(CampType::Camp2, glm::vec3(0.0f)));
    // Fifteen foods exceed the largest expected loss of 12, so the size of the stack never limits
    // the result.
    GiveFoods(player, 15);
    player->ChangeHp(-4);
    EXPECT_EQ(15 - player->FoodsCount(), c.Expected) << c.Name;
    EXPECT_EQ(player->GetHp(), 16);
}

// A rival with the flag clear loses three foods per point, 4 * 3 = 12; with the flag set, or for
// the local player, it is one per point, 4. In a championship the stack is untouched, though
// health still falls from 20 to 16.
INSTANTIATE_TEST_SUITE_P(Cases, DamageDropTest,
                         ::testing::Values(DamageCase{"RivalFlagClear", false, false, GameType::Level, 12},
                                           DamageCase{"RivalFlagSet", false, true, GameType::Level, 4},
                                           DamageCase{"LocalPlayer", true, false, GameType::Level, 4},
                                           DamageCase{"Championship", false, false, GameType::Championships, 0}),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.Name); });

TEST_F(PlayerEntityTest, HpClampsAndZeroKills) {
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    // Two more camps keep living players in the match, so this death does not leave a lone
    // survivor.
    ShowRival(CampType::Camp3, glm::vec3(6.0f, 0.0f, 0.0f));
    ShowRival(CampType::Camp4, glm::vec3(-6.0f, 0.0f, 0.0f));
    rival->ChangeHp(+50);
    EXPECT_EQ(rival->GetHp(), 20);
    // The result is held at 0 rather than -5, and reaching 0 moves the player to PlayerFail and
    // records the death once.
    rival->ChangeHp(-25);
    EXPECT_EQ(rival->GetHp(), 0);
    EXPECT_TRUE(rival->IsInState(PlayerState::PlayerFail));
    EXPECT_EQ(CountLogs("死亡"), 1);
    EXPECT_EQ(PlayerManager::Instance().CachedDeathPlayer.size(), 1u);
}

TEST_F(PlayerEntityTest, ShieldStopsDamageAndKnocks) {
    AIPlayerEntity* shielded = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    AIPlayerEntity* other = ShowRival(CampType::Camp3, glm::vec3(6.0f, 0.0f, 0.0f));
    ShowBuff(1002, shielded);
    ASSERT_TRUE(shielded->HasBuff(BuffType::Buff2));
    GiveFoods(shielded, 2);
    // The shield absorbs the hit completely: health stays at 20 and no food falls.
    shielded->ChangeHp(-5);
    EXPECT_EQ(shielded->GetHp(), 20);
    EXPECT_EQ(shielded->FoodsCount(), 2);

    // Empty-handed shielded player would lose on stack count; the shield keeps it standing.
    other->RemoveAllFoodsEntity();
    GiveFoods(other, 4);
    PlayerEntity* smaller = shielded->Data->Id() < other->Data->Id() ? shielded : other;
    PlayerEntity* larger = smaller == shielded ? other : shielded;
    // The call goes to the smaller id because the larger one ignores the pair; otherwise the test
    // would pass without the shield being consulted. At 2 foods against 4 the shielded player
    // would normally be knocked.
    smaller->OnTriggerEnter(BodyOf(larger));
    EXPECT_FALSE(shielded->IsInState(PlayerState::PlayerBeAttrack));
    EXPECT_EQ(shielded->FoodsCount(), 2);
}

// Smaller and Larger refer to the players' ids, not to the size of their stacks.
struct KnockCase {
    const char* Name;
    int SmallerFoods;
    int LargerFoods;
    bool CollisionAB;
    bool SmallerKnocked;
    bool LargerKnocked;
};

class KnockTest : public PlayerEntityTest, public ::testing::WithParamInterface<KnockCase> {};

TEST_P(KnockTest, RivalsResolveOnceByTheSmallerId) {
    const KnockCase& c = GetParam();
    SetAb(c.CollisionAB, false, true);
    AIPlayerEntity* first = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    AIPlayerEntity* second = ShowRival(CampType::Camp3, glm::vec3(6.0f, 0.0f, 0.0f));
    // Serial ids count down: the later player has the smaller id.
    AIPlayerEntity* smaller = second->Data->Id() < first->Data->Id() ? second : first;
    AIPlayerEntity* larger = smaller == second ? first : second;
    GiveFoods(smaller, c.SmallerFoods);
    GiveFoods(larger, c.LargerFoods);

    larger->OnTriggerEnter(BodyOf(smaller));  // the larger id leaves the pair alone
    EXPECT_FALSE(smaller->IsInState(PlayerState::PlayerBeAttrack));
    EXPECT_FALSE(larger->IsInState(PlayerState::PlayerBeAttrack));

    smaller->OnTriggerEnter(BodyOf(larger));
    EXPECT_EQ(smaller->IsInState(PlayerState::PlayerBeAttrack), c.SmallerKnocked) << c.Name;
    EXPECT_EQ(larger->IsInState(PlayerState::PlayerBeAttrack), c.LargerKnocked) << c.Name;
    // A knocked player drops its whole stack, so a player ends up empty either by being knocked or
    // by having started with nothing.
    EXPECT_EQ(smaller->FoodIsEmpty(), c.SmallerKnocked || c.SmallerFoods == 0) << c.Name;
    EXPECT_EQ(larger->FoodIsEmpty(), c.LargerKnocked || c.LargerFoods == 0) << c.Name;
    EXPECT_EQ(smaller->FindPlayerTimeAdd(), 0.0f);
}

// With the flag clear the shorter stack loses, as in 1 against 4, and a tie such as 3 against 3
// goes against the larger id. With CollisionAB set both are knocked whatever they carry.
INSTANTIATE_TEST_SUITE_P(Cases, KnockTest,
                         ::testing::Values(KnockCase{"EqualEmptyStacksLargerIdLoses", 0, 0, false, false, true},
                                           KnockCase{"EqualStacksLargerIdLoses", 3, 3, false, false, true},
                                           KnockCase{"FewerFoodsLoses", 1, 4, false, true, false},
                                           KnockCase{"MoreFoodsWins", 5, 2, false, false, true},
                                           KnockCase{"FlagSetBothLose", 2, 5, true, true, true}),
                         [](const ::testing::TestParamInfo<KnockCase>& info) { return std::string(info.param.Name); });

TEST_F(PlayerEntityTest, SameCampAndDeadPlayersDoNotCollide) {
    AIPlayerEntity* a = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    AIPlayerEntity* b = ShowRival(CampType::Camp2, glm::vec3(6.0f, 0.0f, 0.0f));
    AIPlayerEntity* smaller = a->Data->Id() < b->Data->Id() ? a : b;
    AIPlayerEntity* larger = smaller == a ? b : a;
    // Unequal stacks, so a collision would knock one of them whichever rule applied.
    GiveFoods(smaller, 1);
    GiveFoods(larger, 3);
    // Captures by reference, so each call reads the players' state at that moment.
    auto expectUntouched = [&] {
        EXPECT_FALSE(smaller->IsInState(PlayerState::PlayerBeAttrack));
        EXPECT_FALSE(larger->IsInState(PlayerState::PlayerBeAttrack));
        EXPECT_EQ(smaller->FoodsCount(), 1);
        EXPECT_EQ(larger->FoodsCount(), 3);
    };
    smaller->OnTriggerEnter(BodyOf(larger));
    expectUntouched();

    // The second half removes the shared camp as a reason, leaving the Finish state alone to
    // prevent the knock.
    m_Flow.State = GameState::Finish;
    larger->Data->CampType = CampType::Camp3;
    smaller->OnTriggerEnter(BodyOf(larger));
    expectUntouched();
}

TEST_F(PlayerEntityTest, SpeedBuffIsRefreshedNotStacked) {
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    ShowBuff(1003, rival);
    EXPECT_FLOAT_EQ(rival->Data->MoveSpeed, 5.0f * 1.5f);
    // A second buff during the first must leave the speed at 7.5; stacking would give 11.25. After
    // nine seconds the base speed of 5 is back.
    ShowBuff(1003, rival);
    EXPECT_FLOAT_EQ(rival->Data->MoveSpeed, 5.0f * 1.5f);
    Run(9.0f);
    EXPECT_FLOAT_EQ(rival->Data->MoveSpeed, 5.0f);
}

TEST_F(PlayerEntityTest, BonusFoodsLandOnTheStackTogether) {
    MyPlayerEntity* mine = ShowMine();
    ShowBuff(1004, mine);
    // The eight bonus foods are counted as pending first, and the count returns to 0 once they
    // have landed on the stack.
    EXPECT_EQ(mine->BuffNeedCount(), 8);
    Run(2.0f);
    EXPECT_EQ(mine->FoodsCount(), 8);
    EXPECT_EQ(mine->BuffNeedCount(), 0);
}

TEST_F(PlayerEntityTest, AttackAnimationLocksForSevenTenths) {
    MyPlayerEntity* mine = ShowMine();
    ASSERT_NE(mine->GetPlayerRenderEntity(), nullptr);
    m_Log.Clear();
    mine->PlayAnim(std::string("Ani_Attack"));
    EXPECT_TRUE(mine->AnimProtected());
    EXPECT_EQ(AnimOf(mine), "Ani_Attack");
    Run(0.3f);
    // Restarting here would extend the lock from 0.7 s to 1.0 s, and the checks after 0.8 s in
    // total would fail. By then the remembered idle animation is showing.
    mine->PlayAnim(std::string("Ani_Attack"));  // still locked: not restarted
    mine->PlayAnim(PlayerState::PlayerIdle);    // remembered, not shown yet
    EXPECT_EQ(AnimOf(mine), "Ani_Attack");
    Run(0.5f);
    EXPECT_FALSE(mine->AnimProtected());
    EXPECT_EQ(AnimOf(mine), "Ani_Idle");
}

TEST_F(PlayerEntityTest, KnockedPlayerRepeatsHitWhileKnocked) {
    // The knock lasts 2 s, longer than the 0.7 s animation lock, so at 0.8 s the player is still
    // knocked and the hit has to play again.
    AIPlayerEntity* rival =
        ShowRival(CampType::Camp2, glm::vec3(0.0f), [](PlayerEntityData& d) { d.BeAttractTime = 2.0f; });
    rival->ChangeState(PlayerState::PlayerBeAttrack);
    EXPECT_EQ(AnimOf(rival), "Ani_Hit");
    Run(0.8f);
    EXPECT_TRUE(rival->AnimProtected());  // the unlock replayed the hit and locked again
    EXPECT_EQ(rival->OldAnimName(), "Ani_Hit");
}

TEST_F(PlayerEntityTest, LocalPlayerUnloadsUnclaimedSiteOnlyStandingStill) {
    MyPlayerEntity* mine = ShowMine();
    GiveFoods(mine, 3);
    Run(1.0f);
    FakeSite& site = MakeSite(CampType::Public, BuildType::Tower);
    mine->OnTriggerEnter(*site.GetGameObject().GetComponent<platform::Collider>());
    ASSERT_TRUE(mine->InLoaded());
    EXPECT_EQ(site.Loader, mine);
    // Unloading takes from the top of the stack, so the last food is noted before it leaves.
    FoodsEntity* top = mine->CachedFoods.back();

    mine->MouseDown = true;
    // Three seconds of calls with MouseDown set deliver nothing to an unclaimed site, and they do
    // not count towards the interval either, as the short call below shows.
    for (int i = 0; i < 30; ++i) {
        mine->LoadUpData(0.1f);
    }
    EXPECT_EQ(mine->FoodsCount(), 3);

    mine->MouseDown = false;
    mine->LoadUpData(0.05f);
    EXPECT_EQ(mine->FoodsCount(), 3);  // the interval (0.12 s) has not passed yet
    // 0.05 + 0.1 = 0.15 s passes the 0.12 s interval, so exactly one food sets off for the site.
    mine->LoadUpData(0.1f);
    ASSERT_EQ(mine->FoodsCount(), 2);
    EXPECT_EQ(top->CurrentState(), FoodsState::FooosMoveTarget);

    mine->OnTriggerExit(*site.GetGameObject().GetComponent<platform::Collider>());
    EXPECT_FALSE(mine->InLoaded());
}

TEST_F(PlayerEntityTest, LocalPlayerFeedsOwnTowerWhileMoving) {
    MyPlayerEntity* mine = ShowMine();
    GiveFoods(mine, 2);
    FakeSite& site = MakeSite(CampType::Camp1, BuildType::Tower);
    mine->OnTriggerEnter(*site.GetGameObject().GetComponent<platform::Collider>());
    // On a site of the player's own camp MouseDown does not hold back the unloading; 0.2 s is past
    // the interval and one food goes.
    mine->MouseDown = true;
    mine->LoadUpData(0.2f);
    EXPECT_EQ(mine->FoodsCount(), 1);
}

TEST_F(PlayerEntityTest, BuildOnlyRivalNeverFeedsCannons) {
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    GiveFoods(rival, 2);
    FakeSite& cannon = MakeSite(CampType::Camp2, BuildType::Cannon);
    rival->OnTriggerEnter(*cannon.GetGameObject().GetComponent<platform::Collider>());
    // A full second is far more than the interval, so the stack stays at 2 because of the cannon
    // and not for lack of time.
    rival->LoadUpData(1.0f);
    EXPECT_EQ(rival->FoodsCount(), 2);
    // With this value raised to 0.5 the same rival feeds the cannon. One call hands over one food,
    // however long the time passed in.
    rival->Data->BuildOrCannonRandom = 0.5f;
    rival->LoadUpData(1.0f);
    EXPECT_EQ(rival->FoodsCount(), 1);
}

TEST_F(PlayerEntityTest, RivalSiteIsNotEntered) {
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    GiveFoods(rival, 3);
    FakeSite& site = MakeSite(CampType::Camp3, BuildType::Tower);
    rival->OnTriggerEnter(*site.GetGameObject().GetComponent<platform::Collider>());
    EXPECT_FALSE(rival->InLoaded());
    EXPECT_EQ(site.Loader, nullptr);
    // Two seconds of calls confirm that a site which was refused on entry receives nothing later.
    for (int i = 0; i < 10; ++i) {
        rival->LoadUpData(0.2f);
    }
    EXPECT_EQ(rival->FoodsCount(), 3);
    EXPECT_TRUE(site.Given.empty());
}

TEST_F(PlayerEntityTest, FallingOffTheLevelComesBack) {
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    // Six units below the level is deep enough to trigger the rescue, which must lift the player
    // back above -1 within one frame.
    rival->CachedTransform().SetPosition(glm::vec3(0.0f, -6.0f, 0.0f));
    Frame();
    EXPECT_GT(rival->CachedTransform().Position().y, -1.0f);
}

TEST_F(PlayerEntityTest, HidingForgetsStackAndRoster) {
    AIPlayerEntity* rival = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    GiveFoods(rival, 2);
    // The id is read before hiding; afterwards the test looks at the managers alone and no longer
    // touches the rival pointer.
    m_Entities.HideEntity(rival->Id());
    Frame();
    EXPECT_TRUE(PlayerManager::Instance().CachedPlayer.empty());
    EXPECT_TRUE(PlayerRankManager::Instance().TowerLevelRank.empty());
}

}  // namespace
}  // namespace arena::testing
