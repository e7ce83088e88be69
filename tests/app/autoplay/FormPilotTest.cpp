/*
 * Lets the form pilot work on UI forms built from small JSON layouts and counts which button
 * presses arrive and when. The fixture writes a layout, opens the form, hooks counters to its
 * buttons and then steps the UI and the pilot in turn, 60 frames to the second. What the pilot
 * chooses comes from a FormPolicy worked out from seed and match number, so a test looks for a
 * match with the wanted policy and passes its number to BeginMatch. The last test checks the
 * policies alone.
 */
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/autoplay/FormPilot.h"
#include "app/autoplay/FormPolicy.h"
#include "platform/base/Log.h"
#include "platform/ui/UIForm.h"
#include "platform/ui/UIPointerPress.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/FrontendWorld.h"

namespace {

using arena::FormPilot;
using arena::FormPolicy;
using frontendtest::Child;

// Used both for the pilot and for the search in MatchWhere. With different seeds the match found
// would not give the pilot the policy the test looked for.
constexpr std::uint64_t kSeed = 7;

// A button of the game's kind, 300 x 120 at the given offset from the centre.
std::string ButtonNode(const std::string& name, int x, int y, const std::string& extra = "") {
    // The extra text is pasted directly after the last component, so it must be empty or begin
    // with a comma. Nothing is escaped, so names must be plain text.
    return R"({ "name": ")" + name + R"(", "rect": { "anchoredPosition": [)" + std::to_string(x) + ", " +
           std::to_string(y) +
           R"(], "sizeDelta": [300, 120] }, "components": [ { "type": "Image" }, { "type": "CommonButton" })" + extra +
           " ] }";
}

// The first match number whose policy satisfies `wanted`.
int MatchWhere(const std::function<bool(const FormPolicy&)>& wanted) {
    // Tries matches 1 to 199. If none fits, the failure is recorded and 1 is returned, so the
    // caller still has a usable match number.
    for (int match = 1; match < 200; ++match) {
        if (wanted(FormPolicy::For(kSeed, match))) {
            return match;
        }
    }
    ADD_FAILURE() << "no match of seed " << kSeed << " has that policy";
    return 1;
}

class FormPilotTest : public ::testing::Test {
protected:
    // Writes a form layout whose root covers the screen and holds the given children.
    void Layout(const std::string& form, const std::vector<std::string>& children) {
        std::string text = R"({ "name": ")" + form + R"(", "root": { "name": ")" + form +
                           R"(", "components": [ { "type": "TestForm" }, { "type": "Image" } ], "children": [ )";
        for (std::size_t i = 0; i < children.size(); ++i) {
            text += (i == 0 ? "" : ", ") + children[i];
        }
        text += " ] } }";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before Open asks for it.
        std::ofstream(world.loader->Root().Path() / "UI" / (form + ".json")) << text;
    }

    // Lets one frame pass between asking for the form and looking it up. A missing form is
    // recorded as a failure and returned as null, so callers assert before using it.
    platform::UIForm* Open(const std::string& form) {
        const int serial = world.ui->OpenUIForm(form, "Default");
        world.Frame();
        platform::UIForm* opened = world.ui->GetUIForm(serial);
        EXPECT_NE(opened, nullptr) << form;
        return opened;
    }

    // Counts the clicks on a form's button; `then` runs on each.
    int& Count(platform::UIForm& form, const char* button, std::function<void()> then = nullptr) {
        int& count = m_Counts.emplace_back(0);
        Child(form.Handle(), button).GetComponent<arena::CommonButton>()->AddClickListen([&count, then] {
            ++count;
            if (then) {
                then();
            }
        });
        return count;
    }

    // Frames of the UI with the pilot between them.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame where a plain cast could lose one: 0.5 s is 30
        // frames and 3 s is 180. The UI moves first, so the pilot sees the current frame.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            world.Frame();
            pilot.Update(1.0f / 60.0f);
        }
    }

    // Must stay ahead of the pilot, which is built from the world's UI.
    frontendtest::FrontendWorld world;
    FormPilot pilot{*world.ui, kSeed};
    // The listeners and the callers of Count keep references to these numbers. A deque leaves its
    // elements in place when it grows at the end; a vector would move them.
    std::deque<int> m_Counts;
};

