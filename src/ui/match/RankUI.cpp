/*
 * Binds each ranked player to an item when the bar opens, then moves the items between slots as
 * ranks change. OnOpen collects slots and items, sets the players and subscribes to the rank
 * event; from then on each event runs Refresh, which asks the rank manager for every filled item's
 * rank and uses it as an index into the slots. An item keeps its player until it is reset, so a
 * change of rank alters only its place. OnClose ends the subscription.
 */
#include "ui/match/RankUI.h"

#include <algorithm>

#include "actors/builds/DinoBuildManager.h"
#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerRankManager.h"
#include "actors/players/RefreshPlayerRankEvent.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/match/RankItem.h"

namespace arena {

void RankUI::BuildSlots() {
    _cachedTransform = &GetTransform();
    // The lists are rebuilt at each opening, and without clearing they would hold the earlier
    // entries twice.
    _rankPoints.clear();
    _rankNode.clear();
    if (platform::Transform* points = _cachedTransform->Find("RankPoint")) {
        for (std::size_t i = 0; i < points->ChildCount(); ++i) {
            // Child order matters: the first slot collected takes rank 0, the second rank 1.
            if (auto* rect = points->GetChild(i)->GetGameObject().GetComponent<platform::RectTransform>()) {
                _rankPoints.push_back(rect);
            }
        }
    } else {
        platform::Log::Error("Rank bar has no child 'RankPoint'.");
    }
    if (platform::Transform* nodes = _cachedTransform->Find("RankNode")) {
        for (std::size_t i = 0; i < nodes->ChildCount(); ++i) {
            platform::GameObject& child = nodes->GetChild(i)->GetGameObject();
            auto* item = child.GetComponent<RankItem>();
            // An existing component is reused, so opening the bar again adds no second one to the
            // same node.
            RankItem& used = item != nullptr ? *item : child.AddComponent<RankItem>();
            // Besides dropping the player of an earlier opening, this finds the labels that
            // SetPlayer writes to.
            used.ResetItem();
            _rankNode.push_back(&used);
        }
    } else {
        platform::Log::Error("Rank bar has no child 'RankNode'.");
    }
}

void RankUI::OnOpen() {
    _upDataIntervalAdd = 0.0f;
    BuildSlots();
    PlayerRankManager& ranks = PlayerRankManager::Instance();
    ranks.RefreshGameRank();
    const std::vector<PlayerEntity*> players = ranks.GetGameRankPlayers();
    TotalPlayer = static_cast<int32_t>(players.size());
    // With 5 items and 6 players, 5 are shown while TotalPlayer stays 6. With more items than
    // players, the spare ones stay hidden from their reset.
    const std::size_t shown = std::min(players.size(), _rankNode.size());
    if (shown < players.size()) {
        platform::Log::Warning("Rank bar has {0} items for {1} players.", _rankNode.size(), players.size());
    }
    for (std::size_t i = 0; i < shown; ++i) {
        _rankNode[i]->SetPlayer(*players[i]);
    }
    Refresh();
    // A second opening without a close between would otherwise leave the old subscription running
    // beside the new one, with its id lost.
    StopListening();
    // The handler captures this, so the subscription must end before the bar is destroyed.
    m_Subscription = GameEntry::Event->Subscribe<RefreshPlayerRankEvent>(
        [this](const void*, RefreshPlayerRankEvent&) { Refresh(); }, this);
}

void RankUI::Refresh() {
    PlayerRankManager& ranks = PlayerRankManager::Instance();
    ranks.RefreshGameRank();
    const DinoBuildManager& dinos = DinoBuildManager::Instance();
    for (RankItem* item : _rankNode) {
        if (item->CampType == CampType::Public) {
            continue;
        }
        // A player hidden since the bar opened has left the ranking (and may be freed): its item empties.
        const std::vector<PlayerEntity*>& ranked = ranks.TowerLevelRank;
        // The search compares addresses only and never reads the player, so it must come before
        // anything that follows the item's pointer.
        if (std::find(ranked.begin(), ranked.end(), item->GetPlayer()) == ranked.end()) {
            item->ResetItem();
            continue;
        }
        const int rank = ranks.GetGameRank(item->CampType);
        // A rank without a slot leaves the item where it was, with its old level and mark.
        if (rank < 0 || static_cast<std::size_t>(rank) >= _rankPoints.size()) {
            platform::Log::Warning("Rank bar has no slot for rank {0}.", rank);
            continue;
        }
        item->Refresh(*_rankPoints[static_cast<std::size_t>(rank)], dinos.GetMaxDinoLevelInCamp(item->CampType));
    }
}

void RankUI::OnUpdate(float elapseSeconds) {
    _upDataIntervalAdd += elapseSeconds;
    if (_upDataIntervalAdd >= _upDataInterval) {
        _upDataIntervalAdd = 0.0f;
    }
}

void RankUI::OnClose() {
    StopListening();
}

void RankUI::StopListening() {
    // Zero stands for no subscription, so calling this again does nothing.
    if (m_Subscription != 0) {
        GameEntry::Event->Unsubscribe(RefreshPlayerRankEvent::EventId(), m_Subscription);
    }
    m_Subscription = 0;
}

}  // namespace arena
