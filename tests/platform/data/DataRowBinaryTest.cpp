/*
 * Fixes the byte layout of binary data rows and checks that writing and reading undo each other,
 * from single values through whole rows to whole tables. Expected bytes are spelled out for the
 * basic types, so a change made to both writer and reader alike still fails here. Rows parsed from
 * text serve as the reference for rows read from bytes. Damaged input must end in a reported
 * error, not in a partly accepted row or table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "TestRow.h"
#include "platform/data/DataRowBinaryReader.h"
#include "platform/data/DataRowBinaryWriter.h"
#include "platform/data/DataTableManager.h"

using platform::DataRowBinaryReader;
using platform::DataRowBinaryWriter;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each byte carries seven bits, lowest first, and its top bit says that more follow. 300 is 2 *
// 128 + 44, so it becomes 0x2C with the top bit set (0xAC), then 0x02. Negative numbers are
// encoded as their unsigned 32-bit pattern, so -1 takes five bytes.
TEST(DataRowBinaryTest, SevenBitIntegersLowBitsFirst) {
    const std::pair<int, Bytes> cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {16384, {0x80, 0x80, 0x01}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {std::numeric_limits<int>::max(), {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {std::numeric_limits<int>::min(), {0x80, 0x80, 0x80, 0x80, 0x08}},
    };
    for (const auto& [value, bytes] : cases) {
        DataRowBinaryWriter writer;
        writer.Write7BitEncodedInt32(value);
        EXPECT_EQ(writer.Bytes(), bytes) << value;
        DataRowBinaryReader reader(bytes.data(), bytes.size());
        // A start value that is in none of the cases shows up a read that reports success without
        // storing anything.
        int read = 12345;
        EXPECT_TRUE(reader.Read7BitEncodedInt32(read));
        EXPECT_EQ(read, value);
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(DataRowBinaryTest, FloatsBoolsAndStringsHaveTheirFixedLayout) {
    DataRowBinaryWriter writer;
    writer(1.0f);
    writer(true);
    writer(false);
    writer(std::string("hé"));  // UTF-8: 3 bytes
    // 1.0f is 0x3F800000 with its lowest byte first. The string's length prefix counts bytes, not
    // characters, hence 3 for two letters.
    const Bytes expected = {0x00, 0x00, 0x80, 0x3F, 0x01, 0x00, 0x03, 'h', 0xC3, 0xA9};
    EXPECT_EQ(writer.Bytes(), expected);

    DataRowBinaryReader reader(expected.data(), expected.size());
    float f = 0;
    bool t = false;
    bool n = true;
    std::string s;
    reader(f);
    reader(t);
    reader(n);
    reader(s);
    EXPECT_FALSE(reader.Failed());
    EXPECT_EQ(f, 1.0f);
    EXPECT_TRUE(t);
    EXPECT_FALSE(n);
    EXPECT_EQ(s, "hé");
}

// Offsets in the messages count from 0. In the second case the fifth byte, 0x1F, carries five bits
// where only four are left of 32, so the error is at byte 4. In the third, the length says 5 but
// two bytes follow.
TEST(DataRowBinaryTest, TruncatedOrOverlongDataFailsWithoutReadingPastTheEnd) {
    const std::pair<Bytes, const char*> cases[] = {
        {{0x80}, "byte 1: unexpected end of data"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x1F}, "byte 4: 7-bit encoded integer is too long"},
        {{0x05, 'a', 'b'}, "byte 1: string length runs past the end of data"},
    };
    for (const auto& [bytes, message] : cases) {
        DataRowBinaryReader reader(bytes.data(), bytes.size());
        std::string s;
        reader(s);
        EXPECT_TRUE(reader.Failed());
        EXPECT_EQ(reader.Error().Describe(), message);
    }
    DataRowBinaryReader empty(nullptr, 0);
    float f = 3;
    empty(f);
    EXPECT_TRUE(empty.Failed());
    // A failed read leaves the target as it was.
    EXPECT_EQ(f, 3);
}

TEST(DataRowBinaryTest, RowRoundTripEqualsTheTextRow) {
    TestRow text;
    ASSERT_TRUE(text.ParseDataRow("\t-5\t\t17\t-0.125\tTrue\tNäme\t1.5,-2,3e2\t4\t300"));
    DataRowBinaryWriter writer;
    text.WriteDataRow(writer);
    TestRow binary;
    platform::DataRowParseError error;
    ASSERT_TRUE(binary.ParseDataRow(writer.Bytes().data(), writer.Bytes().size(), &error)) << error.Describe();
    EXPECT_EQ(binary, text);
    EXPECT_EQ(binary.Id(), -5);
    EXPECT_EQ(binary.GetSlot(2), 300);  // the property array is rebuilt after a binary read too

    // Every strict prefix is a truncated row.
    const Bytes& bytes = writer.Bytes();
    // Starts at size 0, so an empty buffer has to be refused as well.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        TestRow partial;
        EXPECT_FALSE(partial.ParseDataRow(bytes.data(), size)) << size;
    }
}

TEST(DataRowBinaryTest, CompoundValuesRoundTrip) {
    CompoundRow row;
    row.V2 = {1, 2};
    row.V4 = {3, 4, 5, 6};
    row.Q = glm::quat(0.9f, 0.1f, 0.2f, 0.3f);
    row.R = {1, 2, 3, 4};
    row.C = {0.1f, 0.2f, 0.3f, 0.4f};
    row.C32 = {1, 2, 254, 255};
    DataRowBinaryWriter writer;
    row.WriteDataRow(writer);
    // Adds up to 77 bytes: 18 floats of four bytes, four colour parts of one byte, and one byte
    // more.
    EXPECT_EQ(writer.Bytes().size(), 1u + 4 * (2 + 4 + 4 + 4 + 4) + 4);
    CompoundRow back;
    ASSERT_TRUE(back.ParseDataRow(writer.Bytes().data(), writer.Bytes().size()));
    EXPECT_EQ(back, row);
}

TEST(DataRowBinaryTest, TableBytesRoundTrip) {
    platform::DataTableManager manager;
    ASSERT_TRUE(manager
                    .LoadDataTableFromText<TestRow>(
                        "Test", "\t1\t\t1\t1\ttrue\tA\t0,0,0\t0\t0\n\t2\t\t2\t2\tfalse\tB\t1,1,1\t5\t6\n")
                    .Ok);
    DataRowBinaryWriter writer;
    manager.GetDataTable<TestRow>()->WriteBytes(writer);

    // The second name makes a separate, still empty table of the same row type, so the copy can be
    // compared with the original.
    auto* copy = manager.CreateDataTable<TestRow>("Test", "Copy");
    ASSERT_NE(copy, nullptr);
    std::string error;
    ASSERT_TRUE(copy->ParseBytes(writer.Bytes().data(), writer.Bytes().size(), error)) << error;
    ASSERT_EQ(copy->Count(), 2);
    EXPECT_EQ(*copy->GetDataRow(2), *manager.GetDataTable<TestRow>()->GetDataRow(2));

    auto* broken = manager.CreateDataTable<TestRow>("Test", "Broken");
    // One byte less leaves row 1 whole and cuts row 2. The table must still end up empty, not
    // holding the row that parsed.
    Bytes cut(writer.Bytes().begin(), writer.Bytes().end() - 1);
    EXPECT_FALSE(broken->ParseBytes(cut.data(), cut.size(), error));
    EXPECT_EQ(broken->Count(), 0);
    EXPECT_NE(error.find("Data table 'Test_Broken' row 2"), std::string::npos) << error;
}

}  // namespace
