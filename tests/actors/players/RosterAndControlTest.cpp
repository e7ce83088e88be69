/*
 * Exercises the match roster and the local player's control through the real managers: who is
 * taken as winner, how rivals are ranked and named, which colours a camp wears, and when foods are
 * topped up. Tests place players with ShowMine and ShowRival, change their health, state or
 * dinosaur sites, then read the result back from the manager. Time moves through Frame and Run, so
 * effects that entities produce on a later frame are checked after those calls. The managers are
 * shared singletons, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "PlayersFixture.h"
#include "actors/builds/DinoBuildComponent.h"
#include "actors/builds/DinoBuildManager.h"
#include "actors/players/NameHelper.h"
#include "actors/players/UIPlayerEntity.h"
#include "core/ReviveManager.h"
#include "data/DRAIName.h"
#include "entity/MatManager.h"
#include "entity/UIPlayerEntityData.h"
#include "platform/settings/Localization.h"

namespace arena::testing {
namespace {

class RosterTest : public PlayersFixture {
protected:
    // Camp and level are set before SaveDinoComponent, so the manager receives a finished site. A
    // camp may be given more than one, as Camp4 is in the rank test.
    DinoBuildComponent& Site(CampType camp, int level) {
        platform::GameObject& object = m_Level->CreateGameObject("DinoSite");
        DinoBuildComponent& site = object.AddComponent<DinoBuildComponent>();
        site._campType = camp;
        site.CurLevel = level;
        DinoBuildManager::Instance().SaveDinoComponent(&site);
        return site;
    }
};

// The players stand on one line at x = -10, 0 and 10, which makes the range checks exact. The
// local player is the winner while alive.
TEST_F(RosterTest, WinnerIsTheFirstLivingRivalWhenTheLocalPlayerIsDead) {
    MyPlayerEntity* mine = ShowMine(glm::vec3(-10.0f, 0.0f, 0.0f));
    AIPlayerEntity* a = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    AIPlayerEntity* b = ShowRival(CampType::Camp3, glm::vec3(10.0f, 0.0f, 0.0f));
    PlayerManager& players = PlayerManager::Instance();
    EXPECT_EQ(players.GetGameWinnerTransform(), &mine->CachedTransform());
    // The revive state is reset before the killing blow, so the death is judged with no revives
    // counted.
    ReviveManager::Instance().ReviveCount = 0;
    ReviveManager::Instance().ClearAllCached();
    mine->ChangeHp(-100);
    EXPECT_EQ(players.GetGameWinnerTransform(), &a->CachedTransform());
    // The camp passed in is left out of the answer. Camp2 is a's own camp, so b is returned, and
    // the range checks below must find b rather than a, who stands at distance 0.
    EXPECT_EQ(players.GetWelfarePlayer(CampType::Camp2), b);
    EXPECT_TRUE(players.GetRangetHasPlayer(glm::vec3(0.0f), 10.0f, CampType::Camp2));
    EXPECT_FALSE(players.GetRangetHasPlayer(glm::vec3(0.0f), 9.9f, CampType::Camp2));
    // The range limit is inclusive, so b at exactly 10 counts. The dead local player is also 10
    // away and is left out, which gives two players and not three.
    EXPECT_EQ(players.GetRangetPlayer(glm::vec3(0.0f), 10.0f, CampType::Camp4).size(), 2u);

    // With a gone, b is the last one alive and enters its success state without a further call.
    // PlayerRevieve then has to return it to finding food.
    a->ChangeHp(-100);
    EXPECT_TRUE(b->IsInState(PlayerState::PlayerSuccess));
    EXPECT_EQ(players.GetGameWinnerTransform(), &b->CachedTransform());
    players.PlayerRevieve();
    EXPECT_TRUE(b->IsInState(PlayerState::PlayerFindFood));
}

TEST_F(RosterTest, RankSortsByTowerLevelAndSinksTheDead) {
    AIPlayerEntity* dead5 = ShowRival(CampType::Camp2, glm::vec3(0.0f));
    AIPlayerEntity* alive3 = ShowRival(CampType::Camp3, glm::vec3(8.0f, 0.0f, 0.0f));
    AIPlayerEntity* alive2 = ShowRival(CampType::Camp4, glm::vec3(-8.0f, 0.0f, 0.0f));
    AIPlayerEntity* dead4 = ShowRival(CampType::Camp5, glm::vec3(0.0f, 0.0f, 8.0f));
    ShowRival(CampType::Camp6, glm::vec3(0.0f, 0.0f, -8.0f));
    // Deaths first: a dying player's own sites are emptied.
    dead5->ChangeState(PlayerState::PlayerFail);
    dead4->ChangeState(PlayerState::PlayerFail);
    Site(CampType::Camp2, 5);
    Site(CampType::Camp3, 3);
    Site(CampType::Camp4, 2);
    Site(CampType::Camp5, 4);

    PlayerRankManager& rank = PlayerRankManager::Instance();
    // A dead 5 just above a living 3 sinks below it.
    rank.TowerLevelRank = {dead5, alive3};
    rank.RefreshGameRank();
    EXPECT_EQ(rank.GetGameRankPlayers(), (std::vector<PlayerEntity*>{alive3, dead5}));
    // A living 2 just above a dead 4 is passed by it: the level decides first.
    rank.TowerLevelRank = {alive2, dead4};
    rank.RefreshGameRank();
    EXPECT_EQ(rank.GetGameRankPlayers(), (std::vector<PlayerEntity*>{dead4, alive2}));
    EXPECT_EQ(CountLogs("刷新游戏排名"), 2);
    // Equal living players keep their order.
    rank.TowerLevelRank = {alive3, alive2};
    // Camp4 gets a level 3 site beside its level 2 one and so ties with Camp3, which was listed
    // first and stays at index 0. Camp6 has a player but no place in TowerLevelRank, hence -1.
    Site(CampType::Camp4, 3);
    rank.RefreshGameRank();
    EXPECT_EQ(rank.GetGameRank(CampType::Camp3), 0);
    EXPECT_EQ(rank.GetGameRank(CampType::Camp6), -1);

    // The record keeps the highest level reported: 4 followed by 2 stays at 4.
    rank.UpdateMaxTowerLevelHas(4, CampType::Camp4);
    rank.UpdateMaxTowerLevelHas(2, CampType::Camp4);
    EXPECT_EQ(alive2->MaxTowerLevelHas, 4);
    EXPECT_EQ(rank.GetTiedRankPlayer().front(), alive2);
}

TEST_F(RosterTest, RivalNamesAreDistinctAndTheDrawEnds) {
    NameHelper& names = NameHelper::Instance();
    EXPECT_EQ(GameEntry::PlayerNames, &names);
    const int rows = m_Tables.GetDataTable<DRAIName>()->Count();
    std::set<std::string> seen;
    for (int i = 0; i < rows; ++i) {
        // A drawn name stays taken until ClearAllCached, so as many draws as there are rows must
        // fill the set with that many different names.
        seen.insert(names.GetPlayerName(PlayerType::AIPLayer1));
    }
    EXPECT_EQ(static_cast<int>(seen.size()), rows);
    // One more rival than names: a repeat with a warning instead of an endless draw.
    EXPECT_FALSE(names.GetPlayerName(PlayerType::AIPLayer2).empty());
    EXPECT_EQ(CountLogs("rival names are in use"), 1);
    names.ClearAllCached();
    EXPECT_TRUE(names.CachedIds().empty());
}

TEST_F(RosterTest, LocalPlayerNameIsLocalised) {
    platform::Localization localization;
    localization.AddRawString("Player.Name", "You");
    GameEntry::Localization = &localization;
    EXPECT_EQ(NameHelper::Instance().GetPlayerName(PlayerType::MyPlayer), "You");
    // The pointer refers to a local object, so it has to be cleared before the test returns.
    GameEntry::Localization = nullptr;
}

TEST_F(RosterTest, CampColoursFallBackToTheFirstRow) {
    EXPECT_EQ(NameHelper::GetNameColor(CampType::Public), NameHelper::GetNameColor(CampType::Camp1));
    EXPECT_EQ(NameHelper::GetHpColor(CampType::Public), NameHelper::GetHpColor(CampType::Camp1));
    EXPECT_NE(NameHelper::GetNameColor(CampType::Camp2), NameHelper::GetNameColor(CampType::Camp1));
    // The last two hex digits are alpha: 80 is 128, so alpha is 128/255, about 0.5. Text that is
    // not valid hex gives opaque white.
    EXPECT_EQ(NameHelper::ParseHtmlColor("#FF000080"), glm::vec4(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(NameHelper::ParseHtmlColor("#zz0000"), glm::vec4(1.0f));
    EXPECT_EQ(NameHelper::ParseHtmlColor(""), glm::vec4(1.0f));
}

// A name over a player, its health bar and the load screen line wear the colour of the player's body, so a camp
// reads the same everywhere (and the palette is the one made for red-green colour blindness).
TEST_F(RosterTest, NameAndHealthColoursAreTheCampColours) {
    for (const StructData& camp : MatManager::DefaultCampColors(false)) {
        SCOPED_TRACE(static_cast<int>(camp.key));
        for (const glm::vec4& shown : {NameHelper::GetNameColor(camp.key), NameHelper::GetHpColor(camp.key),
                                       NameHelper::GetLoadNameColor(camp.key)}) {
            for (int channel = 0; channel < 4; ++channel) {
                // The tolerance is half of one 8-bit colour step, so a channel that went through
                // rounding to 0..255 still matches, while a neighbouring value does not.
                EXPECT_NEAR(shown[channel], camp.value[channel], 0.5f / 255.0f);
            }
        }
    }
}

TEST_F(RosterTest, EquipHelmetTwelveThousandRemovesIt) {
    platform::GameObject& stand = m_Level->CreateGameObject("Stand");
    auto data = std::make_shared<UIPlayerEntityData>(EntityExtension::GenerateSerialId(), 10001);
    data->Parent = &stand.GetTransform();
    data->HelmetId = 12001;
    const int id = data->Id();
    ASSERT_TRUE(EntityExtension::ShowUIPlayer(m_Entities, data));
    Frame();
    Frame();
    auto* model = dynamic_cast<UIPlayerEntity*>(m_Entities.GetEntity(id)->Logic());
    ASSERT_NE(model, nullptr);
    // The helmet is an entity of its own, attached as a child of the model, so the child count
    // shows whether it is worn.
    EXPECT_EQ(m_Entities.GetChildEntities(id).size(), 1u);
    model->EquipHelmet(12000);
    Frame();
    EXPECT_EQ(model->Data->HelmetId, 0);
    EXPECT_TRUE(m_Entities.GetChildEntities(id).empty());
}

class LocalControlTest : public PlayersFixture {};

TEST_F(LocalControlTest, HiddenPlayerStopsListening) {
    MyPlayerEntity* mine = ShowMine();
    m_Entities.HideEntity(mine->Id());
    Frame();
    // OnDragged is shared by the whole process, so a handler left behind would still be called for
    // a player that is hidden.
    EXPECT_EQ(platform::VirtualJoystick::OnDragged.Count(), 0);
}

TEST_F(LocalControlTest, TopUpOnlyWithTheSwitchClear) {
    ShowMine();
    Run(3.1f);
    EXPECT_EQ(CountLogs("plug foods create"), 0);  // FoodsRefresh is set in the fixture
    SetAb(false, false, false);
    Run(3.1f);
    EXPECT_EQ(CountLogs("plug foods create"), 1);
    Run(1.0f);
    // Twenty foods, each less than ten metres off the player along either ground axis (all on the ground here).
    const std::vector<FoodsLogic*>& free = FoodsManager::Instance().FoodsLogics;
    EXPECT_EQ(free.size(), 20u);
    for (const FoodsLogic* food : free) {
        // Raw coordinates are compared, which equals the offset from the player while the player
        // stands at the origin. The axes are bounded separately: a food at (9, 9) passes although
        // it is about 12.7 metres away.
        EXPECT_LT(std::abs(food->CachedPos.x), 10.0f);
        EXPECT_LT(std::abs(food->CachedPos.z), 10.0f);
    }
}

}  // namespace
}  // namespace arena::testing
