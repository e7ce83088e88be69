/*
 * Checks where the game looks for its assets, given the path of the program and a source folder.
 * The fixture builds a throwaway install prefix and source tree, and the tests create candidate
 * folders in them and compare what Find picks. A folder qualifies by holding Configs. The last
 * test asks for the path of the real running program instead.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "app/launcher/AssetsLocation.h"

namespace {

using arena::AssetsLocation;
namespace fs = std::filesystem;

class AssetsLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("arena-assets-location-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "prefix" / "bin");
        fs::create_directories(root / "source");
    }
    void TearDown() override { fs::remove_all(root); }

    // A folder the game would accept as its assets.
    void MakeAssets(const fs::path& folder) { fs::create_directories(folder / "Configs"); }

    // No file is ever created at this path, so the search has to work from the path alone.
    fs::path Program() const { return root / "prefix" / "bin" / "arena"; }

    fs::path root;
};

TEST_F(AssetsLocationTest, FindsTheFirstFolderThatHoldsTheAssetsInInstallThenBesideThenSourceOrder) {
    struct Case {
        const char* Name;
        std::vector<const char*> Made;  // below root
        const char* Expected;           // below root
    };
    const std::vector<Case> cases = {
        {"installed layout wins over the others",
         {"prefix/share/arena", "prefix/bin/assets", "source/assets"},
         "prefix/share/arena"},
        {"a copied build with assets beside it", {"prefix/bin/assets", "source/assets"}, "prefix/bin/assets"},
        {"only the source tree", {"source/assets"}, "source/assets"},
        {"nothing anywhere: the source tree, so start-up names it", {}, "source/assets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one root, so folders made by the case before must go first. Otherwise
        // prefix/share/arena from the first case would win in all the later ones.
        fs::remove_all(root / "prefix" / "share");
        fs::remove_all(root / "prefix" / "bin" / "assets");
        fs::remove_all(root / "source" / "assets");
        for (const char* made : c.Made) {
            MakeAssets(root / made);
        }
        // Path equality compares element by element without resolving dots, so the expected path
        // is put in normal form as well.
        EXPECT_EQ(AssetsLocation::Find(Program(), root / "source"), (root / c.Expected).lexically_normal());
    }
}

TEST_F(AssetsLocationTest, AShareFolderWithoutTheGamesConfigurationIsNotTakenForTheAssets) {
    // The folder is in the first place searched but has no Configs inside, so Find must pass over
    // it and go on to the source tree.
    fs::create_directories(root / "prefix" / "share" / "arena" / "something-else");
    MakeAssets(root / "source" / "assets");
    EXPECT_EQ(AssetsLocation::Find(Program(), root / "source"), (root / "source" / "assets").lexically_normal());
}

TEST_F(AssetsLocationTest, WithoutAKnownProgramOnlyTheSourceTreeIsTried) {
    // The empty path stands for a program whose location is unknown. There is then no bin folder
    // to start from, which rules out the installed and beside-the-program places.
    const std::vector<fs::path> candidates = AssetsLocation::Candidates({}, root / "source");
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0], (root / "source" / "assets").lexically_normal());
}

TEST(AssetsLocationProgramTest, TheRunningProgramIsAnAbsolutePathToAFile) {
    const fs::path program = AssetsLocation::Program();
    ASSERT_FALSE(program.empty());
    EXPECT_TRUE(program.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(program));
}

}  // namespace
