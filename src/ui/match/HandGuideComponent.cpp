/*
 * Animates a hint hand along a closed curve and hides the tips node once ShowHandTipsTime has
 * passed. ReadFields may replace the default timing, speeds and box size, OnEnable finds the nodes
 * and restarts the timer, and Update does the rest until the time is up.
 */
#include "ui/match/HandGuideComponent.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace arena {

bool HandGuideComponent::ReadFields(platform::ComponentFields& fields) {
    fields.Read("ShowHandTipsTime", ShowHandTipsTime);
    fields.Read("speedX", speedX);
    fields.Read("speedY", speedY);
    fields.Read("BgWidth", BgWidth);
    fields.Read("BgHeight", BgHeight);
    return fields.Errors().empty();
}

// The timer restarts here but the phases do not, so the hand carries on from where it stopped.
void HandGuideComponent::OnEnable() {
    HandImage = GetTransform().Find("handNode");
    TipsNode = GetTransform().Find("TipsNode");
    if (TipsNode != nullptr) {
        TipsNode->GetGameObject().SetActive(true);
    }
    _showHandTipsTimeAdd = 0.0f;
    _showHandTips = true;
}

void HandGuideComponent::Update(float elapseSeconds) {
    if (!_showHandTips) {
        return;
    }
    _showHandTipsTimeAdd += elapseSeconds;
    if (_showHandTipsTimeAdd >= ShowHandTipsTime) {
        if (TipsNode != nullptr) {
            TipsNode->GetGameObject().SetActive(false);
        }
        _showHandTips = false;
    }
    _curHandXR += speedX * elapseSeconds;
    _curHanfYR += speedY * elapseSeconds;
    if (HandImage != nullptr) {
        // With the defaults, the phases after 0.225 s are 45 and 90 degrees, which puts the hand
        // at about (70.7, 100).
        HandImage->SetLocalPosition(glm::vec3(std::cos(glm::radians(_curHandXR)) * BgWidth * 0.5f + _curHandX * 0.5f,
                                              std::sin(glm::radians(_curHanfYR)) * BgHeight * 0.5f + _curHandY, 0.0f));
    }
}

}  // namespace arena
