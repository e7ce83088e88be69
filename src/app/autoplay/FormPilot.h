#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/FormPolicy.h"

namespace platform {
class GameObject;
class UIForm;
class UIManager;
}  // namespace platform

namespace arena {

// Answers the open forms as a player would, by pressing their buttons through the UI's pointer router, one press
// a frame and only on a button that is active, visible and on top at its centre. Which buttons it presses follows
// the policy of the match (FormPolicy). A form it knows that waits too long for the button the pilot means to
// press is logged once as an error naming both.
class FormPilot {
public:
    // A form left this long without the pilot being able to press its button is reported. [Units: s of game time]
    static constexpr double UnansweredSeconds = 30.0;
    // After a video button the pilot gives the video this long before it takes the plain way. [Units: s]
    static constexpr double VideoPatience = 10.0;
    // A button pressed without the form moving on is pressed again after this long. [Units: s]
    static constexpr double RetryAfter = 3.0;
    // The level waits this long behind the home before its battle button is pressed. [Units: s]
    static constexpr double BattleButtonWait = 1.0;
    // A player reads a screen before pressing: nothing is pressed sooner than this after a form opens or moves on
    // to its next step, so a watched autoplay shows each screen. [Units: s]
    static constexpr double ReactionSeconds = 0.8;

    FormPilot(platform::UIManager& ui, std::uint64_t seed);
    FormPilot(const FormPilot&) = delete;
    FormPilot& operator=(const FormPilot&) = delete;

    // Whether the pilot has an answer for the form of that asset name.
    static bool Knows(std::string_view formName);

    // The choices for this match; a match counts from 1.
    void BeginMatch(int match);
    // Whether the home's battle button is to be pressed when the next match has loaded.
    void SetBattleWanted(bool wanted) { m_BattleWanted = wanted; }
    // Between frames (or in a frame's update), with the scaled frame time.
    void Update(float dt);

    const FormPolicy& Policy() const { return m_Policy; }
    int Presses() const { return m_Presses; }
    // "<form>/<button>" of every press, in order.
    const std::vector<std::string>& PressLog() const { return m_PressLog; }

private:
    // One opening of a form: the pilot's progress through its buttons.
    struct Visit {
        int SerialId = 0;
        std::string Form;
        int Step = 0;
        double StepSince = 0.0;     // when the current step began
        double LastPress = -1.0;    // when this step's button was last pressed
        double WaitingSince = 0.0;  // since when the pilot has wanted a press it could not make
        const platform::GameObject* FreeCard = nullptr;
        bool Reported = false;
    };
    // What the pilot means to press on a form now.
    struct Target {
        std::string Button;  // the name in reports; empty: nothing wanted now
        platform::GameObject* Object = nullptr;
        bool Repeatable = true;  // pressed again after RetryAfter when the form has not moved on
    };

    Target Decide(Visit& visit, platform::UIForm& form);
    Target Button(platform::UIForm& form, std::string name, bool repeatable) const;
    Target LevelRewardTarget(Visit& visit, platform::UIForm& form);
    // Moves to the next step when a video had its time.
    void NextStep(Visit& visit, int step);
    // Presses the target when it can; reports a wait that went on too long.
    bool Act(Visit& visit, const Target& target);
    Visit& VisitOf(const platform::UIForm& form);

    platform::UIManager& m_UI;
    std::uint64_t m_Seed;
    FormPolicy m_Policy;
    std::vector<Visit> m_Visits;
    // Asked for every frame: kept for their capacity.
    std::vector<platform::UIForm*> m_Loaded;
    std::vector<platform::UIForm*> m_Open;
    double m_Time = 0.0;       // [Units: s of game time]
    double m_LoadedFor = 0.0;  // how long the next match has waited loaded
    bool m_BattleWanted = true;
    int m_Presses = 0;
    std::vector<std::string> m_PressLog;
};

}  // namespace arena
