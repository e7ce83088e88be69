/*
 * Runs the whole headless application through the life of a match: loading, putting the players
 * in, start, finish, result form, and the shutdown that leads into the next load. A test typically
 * builds a FlowApp from a user record, which decides mode and level, starts it, and runs frames
 * until the game reaches a wanted state. It then acts through the Game singleton and reads the
 * outcome from the state, the forms asked for, the captured log, the user record and the static
 * list of shows that ReportingPlayer keeps. Waits for a state return at once if the game is
 * already in it, so the order of waits matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "analytics/AnalysisEvent.h"
#include "core/GameSetting.h"
#include "core/IUIMask.h"
#include "core/camera/Camerafollow.h"
#include "core/game/Game.h"
#include "core/game/GameForms.h"
#include "core/game/LevelGame.h"
#include "core/game/MatchManagers.h"
#include "core/level/LevelReader.h"
#include "core/level/LevelSceneManager.h"
#include "data/DRLevel.h"
#include "data/DataTableExtension.h"
#include "entity/EntityExtension.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/entity/EntityManager.h"
#include "platform/event/EventPool.h"
#include "platform/nav/NavSystem.h"
#include "user/UserComponent.h"

namespace {

using arena::CampType;
using arena::Game;
using arena::GameEntry;
using arena::GameFinish;
using arena::GameState;
using arena::GameType;
using arena::testing::FlowApp;
using arena::testing::ReportingPlayer;

// Serves as the tolerance unit of the timing checks; two frames allow about 0.033 seconds.
constexpr double kFrame = 1.0 / 60.0;

// Every analysis event the game fires, in order.
struct AnalysisLog {
    std::vector<std::pair<arena::AnalysisEnum, std::string>> Events;
    // The handler captures this, so the log must stay at one address while events arrive; a copy
    // would not receive them. Build it before Start, or the first match's start event can be
    // missed.
    explicit AnalysisLog(platform::EventPool& pool) {
        pool.Subscribe<arena::AnalysisEvent>(
            [this](const void*, arena::AnalysisEvent& e) { Events.emplace_back(e.analysisEnum, e.CachedDataStr); },
            this);
    }
};

TEST(GameFlow, FreshUserLoadsTheTutorialBehindTheHomeWithItsNavMeshAndPutsThePlayersIn) {
    platform::LogCapture log;
    FlowApp flow;
    ASSERT_TRUE(flow.Start());
    EXPECT_EQ(Game::Instance().GameType, GameType::Guide);
    EXPECT_EQ(Game::Instance().GuideStep, arena::GuideStep::None);
    // A new user goes straight into the tutorial without seeing the home first.
    EXPECT_FALSE(flow.FormAsked("HomeForm"));

    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
    EXPECT_TRUE(log.ContainsText("Level Load"));
    EXPECT_EQ(flow.App().Nav().ActiveSceneName(), "Level_Guide");
    EXPECT_TRUE(flow.App().Nav().HasNavMesh());
    ASSERT_EQ(ReportingPlayer::Shows.size(), 2u);
    EXPECT_EQ(ReportingPlayer::Shows[0].Camp, CampType::Camp1);
    EXPECT_EQ(ReportingPlayer::Shows[1].Camp, CampType::Camp2);
    // The two players and the scenery of the level's theme.
    EXPECT_EQ(flow.App().Entities().EntityCount(), 3);
    // The Chinese text says how many characters were initialised; the number at its end must match
    // the two shows above.
    EXPECT_TRUE(log.ContainsText("初始化角色数量 2"));
}

// The flow asks for a form again when a chain overlaps; a form that is loading or already open must not stack a
// second instance over itself.
TEST(GameFlow, AFormThatIsLoadingOrOpenIsNotOpenedAgain) {
    FlowApp flow;
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
    // One more frame after Start gives the game form time to finish opening, so the next call
    // meets an open form, not a loading one.
    flow.App().App().RunFrame();
    ASSERT_TRUE(arena::GameForms::HasUIForm(arena::UIFormId::GameForm));
    // A refused request returns 0, while an accepted one returns a non-zero id.
    EXPECT_EQ(arena::GameForms::OpenUIForm(arena::UIFormId::GameForm), 0);
    flow.App().App().RunFrame();
    EXPECT_EQ(flow.App().UI().GetUIForms("GameForm").size(), 1u);

    arena::GameForms::CloseUIForm(arena::UIFormId::GameForm);
    // Closing makes the form available again, so this request is accepted. The next one comes
    // before any frame has run and meets the loading form, the other case that must be refused.
    EXPECT_NE(arena::GameForms::OpenUIForm(arena::UIFormId::GameForm), 0);
    EXPECT_EQ(arena::GameForms::OpenUIForm(arena::UIFormId::GameForm), 0);  // still loading
    flow.App().App().RunFrame();
    EXPECT_EQ(flow.App().UI().GetUIForms("GameForm").size(), 1u);
}

TEST(GameFlow, WithoutPlayerLogicsTheShowFailsLoggedAndTheMatchWaits) {
    platform::LogCapture log;
    // With false, no player logic is registered, so the shows fail and no player reports in. The
    // match then stays in Loaded, because its start waits for those reports.
    FlowApp flow(std::nullopt, false);
    ASSERT_TRUE(flow.Start());
    flow.Run(5.0);
    EXPECT_TRUE(log.ContainsText("Show entity failure with error message"));
    EXPECT_EQ(Game::Instance().State, GameState::Loaded);
}

struct ModeCase {
    const char* Name;
    // Used for both the UI and the logic level id; a value of 2 or less also marks the record as a
    // new user.
    int UILevel;
    bool LevelGuide;
    bool Tournament;
    GameType Expected;
    // The state expected six seconds after startup, with nobody pressing the battle button.
    GameState AfterRun;
};

class ModeChoice : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeChoice, TheUserRecordPicksTheMode) {
    const ModeCase& c = GetParam();
    platform::LogCapture log;
    arena::UserSetting user = FlowApp::OldUser(c.UILevel, c.UILevel);
    user.LevelGuide = c.LevelGuide;
    user.LastGameIsTournament = c.Tournament;
    user.NewUser = c.UILevel <= 2;
    FlowApp flow(user);
    ASSERT_TRUE(flow.Start());
    EXPECT_EQ(Game::Instance().GameType, c.Expected);
    // Outside the tutorial mode the user component must not report a pending tutorial. This bites
    // in the tournament case, whose record has LevelGuide set.
    EXPECT_FALSE(GameEntry::User->IsLevelGuide() && c.Expected != GameType::Guide);
    // The home is asked for only above UI level 2 and outside a tournament: level 5 gets it,
    // levels 0 and 1 do not.
    EXPECT_EQ(flow.FormAsked("HomeForm"), c.UILevel > 2 && !c.Tournament);
    flow.Run(6.0);
    EXPECT_EQ(Game::Instance().State, c.AfterRun);
}

// The names become test name suffixes, for which GoogleTest accepts no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Records, ModeChoice,
    ::testing::Values(ModeCase{"Tutorial", 0, true, false, GameType::Guide, GameState::Start},
                      ModeCase{"EarlyLevelStartsByItself", 1, false, false, GameType::Level, GameState::Start},
                      ModeCase{"LaterLevelWaitsForTheHome", 5, false, false, GameType::Level, GameState::Loaded},
                      ModeCase{"TournamentEvenWithTutorialPending", 0, true, true, GameType::Championships,
                               GameState::Start}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.Name); });

TEST(GameFlow, SixPlayersHalfASecondApartAndTheStartOneAndAHalfAfterTheLast) {
    platform::LogCapture log;
    // UI level 1 lets the match start by itself, while logic level 11 picks a level with six
    // players.
    FlowApp flow(FlowApp::OldUser(1, 11));
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
    const double startTime = flow.Now();
    const auto& shows = ReportingPlayer::Shows;
    ASSERT_EQ(shows.size(), 6u);
    for (std::size_t i = 0; i < shows.size(); ++i) {
        // Camps are single bits starting at the second one: the first player gets 1 << 1 = 2 and
        // the sixth 1 << 6 = 64.
        EXPECT_EQ(shows[i].Camp, static_cast<CampType>(1 << (i + 1))) << i;
        if (i > 0) {
            EXPECT_NEAR(shows[i].Time - shows[i - 1].Time, 0.5, 2 * kFrame) << i;
        }
    }
    // Five gaps of 0.5 and this wait put the start about 4 seconds after the first show.
    EXPECT_NEAR(startTime - shows.back().Time, 1.5, 2 * kFrame);
}

// Covers and uncovers at once.
class InstantMask : public arena::IUIMask {
public:
    void Init() override {}
    // Runs the callback inside the call, so whatever waits for the closed mask is done before the
    // caller continues. The callback must be set, since calling an empty std::function throws.
    void MaskFadeIn(std::function<void()> onClosed) override { onClosed(); }
    void MaskFadeOut(std::function<void()> onOpened, bool) override {
        if (onOpened) {
            onOpened();
        }
    }
    void HideMask() override {}
};

// Replaces the Level table by the tutorial row and the given rows, then shuts the running match down. The running
// mode still holds its row of the replaced table: with a mask that covers at once, the shutdown retires it before
// a frame could let it read that row.
bool ReplaceLevelsAndShutDown(const std::string& rows) {
    platform::DataTableManager& tables = *GameEntry::DataTable;
    // The old table has to go before another one of the same row type is loaded. Both early
    // returns come before the mask is swapped, so a failure leaves the mask as it was.
    if (!tables.DestroyDataTable<arena::DRLevel>()) {
        return false;
    }
    // Columns are separated by tabs, and a data row begins with one because its # column is empty.
    // A 0 in a PlayerCamp column means no player there.
    const std::string text =
        "#\tId\tComment\tAssetName\tGameTime\tPlayerCamp1\tPlayerCamp2\tPlayerCamp3\tPlayerCamp4\tPlayerCamp5\t"
        "PlayerCamp6\tCrossbowRefreshLevel\tCrossbowId\tPropId\tFoodRefreshId\tStarRefreshCount\n"
        "\t-1\tt\tLevel_Guide\t180\t1000\t1100\t0\t0\t0\t0\t2\t101\t0\t1\t30\n" +
        rows;
    if (!arena::DataTableExtension::LoadDataTableFromText(tables, "Level", text).Ok) {
        return false;
    }
    // The instant mask lives on this stack frame, so the real one must be back in place before the
    // function returns.
    arena::IUIMask* mask = GameEntry::UIMask;
    InstantMask instant;
    GameEntry::UIMask = &instant;
    Game::Instance().ShutdownGame();
    GameEntry::UIMask = mask;
    return true;
}

TEST(GameFlow, ALevelRowWithoutItsFirstPlayerPutsTheSecondInAsCampOne) {
    platform::LogCapture log;
    FlowApp flow(FlowApp::OldUser(1, 0));
    ASSERT_TRUE(flow.Start());
    // Drops the shows recorded so far, so the checks below count only the match loaded from the
    // replaced table.
    ReportingPlayer::Shows.clear();
    ASSERT_TRUE(
        ReplaceLevelsAndShutDown("\t0\tx\tLevel_Arena2A\t150\t0\t1000\t0\t0\t0\t0\t2\t101\t0\t2\t46\n"
                                 "\t1\ty\tLevel_Arena3A\t180\t1000\t1001\t1001\t0\t0\t0\t2\t101\t0\t13\t54\n"));
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
    ASSERT_EQ(ReportingPlayer::Shows.size(), 1u);
    // Camps are given out in the order players are found, not by column: player 1000 stands in
    // PlayerCamp2 and still gets Camp1.
    EXPECT_EQ(ReportingPlayer::Shows[0].Camp, CampType::Camp1);
    EXPECT_TRUE(log.ContainsText("初始化角色数量 1"));
}

// A level row naming a player that does not exist used to leave the match waiting for that player for ever.
TEST(GameFlow, ALevelNamingAMissingPlayerRowGoesBackToTheHome) {
    platform::LogCapture log;
    FlowApp flow(FlowApp::OldUser(1, 0));
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(ReplaceLevelsAndShutDown("\t0\tx\tLevel_Arena2A\t150\t1000\t1999\t0\t0\t0\t0\t2\t101\t0\t2\t46\n"));
    // The ten-second limit bounds a wait that is expected to fail; the game gives up on the load
    // and ends in HomeLoad.
    EXPECT_FALSE(flow.RunUntilState(static_cast<int>(GameState::Start), 10.0));
    EXPECT_EQ(Game::Instance().State, GameState::HomeLoad);
    EXPECT_EQ(Game::Instance().LoadFailure(), "level 0 names player row 1999, which does not exist");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                             "The match cannot load: level 0 names player row 1999, which does not exist. Back to "
                             "the home."));
    EXPECT_TRUE(flow.FormAsked("HomeForm"));
    // The battle button can not put players into a match that did not load.
    Game::Instance().LoadPlayer();
    EXPECT_TRUE(log.ContainsText("Players cannot be put in: the match did not load"));
}

TEST(GameFlow, ATieOpensOnlyTheTieFormWithoutCameraMoveOrWait) {
    platform::LogCapture log;
    FlowApp flow(FlowApp::OldUser(1, 0));
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
    arena::Camerafollow* rig = arena::LevelReader::Instance().CameraFollower;
    ASSERT_NE(rig, nullptr);
    platform::Transform* target = rig->GetTarget();
    ASSERT_NE(target, nullptr);
    // Taken right before the finish, so an unchanged count afterwards shows that the tie scheduled
    // no delayed step.
    const int pending = GameEntry::Scheduler->PendingCount();
    Game::Instance().FinishGame(GameFinish::Tied);
    EXPECT_TRUE(flow.FormAsked("TiedForm"));
    EXPECT_EQ(GameEntry::Scheduler->PendingCount(), pending);
    // Three seconds is longer than the wait after a fail, which ends between 1.0 and 1.5 seconds,
    // so a late camera move or fail form would show up here.
    flow.Run(3.0);
    EXPECT_EQ(rig->GetTarget(), target);
    EXPECT_FALSE(flow.FormAsked("FailForm"));
    // A tie counts as a failed game even though it has a form of its own.
    EXPECT_TRUE(Game::Instance().FailGame);
}

TEST(GameFlow, AFailTurnsTheCameraAfterTheConfiguredWaitThenOpensTheFailForm) {
    platform::LogCapture log;
    FlowApp flow(FlowApp::OldUser(1, 0));
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
    const int levelBefore = GameEntry::User->Data().LogicLevelId;
    arena::Camerafollow* rig = arena::LevelReader::Instance().CameraFollower;
    ASSERT_NE(rig, nullptr);
    Game::Instance().FinishGame(GameFinish::Fail);
    // The two runs bracket the configured wait: nothing has changed after 1.0 second, and both the
    // camera and the form have by 1.5.
    flow.Run(1.0);
    EXPECT_NE(rig->GetTarget(), nullptr);
    EXPECT_FALSE(flow.FormAsked("FailForm"));
    flow.Run(0.5);
    EXPECT_EQ(rig->GetTarget(), nullptr);  // no player manager names a winner here
    EXPECT_TRUE(flow.FormAsked("FailForm"));
    // A fail leaves the player on the same level.
    EXPECT_EQ(GameEntry::User->Data().LogicLevelId, levelBefore);
}

TEST(GameFlow, StartGameTwiceStartsOnce) {
    platform::LogCapture log;
    FlowApp flow(FlowApp::OldUser(1, 0));
    AnalysisLog analysis(flow.App().App().GetEventPool());
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
    // The match is already in Start, so this call must change nothing; a second start event would
    // break the count below.
    Game::Instance().StartGame();
    flow.Run(0.1);
    ASSERT_EQ(analysis.Events.size(), 1u);
    EXPECT_EQ(analysis.Events[0].first, arena::AnalysisEnum::GameStart);
    EXPECT_EQ(analysis.Events[0].second, "Level1");
}

TEST(GameFlow, ATieReportsAFailedLevelToAnalytics) {
    platform::LogCapture log;
    FlowApp flow(FlowApp::OldUser(1, 0));
    AnalysisLog analysis(flow.App().App().GetEventPool());
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
    Game::Instance().FinishGame(GameFinish::Tied);
    flow.Run(0.1);
    // The start event comes first, so the result of the match is at index 1. Analytics has the tie
    // arrive as GameFail.
    ASSERT_EQ(analysis.Events.size(), 2u);
    EXPECT_EQ(analysis.Events[1].first, arena::AnalysisEnum::GameFail);
}

struct ChampCase {
    GameFinish Finish;
    bool Win;
    arena::AnalysisEnum Kind;
};

class ChampionshipResult : public ::testing::TestWithParam<ChampCase> {};

TEST_P(ChampionshipResult, TheLastLevelWrapsAndTheEventsCarryTheJoinCount) {
    const ChampCase& c = GetParam();
    platform::LogCapture log;
    arena::UserSetting user = FlowApp::OldUser(5, 5);
    // This flag alone sends the level 5 user into the championship instead of to the home.
    user.LastGameIsTournament = true;
    user.ChampLevelId = 8;  // the last championship row
    FlowApp flow(user);
    AnalysisLog analysis(flow.App().App().GetEventPool());
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
    EXPECT_EQ(ReportingPlayer::Shows.size(), 1u);
    EXPECT_EQ(GameEntry::User->GetJoinCampCount(), 1);
    Game::Instance().FinishGame(c.Finish);
    flow.Run(0.1);
    ASSERT_EQ(analysis.Events.size(), 2u);
    // The number is the join count, not the championship level, which is 8 here. The start event
    // still carries 0, and the result carries 1 because this match has been counted by then.
    EXPECT_EQ(analysis.Events[0], std::make_pair(arena::AnalysisEnum::GameStart, std::string("ChampionshipsLevel0")));
    EXPECT_EQ(analysis.Events[1], std::make_pair(c.Kind, std::string("ChampionshipsLevel1")));
    const arena::UserSetting& after = GameEntry::User->Data();
    // Level 8 is the last, so the next is 0. The tie case expects the same, so the id moves on
    // whatever the result.
    EXPECT_EQ(after.ChampLevelId, 0);
    EXPECT_FALSE(after.LastGameIsTournament);
    ASSERT_EQ(after.TournamentRecords.size(), 1u);
    EXPECT_EQ(after.TournamentRecords[0].Win, c.Win);
    // The ordinary level progress is not touched by a championship.
    EXPECT_EQ(after.LogicLevelId, 5);
    EXPECT_EQ(Game::Instance().OldGameType, GameType::Championships);
}

INSTANTIATE_TEST_SUITE_P(Results, ChampionshipResult,
                         ::testing::Values(ChampCase{GameFinish::Success, true, arena::AnalysisEnum::GameSuccess},
                                           ChampCase{GameFinish::Tied, false, arena::AnalysisEnum::GameFail}),
                         [](const ::testing::TestParamInfo<ChampCase>& info) {
                             return info.param.Finish == GameFinish::Success ? "Success" : "Tied";
                         });

TEST(GameFlow, ShutdownClearsTheManagersAfterTheNextLoadAndBeforeItsSceneIsIn) {
    platform::LogCapture log;
    FlowApp flow(FlowApp::OldUser(1, 0));
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
    std::vector<std::string> steps;
    arena::MatchManagers& managers = arena::MatchManagers::Instance();
    // The hooks are set once the first match is running, so the list holds only the steps of the
    // shutdown and the load after it.
    managers.LoadGameTheme = [&](int) { steps.push_back("load"); };
    managers.FoodsInit = [&] { steps.push_back("init"); };
    managers.RegisterClear(arena::MatchManagers::ClearSlot::FoodsManager, [&] {
        // WaitingForUnload means the next scene has been loaded but is not in yet, which is the
        // moment the managers must be cleared.
        steps.push_back(arena::LevelSceneManager::Instance().PlayScene.State == arena::LevelSceneState::WaitingForUnload
                            ? "clear-waiting"
                            : "clear");
    });
    Game::Instance().ShutdownGame();
    // The screen mask closes first; the next load starts behind it.
    EXPECT_EQ(Game::Instance().State, GameState::Start);
    // The state is still Start while the mask closes, so waiting for Start directly would return
    // at once with the old match. Waiting for Loading first makes sure the next match is the one
    // reached.
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Loading)));
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
    EXPECT_EQ(steps, (std::vector<std::string>{"load", "clear-waiting", "init"}));
    EXPECT_EQ(flow.App().Scenes().GetLoadedSceneAssetNames().size(), 2u);  // the home and the new level
    managers.LoadGameTheme = nullptr;
    managers.FoodsInit = nullptr;
}

class StrayEffect : public platform::EntityLogic {};

TEST(GameFlow, AShutdownFreesThePooledEntitiesThatTheEndedMatchNeverShowed) {
    platform::LogCapture log;
    FlowApp flow(FlowApp::OldUser(1, 0));
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
    platform::EntityManager& entities = flow.App().Entities();
    // The logic must be registered under this name before ShowEntity asks for it.
    entities.LogicRegistry().Register<StrayEffect>("StrayEffect");
    // From the game's generator, as every id the game shows: the manager's own would repeat the theme scenery's.
    const int id = arena::EntityExtension::GenerateSerialId();
    ASSERT_TRUE(entities.ShowEntity(id, "StrayEffect", "FX_Hit", "Effect"));
    // Gives the show some frames to complete, since only an entity that is in can be hidden into
    // the pool.
    flow.Run(0.1);
    ASSERT_TRUE(entities.HasEntity(id));
    entities.HideEntity(id);
    const platform::EntityGroup& effects = *entities.GetEntityGroup("Effect");
    ASSERT_EQ(effects.PooledCount(), 1);

    Game::Instance().ShutdownGame();
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Loading)));
    // The first shutdown ends the match that used the effect, so the pooled instance survives. The
    // second ends a match that did not use it, and only then is it freed.
    EXPECT_EQ(effects.PooledCount(), 1) << "the match that showed it keeps it for the next";
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
    Game::Instance().ShutdownGame();
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Loading)));
    EXPECT_EQ(effects.PooledCount(), 0) << "a whole match went by without it";
}

TEST(GameFlow, ManagersAreClearedInTheFixedOrderWhateverTheRegistrationOrder) {
    platform::LogCapture log;
    // A local instance keeps the clears that the game registered with the singleton out of this
    // test.
    arena::MatchManagers managers;
    std::vector<int> order;
    using Slot = arena::MatchManagers::ClearSlot;
    const int count = static_cast<int>(Slot::Count);
    // Registers from the last slot to the first, so running in registration order would give the
    // reverse of the expected list. The index is captured by value because it changes with each
    // turn.
    for (int i = count - 1; i >= 0; --i) {
        managers.RegisterClear(static_cast<Slot>(i), [&order, i] { order.push_back(i); });
    }
    managers.ClearAll();
    std::vector<int> expected;
    for (int i = 0; i < count; ++i) {
        expected.push_back(i);
    }
    EXPECT_EQ(order, expected);
}

TEST(GameFlow, TutorialWinCompletesTheTutorialAdvancesBothIdsAndReloadsAsALevel) {
    platform::LogCapture log;
    FlowApp flow;
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
    // A copy, not a reference, because Data gives access to the live record, which the win
    // changes.
    const arena::UserSetting before = GameEntry::User->Data();
    // The tutorial runs on LevelGame too, so the cast succeeds although the game type is Guide.
    auto* mode = dynamic_cast<arena::LevelGame*>(Game::Instance().CurrentGame.get());
    ASSERT_NE(mode, nullptr);
    Game::Instance().FinishGame(GameFinish::Success);
    // Called directly instead of waiting for the end sequence. In the tutorial it completes the
    // guide, raises both ids by one and starts a reload, without asking for the rank form.
    mode->OpenRankForm();
    const arena::UserSetting& after = GameEntry::User->Data();
    EXPECT_FALSE(after.LevelGuide);
    EXPECT_EQ(after.LogicLevelId, before.LogicLevelId + 1);
    EXPECT_EQ(after.UILevelId, before.UILevelId + 1);
    EXPECT_FALSE(flow.FormAsked("RankForm"));
    // The mode changes only once the mask has closed.
    flow.RunPastMask();
    EXPECT_EQ(Game::Instance().GameType, GameType::Level);
    flow.Run(0.1);
}

TEST(GameFlow, TheLevelAdvancesWhenTheRankFormOpens) {
    platform::LogCapture log;
    FlowApp flow(FlowApp::OldUser(1, 0));
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
    auto* mode = dynamic_cast<arena::LevelGame*>(Game::Instance().CurrentGame.get());
    ASSERT_NE(mode, nullptr);
    const int before = GameEntry::User->Data().UILevelId;
    // No finish is reported first, so the raised level id can come only from opening the form.
    mode->OpenRankForm();
    EXPECT_TRUE(flow.FormAsked("RankForm"));
    EXPECT_EQ(GameEntry::User->Data().UILevelId, before + 1);
}

TEST(GameFlow, DebugKeyCWithDebugModeForcesAChampionship) {
    platform::LogCapture log;
    FlowApp flow(FlowApp::OldUser(5, 5));
    ASSERT_TRUE(flow.Start());
    flow.Run(1.0);
    // With debug mode off the same key press must leave the mode alone; the second half repeats it
    // with debug mode on.
    arena::GameSetting::Instance().SetIsDebug(false);
    flow.App().DebugKeys().Press('C');
    Game::Instance().Update(0.0f);
    EXPECT_EQ(Game::Instance().GameType, GameType::Level);
    arena::GameSetting::Instance().SetIsDebug(true);
    flow.App().DebugKeys().Press('C');
    Game::Instance().Update(0.0f);
    // Switched off again before more frames run, so that no debug key can act during the change of
    // mode.
    arena::GameSetting::Instance().SetIsDebug(false);
    flow.RunPastMask();
    EXPECT_EQ(Game::Instance().GameType, GameType::Championships);
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
}

}  // namespace

TEST(GameFlow, ASecondLoadPlayerInTheSameMatchIsIgnored) {
    platform::LogCapture log;
    FlowApp flow(FlowApp::OldUser(1, 0));
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(flow.RunUntilState(static_cast<int>(GameState::Start)));
    // Counted once the match has started, when its own players are already in.
    const std::size_t shows = ReportingPlayer::Shows.size();
    const int entities = flow.App().Entities().EntityCount();
    ASSERT_GT(shows, 0u);

    Game::Instance().LoadPlayer();
    // Players come half a second apart, so five seconds would be enough for a second batch to
    // appear if the call had scheduled one.
    flow.Run(5.0);
    EXPECT_EQ(ReportingPlayer::Shows.size(), shows);
    EXPECT_EQ(flow.App().Entities().EntityCount(), entities);
    EXPECT_TRUE(log.ContainsText("Players are already in this match; the second call was ignored."));
}
