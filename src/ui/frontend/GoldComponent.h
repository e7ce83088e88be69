#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace platform {
class Text;
}

namespace arena {

// The front-end gold counter: child "GoldLable" shows the user's gold and follows every save of the record.
class GoldComponent : public platform::Component {
public:
    platform::Text* GoldLable = nullptr;

    bool IsListening() const { return m_Subscription != 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::uint64_t m_Subscription = 0;
};

}  // namespace arena
