#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Button;
}

namespace arena {

// The age-notice button: shown only when the SDK reports an age limit; a click on the button of the same object
// logs the notice and opens the SDK's age alert.
class AgeTipComponent : public platform::Component {
public:
    bool ButtonShown() const { return m_ButtonShown; }
    bool IsListening() const { return m_Listening; }
    void OnButtonClick();

protected:
    void OnEnable() override;

private:
    bool m_ButtonShown = false;
    // Added on the first enable only: a listener added on every enable would open the alert once per enable.
    bool m_Listening = false;
};

}  // namespace arena
