/*
 * Checks how the desktop SDK's settings are put together from a JSON file in the data folder. For
 * a headless run the file is ignored and the answers come without delay; for a window the file's
 * values are laid over the defaults. A file that cannot be used leaves the defaults standing and
 * logs a warning. The fixture gives each test an empty folder and a log capture, and the tests
 * write the file themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/launcher/DesktopSDKSettingsFile.h"
#include "platform/base/Log.h"

namespace {

namespace fs = std::filesystem;
using arena::DesktopSDKSettingsFile;

class DesktopSDKSettingsFileTest : public ::testing::Test {
protected:
    // m_Dir is ready to use here, because default member initialisers run before the constructor's
    // body.
    DesktopSDKSettingsFileTest() {
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    ~DesktopSDKSettingsFileTest() override {
        // With an error code remove_all reports a failure instead of throwing. An exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(m_Dir, ec);
    }
    void Write(const std::string& text) {
        // Binary mode writes the bytes as given, which matters for the case that is not valid
        // text. The stream closes on return, so the file is complete before it is read.
        std::ofstream out(m_Dir / DesktopSDKSettingsFile::FileName, std::ios::binary);
        out << text;
    }

    platform::LogCapture m_Log;
    fs::path m_Dir = fs::temp_directory_path() / ("arena-sdk-settings-" + std::to_string(::getpid()));
};

TEST_F(DesktopSDKSettingsFileTest, HeadlessAnswersAtOnceWhateverTheFileSays) {
    // The 9 differs from the expected 0, so the test would notice if the file got through.
    Write(R"({"VideoSeconds": 9})");
    const OrvSDK::DesktopSDKSettings settings = DesktopSDKSettingsFile::For(true, m_Dir);
    EXPECT_EQ(settings.VideoSeconds, 0.0f);
    EXPECT_EQ(settings.AdLoadSeconds, 0.0f);
    EXPECT_EQ(settings.ResponseSeconds, 0.0f);
}

TEST_F(DesktopSDKSettingsFileTest, WindowedReadsTheFileOverTheDefaults) {
    Write(R"({"VideoSeconds": 9, "ABChannelId": 2})");
    const OrvSDK::DesktopSDKSettings settings = DesktopSDKSettingsFile::For(false, m_Dir);
    EXPECT_EQ(settings.VideoSeconds, 9.0f);
    EXPECT_EQ(settings.ABChannelId, 2);
    // This key is missing from the file. Comparing with a default-constructed object keeps the
    // test right when the default changes.
    EXPECT_EQ(settings.AdLoadSeconds, OrvSDK::DesktopSDKSettings{}.AdLoadSeconds);
}

TEST_F(DesktopSDKSettingsFileTest, AWindowPlaysShortAdsUnlessTheFileSaysOtherwiseAndHeadlessKeepsTheFullOnes) {
    struct Case {
        const char* Text;  // nullptr: no file
        bool Headless;
        OrvSDK::AdsMode Ads;
        bool Hold;
    };
    // The two cases with ads off differ only in Headless: the window obeys the file and gets Off,
    // while the headless run still gets Full. Holding interstitials during a match follows the
    // window alone, whatever the ads mode.
    for (const Case& c : {Case{nullptr, false, OrvSDK::AdsMode::Short, true},
                          Case{R"({"ads": "off"})", false, OrvSDK::AdsMode::Off, true},
                          Case{R"({"ads": "full"})", false, OrvSDK::AdsMode::Full, true},
                          Case{R"({"ads": "off"})", true, OrvSDK::AdsMode::Full, false},
                          Case{nullptr, true, OrvSDK::AdsMode::Full, false}}) {
        SCOPED_TRACE(::testing::Message() << (c.Text != nullptr ? c.Text : "no file") << " headless " << c.Headless);
        // The folder is shared by the cases, so without this a case with no file would read the
        // one written before it.
        fs::remove(m_Dir / DesktopSDKSettingsFile::FileName);
        if (c.Text != nullptr) {
            Write(c.Text);
        }
        const OrvSDK::DesktopSDKSettings settings = DesktopSDKSettingsFile::For(c.Headless, m_Dir);
        EXPECT_EQ(settings.Ads, c.Ads);
        EXPECT_EQ(settings.HoldInterstitialsInMatch, c.Hold);
    }
}

TEST_F(DesktopSDKSettingsFileTest, AMissingOrBrokenFileKeepsTheDefaults) {
    struct Case {
        const char* Text;  // nullptr: no file
        bool Warns;
    };
    // A missing file is normal and stays silent. The others warn: JSON cut off in the middle, an
    // array where an object is needed, an empty file, and bytes that are not UTF-8.
    for (const Case& c : {Case{nullptr, false}, Case{"{\"VideoSeconds\": ", true}, Case{"[1, 2]", true}, Case{"", true},
                          Case{"\xff\xfe", true}}) {
        fs::remove(m_Dir / DesktopSDKSettingsFile::FileName);
        if (c.Text != nullptr) {
            Write(c.Text);
        }
        // The capture keeps its entries, so a warning from an earlier case would hide that a later
        // one logged nothing.
        m_Log.Clear();
        const OrvSDK::DesktopSDKSettings settings = DesktopSDKSettingsFile::Read(m_Dir);
        EXPECT_EQ(settings.VideoSeconds, OrvSDK::DesktopSDKSettings{}.VideoSeconds) << (c.Text ? c.Text : "none");
        EXPECT_EQ(m_Log.ContainsText("the defaults are used"), c.Warns) << (c.Text ? c.Text : "none");
    }
}

TEST_F(DesktopSDKSettingsFileTest, AFolderInPlaceOfTheFileKeepsTheDefaultsAndSaysSo) {
    const fs::path path = m_Dir / DesktopSDKSettingsFile::FileName;
    fs::create_directories(path / "inside");
    const OrvSDK::DesktopSDKSettings settings = DesktopSDKSettingsFile::For(false, m_Dir);
    EXPECT_EQ(settings.VideoSeconds, OrvSDK::DesktopSDKSettings{}.VideoSeconds);
    // The whole text is compared, so the message has to give the path and the cause, not just say
    // that the defaults are used.
    EXPECT_TRUE(m_Log.Contains(platform::LogLevel::Warning,
                               "Desktop SDK settings: " + path.string() + " is a directory; the defaults are used."));
}

}  // namespace
