/*
 * Feeds tab-separated text to DataTableManager and checks the typed rows that come out, or the
 * exact message when a line is wrong. A load splits the text into lines, skips blank and comment
 * lines, and has TestRow parse the others; the finished table is then looked up by row type and
 * variant name. A load either succeeds as a whole or leaves no table behind. The last tests cover
 * the numbered slot columns, which a row gathers into one array.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestRow.h"
#include "platform/data/DataTableManager.h"

using platform::DataTableManager;

namespace {

const char* const kHeader = "#\tId\tComment\tCount\tSpeed\tEnabled\tName\tPosition\tSlot1\tSlot2\n";

TEST(DataTableTextTest, ReadsColumnsFromThreeOnAndIgnoresColumnsZeroAndTwo) {
    DataTableManager manager;
    const std::string text = std::string(kHeader) +
                             "\t1\t\t5\t1.5\ttrue\tHello world\t1,2,3\t7\t8\n"
                             "anything\t2\tsome comment\t6\t2\tFALSE\t\t0,0,0\t0\t9\n";
    const auto result = manager.LoadDataTableFromText<TestRow>("Test", text);
    ASSERT_TRUE(result.Ok) << result.Message;
    const auto* table = manager.GetDataTable<TestRow>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Count(), 2);
    const TestRow* a = table->GetDataRow(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Count(), 5);
    EXPECT_FLOAT_EQ(a->Speed(), 1.5f);
    EXPECT_TRUE(a->Enabled());
    EXPECT_EQ(a->Name(), "Hello world");
    EXPECT_EQ(a->Position(), glm::vec3(1, 2, 3));
    // Slots go by the number in their column name, so 2 means Slot2, the last column.
    EXPECT_EQ(a->GetSlot(2), 8);
    const TestRow* b = table->GetDataRow(2);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->Enabled());
    EXPECT_EQ(b->Name(), "");
    // Text in the ignored columns changes nothing.
    TestRow plain;
    // The same values as row 2 above with columns 0 and 2 left empty, so equality shows that the
    // text there was dropped.
    ASSERT_TRUE(plain.ParseDataRow("\t2\t\t6\t2\tFALSE\t\t0,0,0\t0\t9"));
    EXPECT_EQ(plain, *b);
}

TEST(DataTableTextTest, QuotesAreTrimmedAtBothEndsOfEveryColumn) {
    TestRow row;
    ASSERT_TRUE(row.ParseDataRow(
        "\"x\"\t\"3\"\t\"c\"\t\"42\"\t\"0.25\"\t\"True\"\t\"say \"\"hi\"\"\"\t\"1,2,3\"\t\"1\"\t\"2\""));
    EXPECT_EQ(row.Id(), 3);
    EXPECT_EQ(row.Count(), 42);
    EXPECT_FLOAT_EQ(row.Speed(), 0.25f);
    EXPECT_TRUE(row.Enabled());
    // Trimming strips all the quotes at an end, here three in a row, and leaves doubled ones
    // inside as they are. This isn't CSV unescaping, which would give: say "hi".
    EXPECT_EQ(row.Name(), "say \"\"hi");  // inner quotes stay
}

TEST(DataTableTextTest, AcceptsCrLfBomBlankAndCommentLines) {
    DataTableManager manager;
    // The byte order mark stands before the "#" and has to go first, or the header would be taken
    // for a row. The line with id 99 is a comment too, because its first column is "#" once the
    // quotes are trimmed.
    const std::string text =
        "\xEF\xBB\xBF#\tId\tComment\r\n"
        "\r\n"
        "\t1\t\t5\t1\ttrue\tA\t1,2,3\t1\t2\r\n"
        "   \r\n"
        "\"#\"\t99\tnot a row\tbad\n"
        "# free comment\n"
        "\t2\t\t6\t1\tfalse\tB\t1,2,3\t1\t2\r\n";
    const auto result = manager.LoadDataTableFromText<TestRow>("Test", text);
    ASSERT_TRUE(result.Ok) << result.Message;
    const auto* table = manager.GetDataTable<TestRow>();
    ASSERT_EQ(table->Count(), 2);
    EXPECT_EQ(table->GetDataRow(1)->Name(), "A");  // no '\r' left on the last column
    EXPECT_EQ(table->GetDataRow(2)->GetSlot(2), 2);
    EXPECT_FALSE(table->HasDataRow(99));
}

TEST(DataTableTextTest, RowsKeepFileOrderAndMissingIdsGiveNothing) {
    DataTableManager manager;
    const std::string text =
        "\t30\t\t1\t1\ttrue\tC\t0,0,0\t0\t0\n"
        "\t-1\t\t1\t1\ttrue\tA\t0,0,0\t0\t0\n"
        "\t7\t\t1\t1\ttrue\tB\t0,0,0\t0\t0";  // no final newline
    ASSERT_TRUE(manager.LoadDataTableFromText<TestRow>("Test", text).Ok);
    const auto* table = manager.GetDataTable<TestRow>();
    ASSERT_EQ(table->Count(), 3);
    const auto& rows = table->GetAllDataRows();
    // The order is that of the file, not sorted by id. Lookup by id works beside it, and a
    // negative id is as good as any other.
    EXPECT_EQ(rows[0]->Id(), 30);
    EXPECT_EQ(rows[1]->Id(), -1);
    EXPECT_EQ(rows[2]->Id(), 7);
    EXPECT_EQ(table->GetDataRow(-1)->Name(), "A");
    EXPECT_EQ(table->GetDataRow(8), nullptr);
    EXPECT_FALSE(table->HasDataRow(0));
    EXPECT_EQ(table->FindDataRow([](const TestRow& r) { return r.Name() == "B"; })->Id(), 7);
}

struct BadRow {
    const char* Line;
    const char* Message;
};

TEST(DataTableTextTest, MalformedRowsFailWithTableLineColumnAndText) {
    // Columns in the messages count from 0. The row without Slot2 has 9 columns, numbered 0 to 8,
    // so the missing one is column 9. "just text" has no tab and is all column 0, which leaves no
    // id in column 1. 99999999999 is all digits but doesn't fit an int, so it gets the same
    // message as text that isn't a number.
    const BadRow cases[] = {
        {"\tx\t\t5\t1\ttrue\tA\t1,2,3\t1\t2", "Data table 'Test' line 2, column 1: expected an integer id, found 'x'."},
        {"\t1\t\t5x\t1\ttrue\tA\t1,2,3\t1\t2", "Data table 'Test' line 2, column 3: expected an integer, found '5x'."},
        {"\t1\t\t5\t1..5\ttrue\tA\t1,2,3\t1\t2",
         "Data table 'Test' line 2, column 4: expected a number, found '1..5'."},
        {"\t1\t\t5\t1\tyes\tA\t1,2,3\t1\t2",
         "Data table 'Test' line 2, column 5: expected true or false, found 'yes'."},
        {"\t1\t\t5\t1\ttrue\tA\t1,2\t1\t2",
         "Data table 'Test' line 2, column 7: expected 3 comma-separated numbers, found '1,2'."},
        {"\t1\t\t5\t1\ttrue\tA\t1,2,3\t1",
         "Data table 'Test' line 2, column 9: missing column (the row has only 9 columns)."},
        {"\t1\t\t99999999999\t1\ttrue\tA\t1,2,3\t1\t2",
         "Data table 'Test' line 2, column 3: expected an integer, found '99999999999'."},
        {"\t1\t\t\t1\ttrue\tA\t1,2,3\t1\t2", "Data table 'Test' line 2, column 3: expected an integer, found ''."},
        {"just text", "Data table 'Test' line 2, column 1: missing id column."},
    };
    for (const auto& c : cases) {
        DataTableManager manager;
        const std::string text = std::string(kHeader) + c.Line + "\n";
        const auto result = manager.LoadDataTableFromText<TestRow>("Test", text);
        EXPECT_FALSE(result.Ok) << c.Line;
        EXPECT_EQ(result.Message, c.Message);
        // A failed load keeps no half-filled table.
        EXPECT_EQ(manager.GetDataTable<TestRow>(), nullptr);
        EXPECT_EQ(manager.Count(), 0);
    }
}

TEST(DataTableTextTest, LineNumbersCountSkippedLines) {
    DataTableManager manager;
    const std::string text =
        "#header\n\n\t1\t\t5\t1\ttrue\tA\t1,2,3\t1\t2\n# note\n\t2\t\t5\t1\ttrue\tA\t1,2,3\t1\toops\n";
    const auto result = manager.LoadDataTableFromText<TestRow>("Test", text, "Hard");
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, "Data table 'Test_Hard' line 5, column 9: expected an integer, found 'oops'.");
}

TEST(DataTableTextTest, DuplicateIdsFailTheLoad) {
    DataTableManager manager;
    const std::string text = "\t1\t\t5\t1\ttrue\tA\t1,2,3\t1\t2\n\t1\t\t6\t1\ttrue\tB\t1,2,3\t1\t2\n";
    const auto result = manager.LoadDataTableFromText<TestRow>("Test", text);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, "Data table 'Test' line 2, column 1: id 1 is already in the table.");
}

TEST(DataTableTextTest, VariantsAreSeparateTables) {
    DataTableManager manager;
    ASSERT_TRUE(manager.LoadDataTableFromText<TestRow>("Test", "\t1\t\t1\t1\ttrue\tPlain\t0,0,0\t0\t0").Ok);
    ASSERT_TRUE(manager.LoadDataTableFromText<TestRow>("Test", "\t1\t\t1\t1\ttrue\tHard\t0,0,0\t0\t0", "Hard").Ok);
    EXPECT_EQ(manager.Count(), 2);
    EXPECT_EQ(manager.GetDataTable<TestRow>()->GetDataRow(1)->Name(), "Plain");
    EXPECT_EQ(manager.GetDataTable<TestRow>("Hard")->GetDataRow(1)->Name(), "Hard");
    EXPECT_EQ(manager.GetDataTable<TestRow>("Hard")->FullName(), "Test_Hard");
    EXPECT_EQ(manager.GetDataTable<TestRow>("Easy"), nullptr);
    // The row type is part of the lookup, so asking with the base type doesn't find the tables of
    // TestRow.
    EXPECT_EQ(manager.GetDataTable<platform::DataRowBase>(), nullptr);

    // Empty text would load as an empty table under a free name, so this failure can come only
    // from the name being taken.
    const auto again = manager.LoadDataTableFromText<TestRow>("Test", "", "Hard");
    EXPECT_FALSE(again.Ok);
    EXPECT_EQ(again.Message, "Data table 'Test_Hard' is already loaded.");
    EXPECT_EQ(manager.GetDataTable<TestRow>("Hard")->Count(), 1);  // the loaded one is untouched

    // Removes just the named variant; the table without one stays.
    EXPECT_TRUE(manager.DestroyDataTable<TestRow>("Hard"));
    EXPECT_FALSE(manager.HasDataTable<TestRow>("Hard"));
    EXPECT_TRUE(manager.HasDataTable<TestRow>());
}

TEST(DataTableTextTest, LoadsFromFileAndReportsAMissingFile) {
    const std::string path = ::testing::TempDir() + "/platform_data_test_table.txt";
    {
        // Binary mode keeps the "\r\n" written below as it is on every platform. The inner block
        // closes the file before it is loaded.
        std::ofstream out(path, std::ios::binary);
        out << kHeader << "\t4\t\t1\t1\ttrue\tFile\t0,0,0\t0\t0\r\n";
    }
    DataTableManager manager;
    // Describes the row type as a value, for callers that can't name it as a template argument.
    // The table it loads is still found through GetDataTable<TestRow>().
    const auto type = platform::DataRowType::Of<TestRow>("Test.TestRow");
    const auto ok = manager.LoadDataTableFromFile(type, "Test", "", path);
    ASSERT_TRUE(ok.Ok) << ok.Message;
    EXPECT_EQ(ok.AssetName, path);
    EXPECT_EQ(manager.GetDataTable<TestRow>()->GetDataRow(4)->Name(), "File");

    const auto missing = manager.LoadDataTableFromFile(type, "Test", "Other", path + ".nope");
    EXPECT_FALSE(missing.Ok);
    EXPECT_EQ(missing.Message, "Can not read data table file '" + path + ".nope'.");
    // The name stays free after a failed read, just as it does after a failed parse.
    EXPECT_FALSE(manager.HasDataTable<TestRow>("Other"));
}

TEST(DataTableTextTest, FolderInPlaceOfTheFileFailsNamingIt) {
    const std::string path = ::testing::TempDir() + "/platform_data_test_folder.txt";
    // Makes a folder at the path where the file should be, by creating another folder inside it.
    std::filesystem::create_directories(path + "/inside");
    DataTableManager manager;
    const auto type = platform::DataRowType::Of<TestRow>("Test.TestRow");
    // Declared outside because ASSERT_NO_THROW runs its statement in a block of its own, and the
    // result is needed after it.
    platform::DataTableLoadResult result;
    ASSERT_NO_THROW(result = manager.LoadDataTableFromFile(type, "Test", "", path));
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, path + " is a directory.");
    EXPECT_FALSE(manager.HasDataTable<TestRow>());
    std::filesystem::remove_all(path);
}

TEST(DataTableTextTest, AnEmptyTextIsAnEmptyTable) {
    DataTableManager manager;
    // No rows is a success and gives a real table with a count of 0, not a null one.
    ASSERT_TRUE(manager.LoadDataTableFromText<TestRow>("Test", "").Ok);
    EXPECT_EQ(manager.GetDataTable<TestRow>()->Count(), 0);
    EXPECT_TRUE(manager.GetDataTable<TestRow>()->GetAllDataRows().empty());
}

TEST(DataRowPropertyArrayTest, AccessorsAndExactErrorTexts) {
    TestRow row;
    ASSERT_TRUE(row.ParseDataRow("\t1\t\t1\t1\ttrue\tA\t0,0,0\t10\t20"));
    EXPECT_EQ(row.SlotCount(), 2);
    // GetSlot takes the slot's own number, which starts at 1 here; GetSlotAt takes a position,
    // which starts at 0. So GetSlot(1) and GetSlotAt(0) are the same value.
    EXPECT_EQ(row.GetSlot(1), 10);
    EXPECT_EQ(row.GetSlot(2), 20);
    EXPECT_EQ(row.GetSlotAt(0), 10);
    EXPECT_EQ(row.GetSlotAt(1), 20);
    const std::pair<int, const char*> badIds[] = {{0, "GetSlot with invalid id '0'."},
                                                  {3, "GetSlot with invalid id '3'."},
                                                  {-1, "GetSlot with invalid id '-1'."}};
    for (const auto& [id, text] : badIds) {
        // Written out as try and catch because the text of the error is checked as well as its
        // type. ADD_FAILURE doesn't end the test, so the remaining ids still run.
        try {
            (void)row.GetSlot(id);
            ADD_FAILURE() << "no error for id " << id;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), text);
        }
    }
    const std::pair<int, const char*> badIndices[] = {{2, "GetSlotAt with invalid index '2'."},
                                                      {-1, "GetSlotAt with invalid index '-1'."}};
    for (const auto& [index, text] : badIndices) {
        try {
            (void)row.GetSlotAt(index);
            ADD_FAILURE() << "no error for index " << index;
        } catch (const platform::DataRowArrayError& e) {
            EXPECT_STREQ(e.what(), text);
        }
    }
}

TEST(DataRowPropertyArrayTest, KeysNeedNotBeContiguous) {
    platform::DataRowPropertyArray<int> array;
    // The keys have gaps, so a lookup has to go by key and not by position. Key 5 is found
    // although there are two entries, while 1 would be a valid position but isn't a key, and
    // throws.
    array.Assign({{2, 20}, {5, 50}});
    EXPECT_EQ(array.Get(5, "GetX"), 50);
    EXPECT_EQ(array.Get(2, "GetX"), 20);
    EXPECT_THROW((void)array.Get(1, "GetX"), platform::DataRowArrayError);
    EXPECT_EQ(platform::DataRowPropertyArray<int>().Count(), 0);
}

}  // namespace
