/*
 * Runs the toast queue: Show appends, Next puts the front toast on screen, and Update counts it
 * down and then calls Next.
 */
#include "ads/DesktopToastModel.h"

namespace arena {

void DesktopToastModel::Show(std::string text, int length) {
    // The toast on screen has left m_Queue, so eight can wait behind it, nine in all.
    if (m_Queue.size() >= MaxQueued) {
        return;
    }
    m_Queue.push_back({std::move(text), length, SecondsOf(length)});
    if (!m_Current) {
        Next();
    }
}

void DesktopToastModel::Next() {
    m_Current.reset();
    if (m_Queue.empty()) {
        return;
    }
    m_Current = std::move(m_Queue.front());
    m_Queue.pop_front();
    ++m_Shown;
}

void DesktopToastModel::Update(float realElapseSeconds) {
    if (!m_Current) {
        return;
    }
    m_Current->SecondsLeft -= realElapseSeconds;
    if (m_Current->SecondsLeft <= 0.0f) {
        Next();
    }
}

}  // namespace arena