TEST_F(FormPilotTest, SuccessFormCollectsOnceTheButtonShowsOrTriesTheVideoFirst) {
    Layout("SuccessForm", {ButtonNode("VideoBtn", 0, 300),
                           R"({ "name": "SuccessBtn", "active": false, "rect": { "sizeDelta": [300, 120] },
              "components": [ { "type": "Image" }, { "type": "CommonButton" } ] })"});
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "video" : "collect");
        pilot.BeginMatch(MatchWhere([video](const FormPolicy& p) { return p.SuccessVideo == video; }));
        platform::UIForm* form = Open("SuccessForm");
        ASSERT_NE(form, nullptr);
        platform::GameObject& collect = Child(form->Handle(), "SuccessBtn");
        int& videos = Count(*form, "VideoBtn");
        int& collected = Count(*form, "SuccessBtn", [&] { world.ui->CloseUIForm(*form); });
        Run(3.0);  // the collect button is still hidden
        EXPECT_EQ(collected, 0);
        EXPECT_EQ(videos, video ? 1 : 0);
        collect.SetActive(true);
        // In the video round, VideoPatience has to outlast what is left of these 3.5 s after the
        // video was pressed.
        Run(0.5);
        // After a video, the pilot gives it its time before it takes the plain gold.
        EXPECT_EQ(collected, video ? 0 : 1);
        Run(FormPilot::VideoPatience);
        EXPECT_EQ(collected, 1);
        EXPECT_EQ(videos, video ? 1 : 0) << "a video is played at most once";
        // Puts the button back to hidden, as the layout has it, before the next round opens the
        // form.
        collect.SetActive(false);
    }
}

TEST_F(FormPilotTest, ButtonsAPlayerCouldNotPressAreLeftAndTheWaitIsReported) {
    struct Case {
        const char* Form;
        const char* Button;
        std::string Extra;     // on the button
        bool Covered = false;  // a picture lies over it
        const char* Why;
    };
    // One case for each reason the pilot can give. An alpha of 0.2 already counts as invisible, so
    // its limit lies above zero.
    const std::vector<Case> cases = {
        {"FailForm", "FailBtn", R"(, { "type": "CanvasGroup", "alpha": 0.2 })", false, "invisible"},
        {"TiedForm", "FailBtn", R"(, { "type": "CanvasGroup", "interactable": false })", false, "inactive"},
        {"RankForm", "SkipBtn", "", true, "covered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Form);
        std::vector<std::string> children = {ButtonNode(c.Button, 0, 0, c.Extra)};
        if (c.Covered) {
            // Added after the button, so it lies on top; at 600 x 600 it is larger than the 300 x
            // 120 button both ways.
            children.push_back(R"({ "name": "Cover", "rect": { "sizeDelta": [600, 600] },
                                    "components": [ { "type": "Image" } ] })");
        }
        Layout(c.Form, children);
        platform::LogCapture log;
        platform::UIForm* form = Open(c.Form);
        ASSERT_NE(form, nullptr);
        int& presses = Count(*form, c.Button);
        // Runs one second past the limit. The text below spells out 30 s, so it must be kept in
        // step with UnansweredSeconds.
        Run(FormPilot::UnansweredSeconds + 1.0);
        EXPECT_EQ(presses, 0);
        const std::string error = std::string("Autoplay: the ") + c.Form + " form has waited 30 s for its button '" +
                                  c.Button + "' (" + c.Why + ").";
        EXPECT_EQ(log.Count(error), 1) << "reported once";
        world.ui->CloseUIForm(*form);
        world.Frame();
    }
}

