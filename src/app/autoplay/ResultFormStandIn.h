#pragma once

#include <functional>
#include <string>

#include "platform/scene/CallbackList.h"

namespace platform {
class UIManager;
struct OpenUIFormFailureArgs;
struct OpenUIFormSuccessArgs;
}  // namespace platform

namespace arena {

// Answers the match's result and revive forms as a player would. A form the game asked for but could not open
// (its layout is not in the game yet) is answered in its place: the revive offer is taken (the form counts the
// revive when it opens); the skin-unlock, success and level-reward forms are closed, which runs the next step of
// the result chain they carry; the rank, fail and tie forms end the match. Of the forms that open, the revive
// offer is taken by pressing its button through the UI's pointer path, and the fail and tie forms end the match.
class ResultFormStandIn {
public:
    explicit ResultFormStandIn(platform::UIManager& ui);
    ~ResultFormStandIn();
    ResultFormStandIn(const ResultFormStandIn&) = delete;
    ResultFormStandIn& operator=(const ResultFormStandIn&) = delete;

    // Runs the answers queued by the last frame's form requests.
    void Update();
    // A form that ends the match was reached since the last Reset.
    bool MatchOver() const { return m_MatchOver; }
    const std::string& LastForm() const { return m_LastForm; }
    void Reset();

private:
    void OnOpenFailure(const platform::OpenUIFormFailureArgs& e);
    void OnOpenSuccess(const platform::OpenUIFormSuccessArgs& e);
    // Presses and releases the pointer on the centre of the shown UI object of that name; false when none is shown.
    bool Press(const std::string& name);

    platform::UIManager& m_UI;
    platform::CallbackList<>::HandlerId m_FailureId = 0;
    platform::CallbackList<>::HandlerId m_SuccessId = 0;
    // A shown button to press at the next Update, when the form is in place.
    std::string m_PendingPress;
    std::function<void()> m_Pending;
    bool m_MatchOver = false;
    std::string m_LastForm;
};

}  // namespace arena
