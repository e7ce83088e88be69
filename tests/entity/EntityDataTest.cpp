/*
 * Checks the ids and default values of spawn data before any table row or caller fills it in. Data
 * built from a type id alone takes the next serial id from a counter shared by all the data types,
 * and that counter runs downwards through the negative numbers. Passing an id explicitly bypasses
 * the counter.
 */
#include <gtest/gtest.h>

#include <limits>

#include "entity/AttentionEntityData.h"
#include "entity/BulletEntityData.h"
#include "entity/CoinUIEntityData.h"
#include "entity/CrossbowEntityData.h"
#include "entity/EffectData.h"
#include "entity/EnemyEntityData.h"
#include "entity/EntityExtension.h"
#include "entity/PlayerEntityData.h"
#include "entity/ShopBricksEntityData.h"
#include "entity/ThemeEntityData.h"

namespace arena {
namespace {

TEST(EntityDataTest, FreshDataTakesConsecutiveNegativeIds) {
    // The order of these declarations matters, since each one takes the next id: if the first gets
    // -5, the others get -6 and -7, and the call below returns -8.
    const EffectData first(90001);
    const PlayerEntityData second(10000);
    const ThemeEntityData third(7001);
    EXPECT_LT(first.Id(), 0);
    EXPECT_EQ(second.Id(), first.Id() - 1);
    EXPECT_EQ(third.Id(), first.Id() - 2);
    EXPECT_EQ(EntityExtension::GenerateSerialId(), first.Id() - 3);
    EXPECT_EQ(third.TypeId(), 7001);
}

TEST(EntityDataTest, GivenIdIsKeptAndTakesNoSerial) {
    // Other tests in the same run may have moved the counter, so the test compares with a fresh
    // serial and not with a fixed number.
    const int before = EntityExtension::GenerateSerialId();
    const ShopBricksEntityData given(42, 1000);
    EXPECT_EQ(given.Id(), 42);
    EXPECT_EQ(given.TypeId(), 1000);
    EXPECT_EQ(EntityExtension::GenerateSerialId(), before - 1);
}

TEST(EntityDataTest, PlacementStartsAtOriginWithoutRotation) {
    CoinUIEntityData data(1001);
    EXPECT_EQ(data.Position(), glm::vec3(0.0f));
    // The quaternion's w comes first here, so (1, 0, 0, 0) is the rotation that turns nothing.
    EXPECT_EQ(data.Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    data.SetPosition({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(data.Position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST(EntityDataTest, DefaultsThatTheActorsRelyOn) {
    // Code that does not set these fields gets the values below, so changing a default changes its
    // behaviour too.
    EXPECT_EQ(CrossbowEntityData(61001).CampType, CampType::Public);
    EXPECT_TRUE(BulletEntityData(60001).IsMove);
    EXPECT_FLOAT_EQ(EnemyEntityData(62001).AttrackPlayerRange, 2.0f);
    EXPECT_EQ(CoinUIEntityData(1001).CoinCount, 1);

    const AttentionEntityData attention(1002);
    EXPECT_EQ(attention.Title, "Attention!");
    EXPECT_TRUE(attention.Content.empty());
    EXPECT_EQ(attention.StayPosition, glm::vec3(0.0f, 200.0f, 0.0f));
    EXPECT_TRUE(attention.Name().empty());

    const EffectData effect(90002);
    EXPECT_FLOAT_EQ(effect.KeepTime, 3.0f);
    EXPECT_EQ(effect.Offset, glm::vec3(0.0f));
    EXPECT_EQ(effect.Target, nullptr);
    // Zero means no target here; it cannot clash with the generated ids, which are negative.
    EXPECT_EQ(effect.TargetId, 0);
    EXPECT_FLOAT_EQ(effect.Scale, 1.0f);
    EXPECT_FALSE(effect.Attrach);

    const PlayerEntityData player(10000);
    EXPECT_EQ(player.CapID, 0);
    EXPECT_EQ(player.Parent, nullptr);
    EXPECT_TRUE(player.Name().empty());
}

}  // namespace
}  // namespace arena
