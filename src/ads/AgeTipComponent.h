#pragma once

#include "platform/scene/Component.h"

namespace arena {

// The age-notice button: shown only when the SDK reports an age limit, opens the SDK's age alert when clicked.
// The UI button on the same object calls OnButtonClick.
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
