#pragma once

#include <functional>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

// Tweens and callbacks laid out on one time line. Nested tweens are driven only by their sequence.
class Sequence : public Tween {
public:
    Sequence() : Tween(0.0f) { SetEase(Ease::Linear); }

    Sequence& Append(TweenPtr tween);
    // Starts with the item appended last.
    Sequence& Join(TweenPtr tween);
    Sequence& Insert(float atPosition, TweenPtr tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

protected:
    void Apply(float progress, int pass) override;
    void ApplyRaw(float position, int pass) override;

private:
    struct Item {
        float Start;
        TweenPtr Child;
        std::function<void()> Callback;
    };

    void Add(float start, TweenPtr tween);
    void Grow(float end);

    std::vector<Item> m_Items;
    float m_LastStart = 0.0f;
    float m_LastPosition = -1.0f;
    int m_LastPassSeen = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace platform
