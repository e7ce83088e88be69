/*
 * Fills one MatchReport from three sources: the callback for shown entities, the load and revive
 * events, and a poll of the player and build managers on each Update. Begin clears the last match
 * and opens the recording, but polling waits until the game reports its Start state. The first
 * Finish takes a last look at the towers and settles result, length and winner. Two fields steer
 * the flow: a negative m_StartTime means the match has not started, and an m_FinishCount above
 * zero stops the counting and polling.
 */
#include "app/autoplay/MatchRecorder.h"

#include <algorithm>

#include "actors/builds/BulletEntity.h"
#include "actors/builds/DinoBuildComponent.h"
#include "actors/builds/DinoBuildManager.h"
#include "actors/enemies/ArcherEnemyEntity.h"
#include "actors/enemies/MeleeEntity.h"
#include "actors/foods/FoodsEntity.h"
#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerManager.h"
#include "actors/players/PlayerState.h"
#include "core/GameReviveEvent.h"
#include "core/LoadPlayerEvent.h"
#include "core/StartGameEvent.h"
#include "core/TimeManager.h"
#include "core/game/ChampionshipsGame.h"
#include "core/game/Game.h"
#include "data/DRChampionShipLevel.h"
#include "entity/PlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/entity/EntityManager.h"
#include "platform/event/EventPool.h"
#include "platform/scene/Transform.h"
#include "user/UserComponent.h"

