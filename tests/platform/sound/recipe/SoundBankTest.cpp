/*
 * Checks that SoundBank finds a recipe by name in the Sounds folder under an asset root, renders
 * it to PCM and keeps the outcome, be it a buffer or a failure. The fixture writes small recipes
 * into a temporary folder that is removed after the test. The last test walks the project's own
 * assets instead and holds each recipe to limits on loudness, clipping and length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sound/recipe/SoundBank.h"

namespace {

class SoundBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name keeps the folders of different tests in this fixture apart.
        m_Root = std::filesystem::temp_directory_path() /
                 ("sound_bank_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_Root / "Sounds");
    }
    void TearDown() override { std::filesystem::remove_all(m_Root); }
    // The unnamed stream is closed at the end of the statement, so the whole text is in the file
    // before Get reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(m_Root / "Sounds" / name) << text; }

    std::filesystem::path m_Root;
};

}  // namespace

TEST_F(SoundBankTest, RendersOnceAndRemembersFailures) {
    Write("Beep.json", R"({"layers": [{"wave": "sine", "note": "A4", "duration": 0.1}]})");
    Write("Bad.json", R"({"layers": [{"wave": "sine", "note": "A4"}]})");
    platform::SoundBank bank{platform::AssetRoot(m_Root)};
    const platform::PcmBuffer* beep = bank.Get("Beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->Samples.size(), 5292u);  // 0.1 s + the default 0.02 s release
    // Compares addresses, not samples: the second Get must return the stored buffer instead of
    // rendering a new one.
    EXPECT_EQ(bank.Get("Beep"), beep);

    std::string error;
    EXPECT_EQ(bank.Get("Bad", &error), nullptr);
    EXPECT_NE(error.find("Sounds/Bad.json: layers[0].duration: missing"), std::string::npos) << error;
    // Fixing the file does not matter any more: the failure was remembered.
    Write("Bad.json", R"({"layers": [{"wave": "sine", "note": "A4", "duration": 0.1}]})");
    EXPECT_EQ(bank.Get("Bad"), nullptr);

    // Emptied so that the next check cannot pass on text left from an earlier call.
    error.clear();
    EXPECT_EQ(bank.Get("Missing", &error), nullptr);
    EXPECT_NE(error.find("Sounds/Missing.json: file not found"), std::string::npos) << error;
    error.clear();
    EXPECT_EQ(bank.Get("../Sounds/Beep", &error), nullptr);  // names never leave the asset root
    EXPECT_FALSE(error.empty());
}

// The game's own recipes: each parses, sounds, stays short (the music excepted) and does not clip.
TEST(ShippedSounds, EveryRecipeRendersAudiblyWithoutClipping) {
    const std::filesystem::path dir = std::filesystem::path(ARENA_SOURCE_DIR) / "assets";
    platform::SoundBank bank{platform::AssetRoot(dir)};
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(dir / "Sounds")) {
        const std::string name = file.path().stem().string();
        std::string error;
        const platform::PcmBuffer* pcm = bank.Get(name, &error);
        ASSERT_NE(pcm, nullptr) << error;
        int peak = 0;
        int clipped = 0;
        for (std::int16_t s : pcm->Samples) {
            // As an int the magnitude of -32768 fits, and at 32768 it counts as clipped as well.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            clipped += std::abs(static_cast<int>(s)) >= 32767 ? 1 : 0;
        }
        EXPECT_GT(peak, 4000) << name;
        EXPECT_EQ(clipped, 0) << name;
        EXPECT_LE(pcm->Seconds(), name.starts_with("Music_") ? 60.0 : 2.5) << name;
        ++count;
    }
    EXPECT_GE(count, 20);
    ASSERT_NE(bank.Get("Music_Background"), nullptr);
    // 705600 samples are 16 seconds, so a bar takes two seconds.
    EXPECT_EQ(bank.Get("Music_Background")->Samples.size(), 16u * 44100u);  // the loop is exactly eight bars
}
