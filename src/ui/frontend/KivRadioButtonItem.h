#pragma once

#include <any>

#include "platform/scene/Component.h"

namespace arena {

class KivRadioButtonGroup;

// One choice of a radio group. Clicking it selects its index in the group; tab buttons override the
// selection handlers to change their look.
class KivRadioButtonItem : public platform::Component {
public:
    static constexpr int Selected = 1;
    static constexpr int UnSelected = 2;

    KivRadioButtonGroup* Group = nullptr;
    int index = -1;
    int State = 0;  // 0 until the group first reloads
    std::any DataOnSelected;

    virtual void OnClick();
    virtual void OnSelected(const std::any& userData);
    virtual void OnUnSelected();

protected:
    void Awake() override;
};

}  // namespace arena