namespace arena {

// Both handler kinds capture this, so the recorder must stay at one address while registered. The
// event subscriptions also pass this as their owner tag, which lets the destructor drop them
// together.
MatchRecorder::MatchRecorder(platform::EntityManager& entities, platform::EventPool& events)
    : m_Entities(entities), m_Events(events) {
    m_ShownId =
        m_Entities.ShowEntitySuccess.Add([this](const platform::ShowEntitySuccessArgs& e) { OnShown(&e.Logic); });
    m_Events.Subscribe<LoadPlayerEvent>(
        [this](const void*, LoadPlayerEvent& e) {
            // Looking the camp up first keeps one entry per camp: a repeated load event, or one
            // for a camp TrackStates has already added, leaves the first name in place.
            if (m_Recording && FindCamp(e.CampType) == nullptr) {
                m_Report.Camps.push_back({e.CampType, e.Name, 0, false});
            }
        },
        this);
    m_Events.Subscribe<GameReviveEvent>(
        [this](const void*, GameReviveEvent& e) {
            // The event also comes with Revive false when the offer was left to lapse, so only a
            // taken revive counts.
            if (m_Recording && e.Revive) {
                ++m_Report.Revives;
            }
        },
        this);
}

MatchRecorder::~MatchRecorder() {
    m_Entities.ShowEntitySuccess.Remove(m_ShownId);
    m_Events.UnsubscribeAll(this);
}

void MatchRecorder::Begin(int match, unsigned long long seed) {
    m_Report = MatchReport{};
    m_Report.Match = match;
    m_Report.Seed = seed;
    m_Recording = true;
    // Minus one stands for "not started"; zero would not do, because a match may start at game
    // time 0.
    m_StartTime = -1.0;
    m_FinishCount = 0;
    // Both lists are keyed by object address. Entries kept from the last match could be taken for
    // new players or sites that happen to get the same addresses.
    m_States.clear();
    m_SiteLevels.clear();
    ReadMatch();
}

// Called from Begin and again when the match starts, the later values replacing the earlier ones.
// Without a Game instance the fields keep what they had.
void MatchRecorder::ReadMatch() {
    if (!Game::HasInstance()) {
        return;
    }
    Game& game = Game::Instance();
    m_Report.Mode = game.GameType;
    m_Report.UILevelId = GameEntry::User->GetUILevelId();
    m_Report.LogicLevelId = GameEntry::User->Data().LogicLevelId;
    if (game.CurrentGame != nullptr) {
        m_Report.Scene = game.CurrentGame->GetCurLevelSceneName();
        // The cast gives null for other kinds of game, so ChampLevelId stays empty unless a
        // championship with a loaded row is running.
        if (const auto* champ = dynamic_cast<const ChampionshipsGame*>(game.CurrentGame.get());
            champ != nullptr && champ->DRChampionShipLevel != nullptr) {
            m_Report.ChampLevelId = champ->DRChampionShipLevel->Id();
        }
    }
}

void MatchRecorder::OnShown(const void* logic) {
    // What the result screens take is no part of the match: without this the counts would grow with how long
    // the forms stay open.
    if (!m_Recording || logic == nullptr || m_FinishCount > 0) {
        return;
    }
    // static_cast checks nothing, so the pointer must have been an EntityLogic pointer before it
    // became void. The dynamic_casts then sort by runtime type, and an entity of another kind is
    // not counted. Start is not tested here, so what is shown while the match loads counts too.
    const auto* entity = static_cast<const platform::EntityLogic*>(logic);
    if (dynamic_cast<const FoodsEntity*>(entity) != nullptr) {
        ++m_Report.FoodsProduced;
    } else if (dynamic_cast<const BulletEntity*>(entity) != nullptr) {
        ++m_Report.BulletsFired;
    } else if (dynamic_cast<const MeleeEntity*>(entity) != nullptr ||
               dynamic_cast<const ArcherEnemyEntity*>(entity) != nullptr) {
        ++m_Report.EnemiesProduced;
    }
}

// The result points into the Camps vector and holds only until the next push_back.
MatchReport::Camp* MatchRecorder::FindCamp(CampType camp) {
    for (MatchReport::Camp& entry : m_Report.Camps) {
        if (entry.Camp == camp) {
            return &entry;
        }
    }
    return nullptr;
}

void MatchRecorder::Update(double now) {
    if (!m_Recording) {
        return;
    }
    // The start is taken once, on the first frame that sees the Start state, and polling begins in
    // that same frame.
    if (m_StartTime < 0.0 && Game::HasInstance() && Game::Instance().State == GameState::Start) {
        m_StartTime = now;
        // The home may have swapped the loaded level for a championship (the tournament's entry).
        ReadMatch();
    }
    if (m_StartTime < 0.0 || m_FinishCount > 0) {
        return;
    }
    // Players go first because they may add camps, and TrackTowers drops the level of a site whose
    // camp has no entry yet.
    TrackStates();
    TrackTowers();
}

void MatchRecorder::TrackStates() {
    PlayerManager& players = PlayerManager::Instance();
    auto track = [this](const PlayerEntity* player) {
        // Championship players come in without the load event.
        if (FindCamp(player->GetCampType()) == nullptr) {
            m_Report.Camps.push_back(
                {player->GetCampType(), player->Data != nullptr ? player->Data->Name() : std::string(), 0, false});
        }
        const int state = static_cast<int>(player->CurrentState());
        auto it = std::find_if(m_States.begin(), m_States.end(), [player](const auto& e) { return e.first == player; });
        // The first sight of a player only sets the baseline, so one who is already knocked over
        // at that moment is not counted.
        if (it == m_States.end()) {
            m_States.emplace_back(player, state);
            return;
        }
        // Counts the change into the state, not the frames spent in it: idle, knocked, knocked,
        // idle, knocked gives 2.
        if (state == static_cast<int>(PlayerState::PlayerBeAttrack) && it->second != state) {
            ++m_Report.KnockOvers;
        }
        it->second = state;
    };
    for (const PlayerEntity* player : players.CachedPlayer) {
        track(player);
    }
    // A player who moves between the two lists keeps its entry in m_States, since the entity's
    // address is the key.
    for (const PlayerEntity* player : players.CachedDeathPlayer) {
        track(player);
    }
}

void MatchRecorder::TrackTowers() {
    for (const DinoBuildComponent* site : DinoBuildManager::Instance().DinoComponents) {
        if (site == nullptr) {
            continue;
        }
        auto seen =
            std::find_if(m_SiteLevels.begin(), m_SiteLevels.end(), [site](const auto& e) { return e.first == site; });
        if (seen == m_SiteLevels.end()) {
            m_SiteLevels.emplace_back(site, site->CurLevel);
        } else {
            // Only a step from 0 upward counts: levels 0, 1, 2, 0, 1 give 2 towers built, while a
            // site first seen at level 2 adds none.
            if (seen->second == 0 && site->CurLevel > 0) {
                ++m_Report.TowersBuilt;
            }
            seen->second = site->CurLevel;
        }
        // The level is credited to the camp the site has now. The maximum stays when a tower later
        // loses levels, and a site whose camp has no entry is skipped.
        if (MatchReport::Camp* camp = FindCamp(site->_campType)) {
            camp->HighestTowerLevel = std::max(camp->HighestTowerLevel, site->CurLevel);
        }
    }
}

void MatchRecorder::Finish(GameFinish finish, double now) {
    if (!m_Recording) {
        return;
    }
    // Later calls still raise the count, which FinishCount() exposes, but leave the report as the
    // first call filled it.
    ++m_FinishCount;
    if (m_FinishCount > 1) {
        return;
    }
    // Update no longer polls once the finish is counted, so this call picks up towers changed
    // since the last frame.
    TrackTowers();
    m_Report.Result = finish;
    // A start at 12.5 and a finish at 100 give 87.5; a match that finished before it started
    // reports 0.
    m_Report.MatchSeconds = m_StartTime >= 0.0 ? now - m_StartTime : 0.0;
    PlayerManager& players = PlayerManager::Instance();
    for (MatchReport::Camp& camp : m_Report.Camps) {
        camp.Eliminated = players.GetPlayerWithCamp(camp.Camp) == nullptr;
    }
    const bool champ = m_Report.Mode == GameType::Championships;
    // The result is read from Camp1's side, so Success names Camp1. A tie matches neither branch
    // and leaves WinnerCamp empty.
    if (finish == GameFinish::Success) {
        m_Report.WinnerCamp = CampType::Camp1;
    } else if (finish == GameFinish::Fail) {
        if (champ) {
            // The soldiers' camp.
            m_Report.WinnerCamp = CampType::Camp2;
        } else if (players.CachedPlayer.size() == 1) {
            m_Report.WinnerCamp = players.CachedPlayer.front()->GetCampType();
        } else if (const platform::Transform* winner = players.GetGameWinnerTransform()) {
            // The manager hands back only a transform, so the player is found again by comparing
            // addresses. If none matches, the winner stays empty.
            for (const PlayerEntity* player : players.CachedPlayer) {
                if (&player->CachedTransform() == winner) {
                    m_Report.WinnerCamp = player->GetCampType();
                }
            }
        }
    }
}

}  // namespace arena
