#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/autoplay/MatchReport.h"

namespace arena {
namespace {

// Rival and scene names come from the tables as they stand; a byte that is not UTF-8 must not cost the report.
TEST(MatchReport, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    MatchReport report;
    report.Mode = GameType::Level;
    report.Scene = "Level_Arena2\xC3";
    report.Camps.push_back({CampType::Camp2, "Jo\xE3o \xFF\xFE", 3, false});
    std::string line;
    ASSERT_NO_THROW(line = report.ToJson());
    const nlohmann::json json = nlohmann::json::parse(line);
    EXPECT_EQ(json["scene"], "Level_Arena2\xEF\xBF\xBD");
    EXPECT_EQ(json["camps"][0]["player"], "Jo\xEF\xBF\xBDo \xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(json["camps"][0]["highestTowerLevel"], 3);
}

}  // namespace
}  // namespace arena
