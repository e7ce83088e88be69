#pragma once

#include <utility>
#include <vector>

#include "app/autoplay/MatchReport.h"
#include "platform/scene/CallbackList.h"
#include "types/GameTypes.h"

namespace platform {
class EntityManager;
class EventPool;
}  // namespace platform

namespace arena {

class DinoBuildComponent;
class PlayerEntity;

// Watches one match at a time from outside the game: who came in, what was shown (foods, bullets, soldiers),
// knock-overs, revives, tower levels, and the finish. Reads the managers; changes nothing in the match.
class MatchRecorder {
public:
    MatchRecorder(platform::EntityManager& entities, platform::EventPool& events);
    ~MatchRecorder();
    MatchRecorder(const MatchRecorder&) = delete;
    MatchRecorder& operator=(const MatchRecorder&) = delete;

    // A new match is loading: forget the last one.
    void Begin(int match, unsigned long long seed);
    // Per frame with the game time.
    void Update(double now);
    // FinishGame came: fills the result, the camps and the winner.
    void Finish(GameFinish finish, double now);

    bool Recording() const { return m_Recording; }
    bool Started() const { return m_StartTime >= 0.0; }
    int FinishCount() const { return m_FinishCount; }
    const MatchReport& Report() const { return m_Report; }

private:
    // Mode, levels and scene of the game the controller runs now.
    void ReadMatch();
    void OnShown(const void* logic);
    MatchReport::Camp* FindCamp(CampType camp);
    void TrackStates();
    void TrackTowers();

    platform::EntityManager& m_Entities;
    platform::EventPool& m_Events;
    platform::CallbackList<>::HandlerId m_ShownId = 0;
    MatchReport m_Report;
    bool m_Recording = false;
    double m_StartTime = -1.0;
    int m_FinishCount = 0;
    // The last behaviour state seen per player, in the order the players were first seen.
    std::vector<std::pair<const PlayerEntity*, int>> m_States;
    // The last level seen per build site, so a site that starts the match built is not counted as built by it.
    std::vector<std::pair<const DinoBuildComponent*, int>> m_SiteLevels;
};

}  // namespace arena
