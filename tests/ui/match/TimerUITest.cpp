/*
 * Drives TimerUI by hand with chosen time steps and reads the text it writes to its label. The
 * remaining time comes from the TimeManager singleton, which each test sets before updating the
 * clock and which is reset afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/TimeManager.h"
#include "entity/SingletonRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/match/TimerUI.h"

namespace arena {
namespace {

// A clock with its label, alone in a scene: the form that owns it in a match drives it the same way.
class TimerUITest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::GameObject& root = scene.CreateGameObject("TimeBg");
        root.AddComponent<platform::RectTransform>();
        platform::GameObject& child = scene.CreateGameObject("TimeLable");
        child.AddComponent<platform::RectTransform>();
        label = &child.AddComponent<platform::Text>();
        // The label has to hang below the root before TimerUI is added and activated, because
        // nothing here hands it over: the component finds it by itself.
        child.GetTransform().SetParent(&root.GetTransform(), false);
        timer = &root.AddComponent<TimerUI>();
        // Switching the root off and on gives the timer a fresh activation with the whole
        // hierarchy in place.
        root.SetActive(false);
        root.SetActive(true);
    }
    // The time set by one test lives in a singleton and would otherwise carry over into the next.
    void TearDown() override { SingletonRegistry::ResetAll(); }

    platform::Scene scene{"Timer"};
    platform::Text* label = nullptr;
    TimerUI* timer = nullptr;
};

TEST_F(TimerUITest, ShowsTheRemainingTimeInTheGivenForm) {
    struct Case {
        int Remaining;
        const char* Text;
    };
    // Hours appear once there is at least one: 3725 is 1 * 3600 + 2 * 60 + 5 and gives 01:02:05,
    // while 599 stays at 09:59.
    const Case cases[] = {{75, "01:15"}, {5, "00:05"}, {3725, "01:02:05"}, {0, "00:00"}, {599, "09:59"}};
    ASSERT_EQ(timer->TimeLable, label);
    for (const Case& c : cases) {
        TimeManager::Instance().InitGameTotalTime(c.Remaining);
        // Whatever the counter holds, a full interval always refreshes.
        timer->OnUpdate(TimerUI::RefreshTime);
        EXPECT_EQ(label->GetText(), c.Text) << c.Remaining;
    }
}

TEST_F(TimerUITest, RefreshesOnTheFirstUpdateAndThenEveryInterval) {
    TimeManager::Instance().InitGameTotalTime(75);
    timer->OnUpdate(0.0f);
    EXPECT_EQ(label->GetText(), "01:15");
    // A text the timer can't produce shows whether an update wrote to the label. After 0.2 it is
    // still there; at 0.2 + 0.1 the interval is full and the time replaces it.
    label->SetText("stale");
    timer->OnUpdate(0.2f);
    EXPECT_EQ(label->GetText(), "stale");
    timer->OnUpdate(0.1f);
    EXPECT_EQ(label->GetText(), "01:15");
}

}  // namespace
}  // namespace arena
