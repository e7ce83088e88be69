/*
 * Checks one data row class per test by parsing a tab-separated sample, writing it to binary and
 * reading it back. A shared template does this and returns the row read from binary, so the
 * accessor checks in the tests see values that passed through both formats. Samples carry their
 * column position: integers are 100 plus the position, fractions are the position plus a half, and
 * texts and vectors contain it. A value in the wrong accessor therefore tells which column it came
 * from. Integers in every third position are negative, so the sign is covered as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/AllDataRows.h"
#include "platform/data/DataRowBinaryWriter.h"

using namespace arena;

namespace {

// Text row -> binary -> row must give the same row, and the first and last columns must land in their
// accessors (a wrong column count or order shows up there).
template <typename T>
T RoundTrip(const std::string& line) {
    T text;
    // Shared by both parses; its description is only built when an expectation fails.
    platform::DataRowParseError error;
    // The checks here are EXPECT and not ASSERT, because a fatal assertion returns without a value
    // and would not compile in a function that returns T.
    EXPECT_TRUE(text.ParseDataRow(line, &error)) << error.Describe();
    // Owns the bytes that the binary parse reads through a bare pointer and length, so it must
    // live until that parse is done.
    platform::DataRowBinaryWriter writer;
    text.WriteDataRow(writer);
    // A fresh row, so a column the writer or the binary reader leaves out cannot be hidden by a
    // value from the text parse.
    T binary;
    EXPECT_TRUE(binary.ParseDataRow(writer.Bytes().data(), writer.Bytes().size(), &error)) << error.Describe();
    // Covers the columns between the first and the last, which the tests do not look at one by
    // one.
    EXPECT_EQ(binary, text);
    // One column too few must fail: every column is read.
    T shorter;
    // Cuts at the last tab, so the tab goes along with the column: a line ending in "note", tab,
    // "101" then ends in "note". No error object is passed, since failure is the wanted result.
    EXPECT_FALSE(shorter.ParseDataRow(line.substr(0, line.rfind('\t'))));
    // Returns the binary copy, which puts the caller's checks at the far end of the whole trip.
    return binary;
}

// The accented letter takes two bytes in UTF-8, so a string length counted in characters where
// bytes are meant would break the trip.
TEST(DataRowRoundTripTest, DRAIName) {
    const auto row =
        RoundTrip<DRAIName>("comment\t1234\tnote\tText 1 é\tText 2 é\tText 3 é\tText 4 é\tText 5 é\tText 6 é");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.EnName(), std::string("Text 1 é"));
    EXPECT_EQ(row.TiName(), std::string("Text 6 é"));
}

TEST(DataRowRoundTripTest, DRBullet) {
    // Flags are spelled in different cases across the samples, here TRUE and False, and the parser
    // has to accept them all.
    const auto row = RoundTrip<DRBullet>("comment\t1234\tnote\t101\tTRUE\t3.5\tFalse");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.EntityId(), 101);
    EXPECT_EQ(row.IsDamageRange(), false);
}

TEST(DataRowRoundTripTest, DRCastle) {
    // Integers stand between strings here. A string stored with the wrong length would shift every
    // number after it in the binary form.
    const auto row = RoundTrip<DRCastle>("comment\t1234\tnote\tText 1 é\tText 2 é\t-103\t104\t105\tText 6 é");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.CameraPosition(), std::string("Text 1 é"));
    EXPECT_EQ(row.GoDownItems(), std::string("Text 6 é"));
}

TEST(DataRowRoundTripTest, DRChampionShipLevel) {
    // Eleven data columns, so the last integer is 111.
    const auto row = RoundTrip<DRChampionShipLevel>(
        "comment\t1234\tnote\tText 1 é\t102\t-103\t104\t105\t-106\t107\t108\t-109\t110\t111");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.AssetName(), std::string("Text 1 é"));
    EXPECT_EQ(row.EnemyProduceId4(), 111);
}

TEST(DataRowRoundTripTest, DRCrossbow) {
    // Whole numbers and fractions alternate in blocks; reading one kind as the other would spoil
    // the comparison even where both take the same number of bytes.
    const auto row = RoundTrip<DRCrossbow>("comment\t1234\tnote\t101\t102\t-103\t4.5\t5.5\t-106\t107");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.EntityId(), 101);
    EXPECT_EQ(row.UnlockFill(), 107);
}

TEST(DataRowRoundTripTest, DRDino) {
    // The vector is a single column with commas inside it. Dropping the last column therefore
    // removes all three components at once.
    const auto row = RoundTrip<DRDino>(
        "comment\t1234\tnote\t101\t2.5\t-103\t104\t105\t-106\t7.5\t8.5\t-109\t10.5\t111\t12,12.25,-12");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.EntityId(), 101);
    EXPECT_EQ(row.ColliderSize(), glm::vec3(12, 12.25f, -12));
}

TEST(DataRowRoundTripTest, DRDinoBuildId) {
    // Seven columns of one type, where only the differing values can reveal that two neighbours
    // were swapped.
    const auto row = RoundTrip<DRDinoBuildId>("comment\t1234\tnote\t101\t102\t-103\t104\t105\t-106\t107");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.Level1(), 101);
    EXPECT_EQ(row.Level7(), 107);
}

TEST(DataRowRoundTripTest, DREnemy) {
    // Ends on a negative integer, so the last accessor also proves that the sign survives.
    const auto row = RoundTrip<DREnemy>("comment\t1234\tnote\t101\t102\t-103\t104\t5.5\t6.5\t7.5\t108\t-109");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.EnemyType(), 101);
    EXPECT_EQ(row.BulletId(), -109);
}

TEST(DataRowRoundTripTest, DREnemyProduceId) {
    const auto row = RoundTrip<DREnemyProduceId>("comment\t1234\tnote\t101\t102\t-103\t104\t105\t-106");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.EnemyType1(), 101);
    EXPECT_EQ(row.EnemyType6(), -106);
}

TEST(DataRowRoundTripTest, DREnemyType) {
    const auto row = RoundTrip<DREnemyType>("comment\t1234\tnote\t101\t102\t-103\t104\t105\t-106");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.Enemy(), 101);
    EXPECT_EQ(row.RefreshWave(), -106);
}

TEST(DataRowRoundTripTest, DREntity) {
    // The smallest text row: without its only data column, just the leading fields and the id are
    // left, and that must be refused.
    const auto row = RoundTrip<DREntity>("comment\t1234\tnote\tText 1 é");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.AssetName(), std::string("Text 1 é"));
}

TEST(DataRowRoundTripTest, DRFoods) {
    const auto row = RoundTrip<DRFoods>("comment\t1234\tnote\t101\tTRUE\t3.5");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.EntityId(), 101);
    // Halves and quarters are exact in binary floating point, so plain equality is enough in these
    // tests.
    EXPECT_EQ(row.ModuleHeight(), 3.5f);
}

TEST(DataRowRoundTripTest, DRFoodsRefreshId) {
    const auto row = RoundTrip<DRFoodsRefreshId>("comment\t1234\tnote\t101\t102\t-103\t104\t105\t-106\t107");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.Type1(), 101);
    EXPECT_EQ(row.Type7(), 107);
}

TEST(DataRowRoundTripTest, DRFoodsRefreshType) {
    // Seven flags in a row cycle through False, TRUE and true, followed by a fraction, an integer
    // and a vector.
    const auto row = RoundTrip<DRFoodsRefreshType>(
        "comment\t1234\tnote\t101\t2.5\t-103\tFalse\tTRUE\ttrue\tFalse\tTRUE\ttrue\tFalse\t11.5\t-112\t13,13.25,-13");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.Time(), 101);
    EXPECT_EQ(row.PubPos(), glm::vec3(13, 13.25f, -13));
}

TEST(DataRowRoundTripTest, DRLevel) {
    // The number columns sit behind a text of variable length, so their place in the binary form
    // depends on how that text was stored.
    const auto row = RoundTrip<DRLevel>(
        "comment\t1234\tnote\tText 1 é\t102\t-103\t104\t105\t-106\t107\t108\t-109\t110\t111\t-112\t113");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.AssetName(), std::string("Text 1 é"));
    EXPECT_EQ(row.StarRefreshCount(), 113);
}

TEST(DataRowRoundTripTest, DRLevelCamp) {
    const auto row =
        RoundTrip<DRLevelCamp>("comment\t1234\tnote\t101\t102\t-103\t104\t105\t-106\t107\t108\t-109\t110\t111\t-112");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.CampType1(), 101);
    EXPECT_EQ(row.DinoBuildID6(), -112);
}

TEST(DataRowRoundTripTest, DRLevelReward) {
    const auto row = RoundTrip<DRLevelReward>("comment\t1234\tnote\t101\t102\t-103\t104\t105\t-106");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.Reward1(), 101);
    EXPECT_EQ(row.Get3(), -106);
}

TEST(DataRowRoundTripTest, DRMapRewardBox) {
    // The text comes last here, after two integers, so the shortened line lacks a string and not a
    // number.
    const auto row = RoundTrip<DRMapRewardBox>("comment\t1234\tnote\t101\t102\tText 3 é");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.Level(), 101);
    EXPECT_EQ(row.PreviewImagePath(), std::string("Text 3 é"));
}

TEST(DataRowRoundTripTest, DRNameColor) {
    const auto row = RoundTrip<DRNameColor>("comment\t1234\tnote\tText 1 é\tText 2 é\tText 3 é");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.NameColor(), std::string("Text 1 é"));
    EXPECT_EQ(row.LoadNameColor(), std::string("Text 3 é"));
}

TEST(DataRowRoundTripTest, DRPlayer) {
    // The sample is split inside a number: adjacent literals are joined, so "16." and "5" give
    // 16.5 in the sixteenth column. A tab added at the break would shift all later columns.
    const auto row = RoundTrip<DRPlayer>(
        "comment\t1234\tnote\t101\t102\t-103\t4.5\t5.5\t6.5\t7.5\t8.5\t9.5\t10.5\t111\t12.5\t113\t14.5\t-115\t16."
        "5\t117\t18.5\t19.5\t20.5\t21.5\t22.5\t123\t24.5\t25.5\t26.5\t-127\t128\t129\t30.5");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.EntityId(), 101);
    EXPECT_EQ(row.FindPlayerInterval(), 30.5f);
}

TEST(DataRowRoundTripTest, DRProp) {
    // Ends on a flag that is set, after a block of fractions.
    const auto row = RoundTrip<DRProp>("comment\t1234\tnote\t101\t102\t-103\t104\t105\t6.5\t7.5\t8.5\ttrue");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.EntityID(), 101);
    EXPECT_EQ(row.HideTips(), true);
}

TEST(DataRowRoundTripTest, DRPropId) {
    const auto row = RoundTrip<DRPropId>("comment\t1234\tnote\t101\t102\t-103\t104\t105\t-106");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.Prop1(), 101);
    EXPECT_EQ(row.Prop6(), -106);
}

TEST(DataRowRoundTripTest, DRShopHelmetPrice) {
    // A single integer column, the numeric counterpart of the one-text row.
    const auto row = RoundTrip<DRShopHelmetPrice>("comment\t1234\tnote\t101");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.Price(), 101);
}

TEST(DataRowRoundTripTest, DRShopPlayerDress) {
    const auto row = RoundTrip<DRShopPlayerDress>("comment\t1234\tnote\t101\t102\t-103");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.UnlockType(), 101);
    EXPECT_EQ(row.UseAtShop(), -103);
}

TEST(DataRowRoundTripTest, DRShopPlayerSkin) {
    const auto row = RoundTrip<DRShopPlayerSkin>("comment\t1234\tnote\t101\t102\t-103\t104\t105\t-106");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.UnlockType(), 101);
    EXPECT_EQ(row.ProgressAddOnce(), -106);
}

TEST(DataRowRoundTripTest, DRShopPlayerWoodSkin) {
    const auto row = RoundTrip<DRShopPlayerWoodSkin>("comment\t1234\tnote\t101\t102\t-103");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.UnlockType(), 101);
    EXPECT_EQ(row.UseAtShop(), -103);
}

TEST(DataRowRoundTripTest, DRSound) {
    // Text, integer, flag and fractions in one row, so four kinds of value have to keep their
    // order.
    const auto row = RoundTrip<DRSound>("comment\t1234\tnote\tText 1 é\t102\ttrue\t4.5\t5.5\t6.5");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.AssetName(), std::string("Text 1 é"));
    EXPECT_EQ(row.MaxDistance(), 6.5f);
}

TEST(DataRowRoundTripTest, DRTheme) {
    // Four vectors are mixed with other columns. The components of each differ, as in 7, 7.25 and
    // -7, so an exchange within a vector is noticed too.
    const auto row =
        RoundTrip<DRTheme>("comment\t1234\tnote\t101\t2,2.25,-2\tText 3 é\t4.5\t5,5.25,-5\t6,6.25,-6\t7,7.25,-7");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.EntityId(), 101);
    EXPECT_EQ(row.EvGrColor(), glm::vec3(7, 7.25f, -7));
}

TEST(DataRowRoundTripTest, DRUIForm) {
    // Two texts are followed by two flags with opposite values, so swapping the flags would fail
    // the last check.
    const auto row = RoundTrip<DRUIForm>("comment\t1234\tnote\tText 1 é\tText 2 é\ttrue\tFalse");
    EXPECT_EQ(row.Id(), 1234);
    EXPECT_EQ(row.AssetName(), std::string("Text 1 é"));
    EXPECT_EQ(row.PauseCoveredUIForm(), false);
}

}  // namespace
