/*
 * Checks the event ids that the design event singleton sends and the log lines that go with them.
 * A table pairs a call with the entry expected at the recording service and the expected log text,
 * and one loop runs every row. Finish and play time events take their level from a cached value
 * instead of an argument, so a separate test covers when that value is renewed.
 */
#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "analytics/GANewDesignEvent.h"

namespace arena::testing {
namespace {

// Sent is the complete recorded entry for the call, not a fragment.
struct DesignCase {
    std::function<void(GANewDesignEvent&)> Send;
    const char* Sent;
    const char* Logged;
};

TEST_F(AnalyticsWorld, DesignEventIdsAndLogLines) {
    GANewDesignEvent& ga = GANewDesignEvent::Instance();
    // The ids without a number argument are built from this level, hence the 3 in the rows below.
    EXPECT_EQ(ga.CachedLevel, 3);
    // Tied shares the Fail ids. In the last row the service records id and value as
    // Level3PlayTime=45, while the log text has "Value 45" after the id.
    const DesignCase cases[] = {
        {[](auto& g) { g.GameInsertShow(ABTestEnum::B, 7); }, "InsertShowB7", "GA NewDesignEvent   :InsertShowB7"},
        {[](auto& g) { g.GameInsertShow(ABTestEnum::C, 7); }, "InsertShowC7", "GA NewDesignEvent   :InsertShowC7"},
        {[](auto& g) { g.GameInsertShowComplet(ABTestEnum::A, 2); }, "InsertShowCompleteA2",
         "GA NewDesignEvent   :InsertShowCompleteA2"},
        {[](auto& g) { g.GameFinshInsertShow(GameFinish::Success); }, "SuccessInsertShow3",
         "GA NewDesignEvent   :SuccessInsertShow3"},
        {[](auto& g) { g.GameFinshInsertShow(GameFinish::Fail); }, "FailInsertShow3",
         "GA NewDesignEvent   :FailInsertShow3"},
        {[](auto& g) { g.GameFinshInsertShow(GameFinish::Tied); }, "FailInsertShow3",
         "GA NewDesignEvent   :FailInsertShow3"},
        {[](auto& g) { g.GameFinshInsertShowComplete(GameFinish::Success); }, "SuccessInsertComplete3",
         "GA NewDesignEvent   :SuccessInsertComplete3"},
        {[](auto& g) { g.GameFinshInsertShowComplete(GameFinish::Tied); }, "FailInsertComplete3",
         "GA NewDesignEvent   :FailInsertComplete3"},
        {[](auto& g) { g.BackHomeInsertComplete(12); }, "BackHomeInsertComplete12",
         "GA NewDesignEvent   :BackHomeInsertComplete12"},
        {[](auto& g) { g.LevelPlayTime(45); }, "Level3PlayTime=45", "GA NewDesignEvent   :Level3PlayTimeValue 45"},
    };
    for (const DesignCase& c : cases) {
        SCOPED_TRACE(c.Sent);
        // Cleared for every row, so comparing the whole list also catches an extra event.
        Service->Sent.clear();
        Logs.Clear();
        c.Send(ga);
        EXPECT_EQ(Service->Sent, std::vector<std::string>{c.Sent});
        EXPECT_EQ(Logs.Count(c.Logged), 1);
    }
}

TEST_F(AnalyticsWorld, CachedLevelFollowsTheUserWhenAMatchLoads) {
    GANewDesignEvent& ga = GANewDesignEvent::Instance();
    // Moving the user to level 9 does not touch the cache, which still holds 3. After
    // ClearAllCached the next event carries the 9.
    SetUser(9, false);
    EXPECT_EQ(ga.CachedLevel, 3);
    ga.ClearAllCached();
    ga.GameFinshInsertShow(GameFinish::Tied);
    EXPECT_EQ(Service->Sent, std::vector<std::string>{"FailInsertShow9"});
}

TEST_F(AnalyticsWorld, GroupLetters) {
    EXPECT_EQ(GANewDesignEvent::GetKeyValue(ABTestEnum::A), "A");
    EXPECT_EQ(GANewDesignEvent::GetKeyValue(ABTestEnum::B), "B");
    EXPECT_EQ(GANewDesignEvent::GetKeyValue(ABTestEnum::C), "C");
    // The cast value has no letter of its own and falls back to A.
    EXPECT_EQ(GANewDesignEvent::GetKeyValue(static_cast<ABTestEnum>(3)), "A");
}

}  // namespace
}  // namespace arena::testing
