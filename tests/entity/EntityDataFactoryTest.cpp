/*
 * Checks how EntityDataFactory turns table rows into the spawn data for players, dinosaurs,
 * crossbows, bullets, enemies, props, buffs and archers. A caller passes a row id together with
 * what the row cannot know, such as a position, a camp or a build site, and gets back a filled
 * object. For an id without a row the tests expect null, and a dinosaur level past the end of its
 * array raises an exception instead. The rows, the user record and the captured log come from the
 * shared fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EntityFixture.h"
#include "entity/ArcherEntityData.h"
#include "entity/BuffEntityData.h"
#include "entity/BulletEntityData.h"
#include "entity/CrossbowEntityData.h"
#include "entity/DinoEntityData.h"
#include "entity/EnemyEntityData.h"
#include "entity/EntityDataFactory.h"
#include "entity/PlayerEntityData.h"
#include "entity/PropEntityData.h"
#include "platform/data/DataRowPropertyArray.h"
#include "platform/scene/Transform.h"

namespace arena {
namespace {

using platform::LogLevel;

class EntityDataFactoryTest : public testing::EntityFixture {
protected:
    // The computer looks are drawn from the record only after the early levels.
    void PastEarlyLevels() {
        for (int i = 0; i < 5; ++i) {
            m_User.AddLogicLevelId();
        }
        // Raising the level may log messages of its own; clearing them leaves the test with an
        // empty log.
        m_Log.Clear();
    }
};

TEST_F(EntityDataFactoryTest, LocalPlayerWearsTheUsersSkinAndHelmet) {
    // The skin and helmet of the local player come from the user record, so they are set there
    // before the data is built.
    m_User.SetPlayerDefaultSkinId(10005);
    m_User.SetPlayerCapUseSkinID(12003);
    const auto data = EntityDataFactory::PlayerEntityData(1000, {1.0f, 0.0f, 2.0f}, CampType::Camp1);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->TypeId(), EntityDataFactory::PlayerModelTypeId);
    EXPECT_EQ(data->EntityID, 10005);
    EXPECT_EQ(data->CapID, 12003);
    EXPECT_EQ(data->PlayerType, PlayerType::MyPlayer);
    EXPECT_EQ(data->CampType, CampType::Camp1);
    EXPECT_EQ(data->Position(), glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(data->Name(), "Me");
    EXPECT_EQ(data->Hp, 20);
    // Ids made for new spawn data are negative, which keeps them apart from the positive row ids.
    EXPECT_LT(data->Id(), 0);
}

TEST_F(EntityDataFactoryTest, EveryBehaviourColumnLandsInItsField) {
    // The short form takes only the row id and leaves position and camp at their defaults.
    const auto data = EntityDataFactory::PlayerEntityData(1001);
    ASSERT_NE(data, nullptr);
    // Column k of the fixture row holds k + 0.25 (floats) or k (ints).
    const float floats[] = {data->MoveSpeed,           data->IdleTime,       data->AttrackTime,
                            data->BeAttractTime,       data->FindPropRandom, data->BuildOrCannonRandom,
                            data->FindEmptyBuildRandom};
    // The first seven columns are all floats, so a loop can check them: column 0 holds 0.25 and
    // column 6 holds 6.25. From column 7 on, ints and floats mix and are checked one by one.
    // Because each column has a different value, two swapped fields cannot go unnoticed.
    for (int k = 0; k < 7; ++k) {
        EXPECT_FLOAT_EQ(floats[k], static_cast<float>(k) + 0.25f) << "column " << k;
    }
    EXPECT_EQ(data->FindEmptyBuildCount, 7);
    EXPECT_FLOAT_EQ(data->UpgradeBuildRandom, 8.25f);
    EXPECT_EQ(data->UpgradeBuildCount, 9);
    EXPECT_FLOAT_EQ(data->FindEmptyCannonRandom, 10.25f);
    EXPECT_EQ(data->FindEmptyCannonCount, 11);
    EXPECT_FLOAT_EQ(data->UpgradeCannonRandom, 12.25f);
    EXPECT_EQ(data->UpgradeCannonCount, 13);
    EXPECT_FLOAT_EQ(data->PursuitRandom, 14.25f);
    EXPECT_FLOAT_EQ(data->PursuitTime, 15.25f);
    EXPECT_FLOAT_EQ(data->PursuitCoolTime, 16.25f);
    EXPECT_FLOAT_EQ(data->FindFoodRange, 17.25f);
    EXPECT_FLOAT_EQ(data->FightRandom, 18.25f);
    EXPECT_EQ(data->FightCount, 19);
    EXPECT_FLOAT_EQ(data->EscapeRandom, 20.25f);
    EXPECT_FLOAT_EQ(data->EscapeRange, 21.25f);
    EXPECT_FLOAT_EQ(data->EscapeTime, 22.25f);
    EXPECT_EQ(data->AutoAdd, 23);
    EXPECT_EQ(data->RefreshPlayerDataTime, 24);
    EXPECT_EQ(data->RefreshPlayerDataID, 25);
    EXPECT_FLOAT_EQ(data->FindPlayerInterval, 26.25f);
    EXPECT_EQ(data->PlayerType, PlayerType::AIPLayer1);
    EXPECT_EQ(data->Name(), "Rival101");
}

// Skin and helmet are drawn separately for a computer player. Counting how often both are plain
// shows whether the two draws really are independent.
TEST_F(EntityDataFactoryTest, ComputerLooksAreDefaultSeventyPercentOfTheTimeEachIndependently) {
    PastEarlyLevels();
    const int trials = 4000;
    int defaultSkin = 0;
    int noHelmet = 0;
    int both = 0;
    for (int i = 0; i < trials; ++i) {
        const auto data = EntityDataFactory::PlayerEntityData(1002);
        ASSERT_NE(data, nullptr);
        const bool plainSkin = data->EntityID == EntityDataFactory::DefaultPlayerSkinId;
        const bool plainHead = data->CapID == 0;
        defaultSkin += plainSkin;
        noHelmet += plainHead;
        both += plainSkin && plainHead;
        EXPECT_TRUE(data->EntityID >= 10001 && data->EntityID <= 10012) << data->EntityID;
    }
    // The random skin may itself be 10001 (one in twelve), a random helmet never is "none".
    const double skinRate = 0.7 + 0.3 / 12.0;
    // The rate is 0.7 + 0.025 = 0.725. Over 4000 trials one standard deviation is about 0.007, so
    // the margin of 0.03 is roughly four of them: wide enough for chance, narrow enough to notice
    // a changed percentage.
    EXPECT_NEAR(defaultSkin / static_cast<double>(trials), skinRate, 0.03);
    EXPECT_NEAR(noHelmet / static_cast<double>(trials), 0.7, 0.03);
    // Independent draws give 0.725 * 0.7, about 0.51. A single draw deciding both would give about
    // 0.7 and fail here.
    EXPECT_NEAR(both / static_cast<double>(trials), skinRate * 0.7, 0.03);
}

TEST_F(EntityDataFactoryTest, MissingPlayerRowLogsAndGivesNothing) {
    EXPECT_EQ(EntityDataFactory::PlayerEntityData(4242), nullptr);
    EXPECT_TRUE(m_Log.Contains(LogLevel::Error, "角色配置表数据 编号 '4242' 不存在"));
    m_Log.Clear();
    EXPECT_EQ(EntityDataFactory::PlayerEntityData(4243, glm::vec3(1.0f), CampType::Camp2), nullptr);
    EXPECT_TRUE(m_Log.Contains(LogLevel::Error, "角色配置表数据 编号 '4243' 不存在"));
    // The refresh form looks up the same table and reports a missing row with the same message.
    EXPECT_EQ(EntityDataFactory::RefreshPlayerData(4244, CampType::Camp2), nullptr);
    EXPECT_TRUE(m_Log.Contains(LogLevel::Error, "角色配置表数据 编号 '4244' 不存在"));
}

TEST_F(EntityDataFactoryTest, RefreshedProfileCarriesBehaviourButNoLooksOrHitPoints) {
    const auto data = EntityDataFactory::RefreshPlayerData(1002, CampType::Camp3);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->TypeId(), 10007);
    EXPECT_EQ(data->CampType, CampType::Camp3);
    EXPECT_EQ(data->PlayerType, PlayerType::AIPLayer2);
    EXPECT_FLOAT_EQ(data->MoveSpeed, 0.25f);
    EXPECT_FLOAT_EQ(data->FindPlayerInterval, 26.25f);
    // Zero and empty mean not filled in. The result carries behaviour values only and cannot stand
    // in for complete player data.
    EXPECT_EQ(data->Hp, 0);
    EXPECT_EQ(data->EntityID, 0);
    EXPECT_TRUE(data->Name().empty());
}

TEST_F(EntityDataFactoryTest, DinoComesFromTheLevelPositionOfItsBuildRow) {
    // The fixture's own address serves as a recognisable pointer. It is only stored and compared
    // here and must not be dereferenced, since no such component exists at that address.
    auto* site = reinterpret_cast<DinoBuildComponent*>(this);
    const auto data = EntityDataFactory::DinoEntityData(1001, {5.0f, 0.0f, -5.0f}, 3, site);
    ASSERT_NE(data, nullptr);
    // Levels index the array from 0, so level 3 is the fourth entry, 50004, and level 0 is 50001.
    // Many values below carry the 3 of their level, such as 130, 6.3 and 2.3, so reading a
    // neighbouring entry would show.
    EXPECT_EQ(data->TypeId(), 50004);
    EXPECT_EQ(data->DinoLevel, 3);
    EXPECT_EQ(data->Position(), glm::vec3(5.0f, 0.0f, -5.0f));
    EXPECT_EQ(data->Comp, site);
    EXPECT_FLOAT_EQ(data->CameraScale, 1.3f);
    EXPECT_EQ(data->ArcherId, 40003);
    EXPECT_EQ(data->BulletId, 3003);
    EXPECT_EQ(data->HP, 130);
    EXPECT_EQ(data->Power, 3);
    EXPECT_FLOAT_EQ(data->AttrackRange, 6.3f);
    EXPECT_FLOAT_EQ(data->AttrackSpeed, 2.3f);
    EXPECT_FLOAT_EQ(data->AttrackCount, 3.0f);
    EXPECT_FLOAT_EQ(data->ModuleScale, 0.8f);
    EXPECT_EQ(data->UpgradeCount, 6);
    EXPECT_EQ(data->ColliderSize, glm::vec3(4.0f, 3.0f, 4.0f));

    // Level 0 is the first entry; the short form leaves the level field alone.
    const auto foundation = EntityDataFactory::DinoEntityData(1001, 0, nullptr);
    ASSERT_NE(foundation, nullptr);
    EXPECT_EQ(foundation->TypeId(), 50001);
    EXPECT_EQ(foundation->DinoLevel, 0);
}

TEST_F(EntityDataFactoryTest, DinoFailures) {
    EXPECT_EQ(EntityDataFactory::DinoEntityData(7777, 0, nullptr), nullptr);
    // The text is the same as for a missing player row, so only the id tells which lookup failed.
    EXPECT_TRUE(m_Log.Contains(LogLevel::Error, "角色配置表数据 编号 '7777' 不存在"));
    m_Log.Clear();
    // The build row exists but names a dinosaur the table does not have: the message names the build row.
    EXPECT_EQ(EntityDataFactory::DinoEntityData(1002, glm::vec3(0.0f), 1, nullptr), nullptr);
    EXPECT_TRUE(m_Log.Contains(LogLevel::Error, "角色配置表数据 编号 '1002' 不存在"));
    try {
        // The row exists but its array has no entry 7. That counts as an error in the caller, so
        // it raises rather than returning null.
        EntityDataFactory::DinoEntityData(1001, 7, nullptr);
        // Reached only if nothing was thrown. An exception of another type is not caught below and
        // fails the test as well.
        FAIL() << "a level past the array must raise";
    } catch (const platform::DataRowArrayError& error) {
        EXPECT_STREQ(error.what(), "GetLevelAt with invalid index '7'.");
    }
}

TEST_F(EntityDataFactoryTest, CrossbowBulletEnemyPropAndBuffRows) {
    auto* site = reinterpret_cast<CannonBuildComponent*>(this);
    const auto crossbow = EntityDataFactory::CrossbowEntityData(101, {1.0f, 2.0f, 3.0f}, site);
    ASSERT_NE(crossbow, nullptr);
    EXPECT_EQ(crossbow->TypeId(), 61001);
    EXPECT_EQ(crossbow->Comp, site);
    // The builder takes no camp for a crossbow, so it starts out as Public.
    EXPECT_EQ(crossbow->CampType, CampType::Public);
    EXPECT_EQ(crossbow->BulletId, 3002);
    EXPECT_EQ(crossbow->Power, 2);
    EXPECT_FLOAT_EQ(crossbow->AttrackRange, 30.0f);
    EXPECT_FLOAT_EQ(crossbow->AttrackSpeed, 2.4f);
    EXPECT_EQ(crossbow->UnlockCount, 12);
    EXPECT_EQ(crossbow->UnlockFill, 4);
    EXPECT_EQ(crossbow->Position(), glm::vec3(1.0f, 2.0f, 3.0f));

    // Power, camp, offset and forced damage come from the caller, while the type id and the
    // movement values come from the row.
    const auto bullet = EntityDataFactory::BulletEntityData(3001, {0.0f, 1.0f, 0.0f}, {}, 5, CampType::Camp4,
                                                            {0.5f, 0.2f, -0.5f}, true, {});
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->TypeId(), 60001);
    EXPECT_EQ(bullet->Power, 5);
    EXPECT_EQ(bullet->CampType, CampType::Camp4);
    EXPECT_EQ(bullet->TargetPosOffset, glm::vec3(0.5f, 0.2f, -0.5f));
    EXPECT_TRUE(bullet->ForeceDamage);
    EXPECT_FALSE(bullet->IsMove);  // the row overrides the default
    EXPECT_FLOAT_EQ(bullet->MoveInterval, 0.35f);
    EXPECT_TRUE(bullet->IsDamageRange);

    // The last argument holds Euler angles in degrees, but the data stores a quaternion.
    const auto enemy = EntityDataFactory::EnemyEntityData(2, {3.0f, 0.0f, 3.0f}, {0.0f, 90.0f, 0.0f});
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->TypeId(), 62002);
    EXPECT_EQ(enemy->EnemyType, EnemyType::Arch);
    EXPECT_EQ(enemy->Hp, 6);
    EXPECT_EQ(enemy->AttrackPower, 3);
    EXPECT_FLOAT_EQ(enemy->AttrackSpeed, 1.5f);
    EXPECT_FLOAT_EQ(enemy->AttrackRange, 9.0f);
    EXPECT_FLOAT_EQ(enemy->MoveSpeed, 2.8f);
    EXPECT_EQ(enemy->WeaponId, 0);
    EXPECT_EQ(enemy->BulletId, 3004);
    EXPECT_FLOAT_EQ(enemy->AttrackPlayerRange, 2.0f);
    // Turning a forward vector and looking at where it points avoids comparing quaternions, where
    // q and -q stand for the same rotation.
    const glm::vec3 forward = enemy->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);  // a yaw of 90 degrees turns forward onto +x
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);

    const auto prop = EntityDataFactory::PropEntityData(1001, {2.0f, 0.0f, 2.0f});
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->TypeId(), 91001);
    // The prop keeps its row id next to the type id, because the two differ: row 1001 is shown as
    // entity type 91001.
    EXPECT_EQ(prop->PropTypeId, 1001);
    EXPECT_FLOAT_EQ(prop->EmptyKeepTime, 12.0f);

    // The target is passed on as a bare id. It is negative, as the generated entity ids are.
    const auto buff = EntityDataFactory::BuffEntityData(1001, -17);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->TypeId(), 91002);
    EXPECT_EQ(buff->BuffType, BuffType::Buff1);
    EXPECT_EQ(buff->TargetId, -17);
    EXPECT_FLOAT_EQ(buff->BuffTime, 4.5f);
    EXPECT_FLOAT_EQ(buff->CaculateCount, 6.0f);
    EXPECT_TRUE(buff->HideTips);
}

TEST_F(EntityDataFactoryTest, ArcherTakesItsRotationFromEulerAngles) {
    // For an archer the first argument is itself the type id of the result.
    const auto archer = EntityDataFactory::ArcherEntityData(40001, {0.0f, 3.0f, 0.0f}, {0.0f, 180.0f, 0.0f}, {});
    EXPECT_EQ(archer->TypeId(), 40001);
    EXPECT_EQ(archer->Position(), glm::vec3(0.0f, 3.0f, 0.0f));
    const glm::vec3 forward = archer->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // Half a turn about the y axis takes forward from +z to -z. The small tolerance absorbs float
    // rounding in the sine and cosine.
    EXPECT_NEAR(forward.z, -1.0f, 1e-5f);
    // The empty braces passed as the last argument give an owner that refers to no entity.
    EXPECT_TRUE(archer->Owner.IsNull());
}

TEST_F(EntityDataFactoryTest, RowsOtherBuildersNeedAreReportedWhenMissing) {
    EXPECT_EQ(EntityDataFactory::CrossbowEntityData(999, glm::vec3(0.0f), nullptr), nullptr);
    EXPECT_EQ(
        EntityDataFactory::BulletEntityData(999, glm::vec3(0.0f), {}, 1, CampType::Camp1, glm::vec3(0.0f), false, {}),
        nullptr);
    EXPECT_EQ(EntityDataFactory::EnemyEntityData(999, glm::vec3(0.0f), glm::vec3(0.0f)), nullptr);
    EXPECT_EQ(EntityDataFactory::PropEntityData(999, glm::vec3(0.0f)), nullptr);
    EXPECT_EQ(EntityDataFactory::BuffEntityData(999, 0), nullptr);
    // These messages name the table as well as the row, so the shared id 999 still gives four
    // different texts. For the buff only the null result is checked.
    for (const char* table : {"Crossbow", "Bullet", "Enemy", "Prop"}) {
        EXPECT_TRUE(
            m_Log.Contains(LogLevel::Error, std::string("Can not find data row '999' of table '") + table + "'."))
            << table;
    }
}

}  // namespace
}  // namespace arena
