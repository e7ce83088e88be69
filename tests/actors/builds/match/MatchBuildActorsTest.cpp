/*
 * Checks the enemy queries of MatchBuildActors against real soldiers, produced by a spawn point
 * that is moved before each one. Soldiers count for every asking camp, and the range limit is
 * exclusive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../../enemies/EnemyFixture.h"
#include "actors/builds/match/MatchBuildActors.h"

namespace arena::testing {
namespace {

class MatchBuildActorsTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        m_Point = &AddPoint("EnemyPoint1", glm::vec3(0.0f));
    }

    // Only the entity manager is updated, with zero time, so the show completes while the soldier
    // stays where it was put. The newest soldier is the last in the manager's list.
    EnemyEntity& Spawn(const glm::vec3& position) {
        m_Point->GetTransform().SetPosition(position);
        m_Point->ProduceEnemy(1, 1);
        m_Point->ProduceEnemy();
        m_Entities.Update(0.0f, 0.0f);
        EXPECT_FALSE(Soldiers().empty());
        return *Soldiers().back();
    }

    EnemyProduceComppnent* m_Point = nullptr;
    MatchBuildActors m_Actors;
};

// What a championship tower asks before it turns to attack, answered from the soldiers on the field.
TEST_F(MatchBuildActorsTest, EnemyQueriesAnswerWithTheSoldiersStrictlyInRangeOfAnyCamp) {
    EnemyEntity& near = Spawn({4.0f, 0.0f, 0.0f});
    EnemyEntity& far = Spawn({0.0f, 0.0f, -12.0f});
    ASSERT_NE(&near, &far);
    const glm::vec3 origin(0.0f);
    struct Case {
        float Range;
        std::vector<Entity*> Expected;
    };
    // The soldiers stand 4 and 12 units away. Range 4.0 finds nobody because the distance must be
    // smaller than the range.
    for (const Case& c : {Case{3.5f, {}}, Case{4.0f, {}}, Case{4.5f, {&near}}, Case{12.5f, {&near, &far}}}) {
        for (CampType camp : {CampType::Camp1, CampType::Camp2}) {
            EXPECT_EQ(m_Actors.HasRangeEnemy(origin, c.Range, camp), !c.Expected.empty()) << c.Range;
            EXPECT_EQ(m_Actors.GetRangeEnemies(origin, c.Range, camp), c.Expected) << c.Range;
        }
    }
    // The far soldier is 2 units from this centre, the near one over 10.
    EXPECT_TRUE(m_Actors.HasRangeEnemy({0.0f, 0.0f, -10.0f}, 2.5f, CampType::Camp1));
}

TEST_F(MatchBuildActorsTest, NoSoldiersNoEnemyInRange) {
    EXPECT_FALSE(m_Actors.HasRangeEnemy(glm::vec3(0.0f), 1000.0f, CampType::Camp1));
    EXPECT_TRUE(m_Actors.GetRangeEnemies(glm::vec3(0.0f), 1000.0f, CampType::Camp1).empty());
}

}  // namespace
}  // namespace arena::testing
