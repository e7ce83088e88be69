#include "platform/tween/Sequence.h"

#include <algorithm>

namespace platform {

void Sequence::Grow(float end) {
    if (end > m_Duration) {
        m_Duration = end;
    }
}

// The length is read here, so a delay or loop count set on the tween afterwards does not stretch
// the sequence. An endless tween reports -1 and adds no length.
void Sequence::Add(float start, TweenPtr tween) {
    if (!tween) {
        return;
    }
    tween->m_Nested = true;
    float full = tween->FullDuration();
    Grow(start + std::max(0.0f, full));
    m_Items.push_back(Item{start, std::move(tween), nullptr});
}

// After appending 1 s and then 2 s, the second starts at 1, and so does a following Join.
Sequence& Sequence::Append(TweenPtr tween) {
    m_LastStart = m_Duration;
    Add(m_LastStart, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    Add(m_LastStart, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float atPosition, TweenPtr tween) {
    Add(atPosition, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A Join after the interval therefore starts where the interval begins.
    m_LastStart = m_Duration;
    Grow(m_Duration + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    m_LastStart = m_Duration;
    m_Items.push_back(Item{m_Duration, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    Grow(atPosition);
    m_Items.push_back(Item{atPosition, nullptr, std::move(callback)});
    return *this;
}

// Never reached from ApplyRaw, which is overridden below and does all the work.
void Sequence::Apply(float, int) {}

void Sequence::ApplyRaw(float position, int pass) {
    bool newPass = pass != m_LastPassSeen;
    float from = newPass ? -1.0f : m_LastPosition;
    m_LastPassSeen = pass;
    m_LastPosition = position;
    // Items are only ever appended: the first `count` stay as they are whatever a callback adds, and only the
    // ones that stood when the pass began are run. A call may move the list, so each runs from its own copy.
    const std::size_t count = m_Items.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Item& item = m_Items[i];
        if (item.Child) {
            const TweenPtr child = item.Child;
            if (position >= item.Start) {
                float local = position - item.Start;
                float full = child->FullDuration();
                child->Goto(full >= 0 ? std::min(local, full) : local);
            } else if (newPass && child->m_Began) {
                // A restarted pass puts children that have not begun again back to their start.
                child->Goto(child->Delay());
            }
        } else if (item.Callback && item.Start > from && item.Start <= position) {
            const std::function<void()> callback = item.Callback;
            callback();
            if (!IsActive()) {
                return;
            }
        }
    }
}

}  // namespace platform
