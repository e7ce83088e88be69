#pragma once

#include <functional>
#include <string>

#include "platform/scene/CallbackList.h"

namespace platform {
class UIManager;
struct OpenUIFormFailureArgs;
}  // namespace platform

namespace arena {

struct FormPolicy;

// Answers the match's result and revive forms while their layouts are not in the game: a form the game asked for
// but could not open gets, on a later frame, what its button would have done. The revive offer is taken or let
// lapse as the pilot's policy says (the form counts the revive when it opens); the success and tie forms grant
// their gold; the skin-unlock, success and level-reward forms run the next step of the result chain they carry;
// the rank, fail and tie forms shut the match down.
class ResultFormStandIn {
public:
    // What the success and the tie form grant when their button is pressed.
    static constexpr int SuccessGold = 100;
    static constexpr int TiedGold = 100;
    // The revive form's countdown, left alone, ends after this long. [Units: s]
    static constexpr float ReviveLapseSeconds = 6.0f;
    // The success form closes this long after its gold was collected. [Units: s]
    static constexpr float SuccessCloseSeconds = 1.0f;

    ResultFormStandIn(platform::UIManager& ui, const FormPolicy& policy);
    ~ResultFormStandIn();
    ResultFormStandIn(const ResultFormStandIn&) = delete;
    ResultFormStandIn& operator=(const ResultFormStandIn&) = delete;

    // The last form answered; empty before the first.
    const std::string& LastForm() const { return m_LastForm; }

private:
    void OnOpenFailure(const platform::OpenUIFormFailureArgs& e);
    // Runs the answer on a later frame: the failure is reported from inside the UI's update.
    void Answer(float seconds, std::function<void()> answer);

    platform::UIManager& m_UI;
    const FormPolicy& m_Policy;
    platform::CallbackList<>::HandlerId m_FailureId = 0;
    std::string m_LastForm;
};

}  // namespace arena
