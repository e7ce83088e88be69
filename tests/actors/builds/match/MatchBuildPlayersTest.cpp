/*
 * Checks the player queries of MatchBuildActors with the local player and two rivals on the field.
 * The asking camp's own player is left out, and the rest come back in roster order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../../players/PlayersFixture.h"
#include "actors/builds/match/MatchBuildActors.h"

namespace arena::testing {
namespace {

using MatchBuildPlayersTest = PlayersFixture;

// What a tower asks before it turns to attack, answered from the living players of the match.
TEST_F(MatchBuildPlayersTest, PlayerQueriesAnswerWithRivalsWithinRangeInRosterOrder) {
    MyPlayerEntity* mine = ShowMine(glm::vec3(0.0f));
    AIPlayerEntity* near = ShowRival(CampType::Camp2, {4.0f, 0.0f, 0.0f});
    AIPlayerEntity* far = ShowRival(CampType::Camp3, {0.0f, 0.0f, -12.0f});
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    MatchBuildActors actors;
    const glm::vec3 origin(0.0f);
    struct Case {
        CampType Camp;
        float Range;
        std::vector<Entity*> Expected;
    };
    // Range 4.0 includes the rival standing exactly 4 units away, so the limit is inclusive here,
    // unlike for soldiers. Camp2 gets the local player at 0 and the rival at 12, but not itself.
    for (const Case& c : {Case{CampType::Camp1, 3.5f, {}}, Case{CampType::Camp1, 4.0f, {near}},
                          Case{CampType::Camp1, 12.5f, {near, far}}, Case{CampType::Camp2, 12.5f, {mine, far}},
                          Case{CampType::Camp3, 3.0f, {mine}}}) {
        SCOPED_TRACE(c.Range);
        EXPECT_EQ(actors.HasRangePlayer(origin, c.Range, c.Camp), !c.Expected.empty());
        EXPECT_EQ(actors.GetRangePlayers(origin, c.Range, c.Camp), c.Expected);
    }
}

}  // namespace
}  // namespace arena::testing