TEST_F(FormPilotTest, LevelRewardOpensTheFreeCardThenOneVideoCardThenSkips) {
    // A card is itself a button and holds a second one for the video. All three use the same child
    // name, so lookups go through the card first.
    const auto card = [](const std::string& name, int x) {
        return R"({ "name": ")" + name + R"(", "rect": { "anchoredPosition": [)" + std::to_string(x) +
               R"(, 0], "sizeDelta": [250, 400] }, "components": [ { "type": "Image" }, { "type": "CommonButton" } ],
               "children": [ )" +
               ButtonNode("VideoBtn", 0, -250) + " ] }";
    };
    Layout("LevelRewardForm",
           {card("Card1", -300), card("Card2", 0), card("Card3", 300), ButtonNode("SkipBtn", 0, -700)});
    platform::UIForm* form = Open("LevelRewardForm");
    ASSERT_NE(form, nullptr);
    platform::GameObject& root = form->Handle();
    std::vector<std::string> opened;
    // Plays the form's part after the free card: every card offers its video and the skip button
    // appears. The opened card offers one too, yet the pilot is expected to move on to Card2.
    const auto showVideos = [&root] {
        for (const char* name : {"Card1", "Card2", "Card3"}) {
            Child(Child(root, name), "VideoBtn").SetActive(true);
        }
        Child(root, "SkipBtn").SetActive(true);
    };
    for (const char* name : {"Card1", "Card2", "Card3"}) {
        platform::GameObject& node = Child(root, name);
        Child(node, "VideoBtn").SetActive(false);
        node.GetComponent<arena::CommonButton>()->AddClickListen([&opened, name, showVideos] {
            opened.push_back(std::string(name) + " free");
            showVideos();
        });
        Child(node, "VideoBtn").GetComponent<arena::CommonButton>()->AddClickListen([&opened, name] {
            opened.push_back(std::string(name) + " video");
        });
    }
    Child(root, "SkipBtn").SetActive(false);
    int& skipped = Count(*form, "SkipBtn", [&] { world.ui->CloseUIForm(*form); });
    // Each press waits for the pilot to have read the screen.
    Run(2.0 * FormPilot::ReactionSeconds + 0.2);
    // Two reaction times and 0.2 s of slack are enough for two presses: the free card, then a
    // video.
    EXPECT_EQ(opened, (std::vector<std::string>{"Card1 free", "Card2 video"}));
    EXPECT_EQ(skipped, 0) << "the video has its time first";
    Run(FormPilot::VideoPatience + FormPilot::ReactionSeconds);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(opened.size(), 2u);
    // The log names any card CardNode, so only the opened list tells which card was pressed.
    EXPECT_EQ(pilot.PressLog(), (std::vector<std::string>{"LevelRewardForm/CardNode", "LevelRewardForm/VideoBtn",
                                                          "LevelRewardForm/SkipBtn"}));
}

TEST_F(FormPilotTest, ReviveIsTakenOnSomeMatchesAndLeftToLapseOnOthers) {
    Layout("ReviveForm", {ButtonNode("ReviveBtn", 0, 0)});
    for (const bool take : {true, false}) {
        SCOPED_TRACE(take ? "take" : "lapse");
        pilot.BeginMatch(MatchWhere([take](const FormPolicy& p) { return p.TakeRevive == take; }));
        platform::UIForm* form = Open("ReviveForm");
        ASSERT_NE(form, nullptr);
        int& presses = Count(*form, "ReviveBtn");
        // Nothing in this layout closes the form after a press, so a count of 1 also shows that
        // the pilot does not press again while it stays open.
        Run(6.0);
        EXPECT_EQ(presses, take ? 1 : 0);
        world.ui->CloseUIForm(*form);
        world.Frame();
    }
}

TEST(FormPolicy, ChoicesFollowTheSeedAndTheMatchAndVaryBetweenMatches) {
    int videos = 0;
    int revives = 0;
    int skins = 0;
    // With 60 matches the limits below allow 11 to 29 success videos, and 16 to 44 revives or skin
    // videos. The seed is fixed, so the counts cannot fail by chance, only when the seed or the
    // way a policy is worked out changes.
    constexpr int matches = 60;
    for (int match = 1; match <= matches; ++match) {
        const FormPolicy policy = FormPolicy::For(kSeed, match);
        const FormPolicy again = FormPolicy::For(kSeed, match);
        EXPECT_EQ(policy.SuccessVideo, again.SuccessVideo);
        EXPECT_EQ(policy.TakeRevive, again.TakeRevive);
        EXPECT_EQ(policy.SkinVideo, again.SkinVideo);
        videos += policy.SuccessVideo ? 1 : 0;
        revives += policy.TakeRevive ? 1 : 0;
        skins += policy.SkinVideo ? 1 : 0;
    }
    // Each choice goes both ways over a run; the success video about one match in three.
    EXPECT_GT(videos, matches / 6);
    EXPECT_LT(videos, matches / 2);
    EXPECT_GT(revives, matches / 4);
    EXPECT_LT(revives, matches * 3 / 4);
    EXPECT_GT(skins, matches / 4);
    EXPECT_LT(skins, matches * 3 / 4);
}

}  // namespace
