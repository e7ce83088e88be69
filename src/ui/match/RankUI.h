#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class RectTransform;
class Transform;
}  // namespace platform

namespace arena {

class RankItem;

// The match's rank bar: one item per ranked player, each placed on the slot of its current rank. It re-sorts
// whenever a player's rank may have changed (the rank refresh event), not per frame.
class RankUI : public platform::Component {
public:
    static constexpr float UpDataInterval = 0.2f;  // [Units: s]

    int32_t TotalPlayer = 0;

    virtual void OnOpen();
    virtual void OnClose();
    virtual void OnUpdate(float elapseSeconds);

    const std::vector<RankItem*>& Items() const { return _rankNode; }

private:
    void BuildSlots();
    void Refresh();
    void StopListening();

    platform::Transform* _cachedTransform = nullptr;
    std::vector<platform::RectTransform*> _rankPoints;
    std::vector<RankItem*> _rankNode;
    float _upDataInterval = UpDataInterval;
    float _upDataIntervalAdd = 0.0f;
    std::uint64_t m_Subscription = 0;
};

}  // namespace arena
