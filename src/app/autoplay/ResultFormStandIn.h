#pragma once

#include <functional>
#include <string>

#include "platform/scene/CallbackList.h"

namespace platform {
class UIManager;
struct OpenUIFormFailureArgs;
}  // namespace platform

namespace arena {

// Presses the buttons of the match's result and revive forms while their layouts are not in the game: a form
// the game asked for but could not open is answered as a player would answer it. The revive offer is taken
// (the form counts the revive when it opens); the skin-unlock, success and level-reward forms are closed, which
// runs the next step of the result chain they carry; the rank, fail and tie forms end the match.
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

    platform::UIManager& m_UI;
    platform::CallbackList<>::HandlerId m_FailureId = 0;
    std::function<void()> m_Pending;
    bool m_MatchOver = false;
    std::string m_LastForm;
};

}  // namespace arena
