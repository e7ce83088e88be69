/*
 * Checks the tournament's time rules, first as plain calculations on given moments and then
 * through a user component that saves its results. The schedule tests pass fixed moments built by
 * At, so no clock or store takes part. The reward test starts from the fixture's m_Now, stores a
 * record, loads it with Init, and then moves m_Now forward before it adds a result. That order
 * lets stored results age between loading and adding.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "UserFixture.h"
#include "user/TournamentRecords.h"
#include "user/TournamentSchedule.h"
#include "user/UserSettingJson.h"

namespace {

using arena::TournamentRecords;
using arena::TournamentSchedule;
using namespace std::chrono;
using TimePoint = system_clock::time_point;

// Day 0 is 1 January 2027.
TimePoint At(int day, int hour, int minute, int second = 0) {
    // sys_days carries no time zone, so these moments are in UTC. The parts are simply added up,
    // so a negative day works too: day -30 is 2 December 2026.
    return sys_days{year{2027} / 1 / 1} + days{day} + hours{hour} + minutes{minute} + seconds{second};
}

TEST(TournamentScheduleTest, CountDownReadsHoursMinutesSecondsOfWholeSecondsLeft) {
    struct Case {
        TimePoint Now;
        TimePoint Target;
        const char* Text;
    };
    // From day 0, 10:00 to day 1, 18:30 is 24 h plus 8 h 30 min, hence 32:30:00. From 0.1 s to 1 s
    // leaves 900 ms, which is cut to 0 seconds, not rounded up.
    const Case cases[] = {
        {At(0, 10, 0), At(0, 18, 30), "08:30:00"},
        {At(0, 10, 0), At(1, 18, 30), "32:30:00"},  // hours go past 23
        {At(0, 0, 0), At(0, 1, 1, 1), "01:01:01"},
        {At(0, 0, 0), At(4, 4, 0), "100:00:00"},
        {At(0, 0, 0) + milliseconds{100}, At(0, 0, 0, 1), "00:00:00"},  // whole seconds only
        {At(0, 12, 0), At(0, 12, 0), "00:00:00"},
        {At(0, 12, 0), At(0, 11, 0), "00:00:00"},  // a moment already gone never reads negative
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TournamentSchedule::CountDown(c.Now, c.Target), c.Text);
    }
}

TEST(TournamentScheduleTest, TheNextRoundIsTodayAtTheRegistrationTimeOrTomorrowOnceItHasCome) {
    // Registered at 18:30:45: the round starts at 18:30 sharp, whatever day the player came.
    const TimePoint registered = At(-30, 18, 30, 45);
    struct Case {
        TimePoint Now;
        TimePoint Next;
    };
    // At 18:29:59 today's round is still ahead; at 18:30:00 exactly it counts as begun, so the
    // next is a day later.
    const Case cases[] = {
        {At(0, 10, 0), At(0, 18, 30)}, {At(0, 18, 29, 59), At(0, 18, 30)}, {At(0, 18, 30), At(1, 18, 30)},
        {At(0, 20, 0), At(1, 18, 30)}, {At(0, 23, 59, 59), At(1, 18, 30)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TournamentSchedule::NextRoundStart(c.Now, registered), c.Next);
    }
    EXPECT_EQ(TournamentSchedule::YesterdayRoundStart(At(0, 10, 0), registered), At(-1, 18, 30));
}

TEST(TournamentScheduleTest, ResultsBeforeYesterdaysRoundStartAreDropped) {
    const TimePoint registered = At(-5, 22, 0);
    std::vector<TournamentRecords> records = {{At(0, 21, 59), true}, {At(0, 22, 0), false}, {At(1, 0, 10), true}};
    // Just after midnight the round began yesterday at 22:00: a result at 22:00 belongs to it, 21:59 does not.
    EXPECT_TRUE(TournamentSchedule::DropOldRecords(records, At(1, 0, 20), registered));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].MatchTime, At(0, 22, 0));
    // Yesterday's start depends on the date of now: late on day 1 it is still day 0, 22:00, so
    // both remaining results stay and false reports that nothing was dropped.
    EXPECT_FALSE(TournamentSchedule::DropOldRecords(records, At(1, 23, 0), registered));
    EXPECT_TRUE(TournamentSchedule::DropOldRecords(records, At(2, 0, 5), registered)) << "now before day 1, 22:00";
    EXPECT_TRUE(records.empty());
}

// The round's reward is paid with its third result, in the same save, win or lose; never by anything else.
TEST_F(UserFixture, TheThirdResultOfARoundPaysTheRewardInItsOwnSave) {
    const TimePoint start = m_Now;
    struct Case {
        const char* Name;
        std::vector<TournamentRecords> Before;
        TimePoint Now;
        std::size_t After;
        int Paid;
    };
    const std::vector<Case> cases = {
        {"first result", {}, start + hours{1}, 1, 0},
        {"second result", {{start, true}}, start + hours{1}, 2, 0},
        {"third result, a loss", {{start, true}, {start, true}}, start + hours{1}, 3, TournamentRecords::Rewards},
        {"third result, a win", {{start, false}, {start, false}}, start + hours{1}, 3, TournamentRecords::Rewards},
        {"fourth result starts a new round", {{start, true}, {start, true}, {start, false}}, start + hours{1}, 1, 0},
        {"third result after the round's other two went stale", {{start, true}, {start, true}}, start + days{3}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        arena::UserSetting stored = arena::UserSetting::Fresh(start);
        stored.GoldCount = 50;
        stored.TournamentRecords = c.Before;
        StoreRecord(arena::UserSettingToJson(stored));
        // Init reads the record from the store, so each case needs a new component, and the global
        // pointer must follow because the assignment destroys the old one.
        m_User = MakeUser();
        arena::GameEntry::User = m_User.get();
        m_User->Init();
        TakeChangedEvents();
        // Three days on, both stored results lie before yesterday's round start, so the new one is
        // the first of its round and pays nothing.
        m_Now = c.Now;
        m_User->AddTournamentRecord(false);
        // A reward saved by a separate step would raise a second event here.
        EXPECT_EQ(TakeChangedEvents(), 1);
        const arena::UserSetting saved = ReadBackFromDisk();
        EXPECT_EQ(saved.TournamentRecords.size(), c.After);
        EXPECT_EQ(saved.GoldCount, 50 + c.Paid);
    }
}

}  // namespace
