/*
 * Checks how comfort settings go to JSON and back, and how ComfortComponent loads, announces and
 * stores them. The JSON tests call the two converters directly and read the captured log for
 * warnings. The component tests run over a settings store in a temporary folder, with a
 * subscription that records the before and after of each change. Reloaded opens a second store on
 * the same folder, which is how they tell what has reached the disk from what is only held in
 * memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "platform/settings/SettingsStore.h"
#include "user/ComfortComponent.h"
#include "user/ComfortSettingsChangedEvent.h"
#include "user/ComfortSettingsJson.h"

namespace arena {
namespace {

using nlohmann::json;

// Looks for the part anywhere in the text, but in warnings only; the same words logged at another
// level do not count.
bool Warns(const platform::LogCapture& log, std::string_view part) {
    for (const platform::LogEntry& entry : log.Entries()) {
        if (entry.Level == platform::LogLevel::Warning && entry.Text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(ComfortSettingsJsonTest, EveryChoiceRoundTrips) {
    ComfortSettings changed;
    changed.LeftHanded = true;
    changed.Stick = StickMode::Fixed;
    changed.DeadZone = 0.35f;
    changed.TextSize = 150;
    changed.ReducedMotion = true;
    changed.Cap = FrameCap::Unlimited;
    changed.Vsync = false;
    changed.ColourBlindPalette = true;
    changed.Language = platform::Language::ChineseSimplified;
    // Through text, as the settings file keeps it.
    const json stored = json::parse(ComfortSettingsToJson(changed).dump());
    // A key lost in writing or reading would come back as its default, and the comparison of the
    // whole struct would fail.
    EXPECT_EQ(ComfortSettingsFromJson(stored, ComfortSettings{}), changed);
    // The roles are swapped here: defaults are stored and the changed settings are the fallback.
    // If the writer left out a value because it equals the default, the changed one would show up
    // in the result.
    EXPECT_EQ(ComfortSettingsFromJson(ComfortSettingsToJson(ComfortSettings{}), changed), ComfortSettings{});
}

// A stored value the game did not write falls back to the default of that key alone, and says which key.
TEST(ComfortSettingsJsonTest, ABadValueFallsBackToItsDefaultAndIsNamed) {
    struct Case {
        json Stored;
        const char* Key;  // named in the warning, or null when none is expected
    };
    // The rows cover numbers out of range (0.9 and -0.1), numbers outside the offered choices
    // (120, 144), wrong types, an unknown key and records that are not objects. The empty object
    // is the one silent case, since a missing key is no error.
    const std::vector<Case> cases = {
        {{{"deadZone", 0.9}}, "deadZone"},
        {{{"deadZone", -0.1}}, "deadZone"},
        {{{"deadZone", "wide"}}, "deadZone"},
        {{{"textSize", 120}}, "textSize"},
        {{{"textSize", 125.5}}, "textSize"},
        {{{"frameCap", 144}}, "frameCap"},
        {{{"frameCap", "60"}}, "frameCap"},
        {{{"stick", "sideways"}}, "stick"},
        {{{"stick", 1}}, "stick"},
        {{{"language", "fr"}}, "language"},
        {{{"leftHanded", 1}}, "leftHanded"},
        {{{"vsync", "yes"}}, "vsync"},
        {{{"reducedMotion", nullptr}}, "reducedMotion"},
        {{{"colourBlind", json::array()}}, "colourBlind"},
        {{{"shoeSize", 42}}, "shoeSize"},
        {json::array({1, 2}), "not an object"},
        {json("text"), "not an object"},
        {json::object(), nullptr},
    };
    ComfortSettings defaults;
    // The result has to carry the language passed in, so the fallback is seen to come from the
    // argument.
    defaults.Language = platform::Language::ChineseSimplified;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored.dump());
        // A fresh capture for each case keeps a warning from an earlier row from satisfying a
        // later one.
        platform::LogCapture log;
        EXPECT_EQ(ComfortSettingsFromJson(c.Stored, defaults), defaults);
        if (c.Key == nullptr) {
            EXPECT_TRUE(log.Entries().empty());
        } else {
            EXPECT_TRUE(Warns(log, c.Key));
        }
    }
}

TEST(ComfortSettingsJsonTest, GoodValuesBesideABadOneAreKept) {
    platform::LogCapture log;
    const ComfortSettings read = ComfortSettingsFromJson(
        {{"leftHanded", true}, {"deadZone", 7}, {"textSize", 125}, {"frameCap", 30}, {"language", "zh"}}, {});
    EXPECT_TRUE(read.LeftHanded);
    EXPECT_FLOAT_EQ(read.DeadZone, ComfortSettings{}.DeadZone);
    EXPECT_EQ(read.TextSize, 125);
    EXPECT_EQ(read.Cap, FrameCap::Fps30);
    EXPECT_EQ(read.Language, platform::Language::ChineseSimplified);
    // One entry in all: the dead zone of 7 is reported and the four good values beside it cause no
    // message.
    EXPECT_EQ(log.Entries().size(), 1u);
}

class ComfortComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two random numbers in the name give each test a folder of its own, so runs side by side
        // do not read each other's settings.
        std::random_device device;
        m_Dir = std::filesystem::temp_directory_path() /
                ("arena-comfort-" + std::to_string(device()) + "-" + std::to_string(device()));
        m_Store = std::make_unique<platform::SettingsStore>(m_Dir);
        m_Store->Load();
        m_Events.Subscribe<ComfortSettingsChangedEvent>([this](const void*, ComfortSettingsChangedEvent& e) {
            m_Changes.push_back({e.Before, e.After});
        });
    }
    void TearDown() override {
        // The overload with an error code does not throw for a file that cannot be removed, so a
        // failed clean-up does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(m_Dir, ec);
    }

    // What a restart reads from the folder.
    ComfortSettings Reloaded(platform::Language language = platform::Language::English) {
        // The store and the event pool are both separate from the fixture's: changes not yet
        // written stay unseen, and nothing done here is added to m_Changes.
        platform::SettingsStore store(m_Dir);
        store.Load();
        platform::EventPool events;
        ComfortComponent comfort(store, events);
        comfort.Load(language);
        return comfort.Get();
    }

    std::filesystem::path m_Dir;
    std::unique_ptr<platform::SettingsStore> m_Store;
    platform::EventPool m_Events;
    // Before and after of each announced change, in the order they arrived.
    std::vector<std::pair<ComfortSettings, ComfortSettings>> m_Changes;
};

TEST_F(ComfortComponentTest, NothingStoredGivesTheDefaultsWithTheLanguageTheRunStartedIn) {
    ComfortComponent comfort(*m_Store, m_Events);
    comfort.Load(platform::Language::ChineseSimplified);
    ComfortSettings expected;
    expected.Language = platform::Language::ChineseSimplified;
    EXPECT_EQ(comfort.Get(), expected);
    EXPECT_FALSE(comfort.Get().LeftHanded);
    EXPECT_EQ(comfort.Get().Stick, StickMode::Floating);
    EXPECT_FLOAT_EQ(comfort.Get().DeadZone, 0.1f);
    EXPECT_EQ(comfort.Get().TextSize, 100);
    EXPECT_FALSE(comfort.ReducedMotion());
    EXPECT_EQ(comfort.Get().Cap, FrameCap::Fps60);
    EXPECT_TRUE(comfort.Get().Vsync);
    EXPECT_FALSE(comfort.Get().ColourBlindPalette);
    // A language the page does not offer starts as English.
    comfort.Load(platform::Language::Thai);
    EXPECT_EQ(comfort.Get().Language, platform::Language::English);
    // Two loads have stored nothing. The language of the run is only a starting value, so a later
    // run in another language is not tied to it.
    EXPECT_FALSE(m_Store->HasSetting(ComfortComponent::SettingKey));
}

TEST_F(ComfortComponentTest, AChangeIsStoredAnnouncedAtOnceAndKeptOverARestart) {
    ComfortComponent comfort(*m_Store, m_Events);
    comfort.Load(platform::Language::English);
    ComfortSettings next = comfort.Get();
    next.ReducedMotion = true;
    next.Stick = StickMode::Fixed;
    comfort.Set(next);
    EXPECT_TRUE(comfort.ReducedMotion());
    // No frame or event update runs between Set and this check, so the handler must have been
    // called inside Set.
    ASSERT_EQ(m_Changes.size(), 1u) << "announced without waiting for the next frame";
    EXPECT_FALSE(m_Changes[0].first.ReducedMotion);
    EXPECT_EQ(m_Changes[0].second, next);
    EXPECT_EQ(Reloaded(), next);
    // A stored choice of language wins over the one the run started in.
    next.Language = platform::Language::ChineseSimplified;
    comfort.Set(next);
    EXPECT_EQ(Reloaded(platform::Language::English).Language, platform::Language::ChineseSimplified);

    // The same choices again are no change: nothing announced, nothing written.
    std::filesystem::remove(m_Store->FilePath());
    // The deleted file is the probe: a Set that wrote would bring it back. The count stays at 2,
    // one for each earlier Set that changed something.
    comfort.Set(next);
    EXPECT_EQ(m_Changes.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(m_Store->FilePath()));
}

TEST_F(ComfortComponentTest, AChangeKeptInMemoryIsWrittenOnceBySave) {
    ComfortComponent comfort(*m_Store, m_Events);
    comfort.Load(platform::Language::English);
    ComfortSettings next = comfort.Get();
    for (float zone : {0.2f, 0.3f, 0.4f}) {
        next.DeadZone = zone;
        // With false the change is still announced, three times for three values, but the write is
        // left to Save.
        comfort.Set(next, false);
    }
    EXPECT_EQ(m_Changes.size(), 3u);
    // Nothing has reached the folder yet, so the second store gives the default.
    EXPECT_FLOAT_EQ(Reloaded().DeadZone, 0.1f) << "written before Save";
    comfort.Save();
    EXPECT_FLOAT_EQ(Reloaded().DeadZone, 0.4f);
}

TEST_F(ComfortComponentTest, AStoredRecordWithABadValueKeepsTheRestAndLogsTheKey) {
    // The record must be in the store before Load, which is the step that reads it. A dead zone of
    // 3 is out of range and becomes 0.1, while leftHanded beside it survives.
    m_Store->SetJson(ComfortComponent::SettingKey, {{"leftHanded", true}, {"deadZone", 3}});
    platform::LogCapture log;
    ComfortComponent comfort(*m_Store, m_Events);
    comfort.Load(platform::Language::English);
    EXPECT_TRUE(comfort.Get().LeftHanded);
    EXPECT_FLOAT_EQ(comfort.Get().DeadZone, 0.1f);
    EXPECT_TRUE(Warns(log, "'deadZone'"));
}

}  // namespace
}  // namespace arena
