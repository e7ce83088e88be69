/*
 * Feeds one notice node from two sources: kill events, which arrive through the subscription made
 * on opening, and knock counts, which each update compares with those remembered per player. Both
 * paths build a line of text and end in ShowNotice, which puts the node back at its start and
 * plays the sequence. The sequence is built at the first notice and replayed for later ones.
 * Closing drops the subscription and kills the sequence; both hold raw pointers, to this object
 * and to the node, and must not outlive them.
 */
#include "ui/match/KillTipsUI.h"

#include <algorithm>
#include <memory>

#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerManager.h"
#include "core/CampPalette.h"
#include "core/GameKillEvent.h"
#include "entity/PlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/match/HUDNodes.h"

namespace arena {

namespace {

// A missing child is logged and gives null; ShowNotice tests the three rects before it uses them,
// so notices are then left out.
platform::RectTransform* RectOf(platform::Transform& root, const char* name) {
    platform::Transform* child = HUDNodes::Find(root, name);
    if (child == nullptr) {
        platform::Log::Error("Kill notice has no child '{0}'.", name);
        return nullptr;
    }
    return child->GetGameObject().GetComponent<platform::RectTransform>();
}

}  // namespace

void KillTipsUI::FindParts() {
    _cachedTransfrom = &GetTransform();
    _killTipsNode = RectOf(*_cachedTransfrom, "KillTips");
    _start = RectOf(*_cachedTransfrom, "Start");
    _end = RectOf(*_cachedTransfrom, "End");
    _defeatedPlayer = HUDNodes::FindText(*_cachedTransfrom, "PlayerName");
    _killInfo = HUDNodes::FindText(*_cachedTransfrom, "KillInfo");
}

// The order of the tests matters: the local player's own knock-out wins over who caused it, and a
// null killer is dealt with before killer is read.
std::string KillTipsUI::KillInfoText(const PlayerEntity& slain, const PlayerEntity* killer) {
    const platform::Localization& texts = *GameEntry::Localization;
    if (slain.IsMyPlayer()) {
        return texts.GetString("Kill.YouWereKnockedOut");
    }
    if (killer == nullptr) {
        return texts.GetString("Kill.KnockedOut");
    }
    if (killer->IsMyPlayer()) {
        return texts.GetString("Kill.KnockedOutByYou");
    }
    return texts.GetString("Kill.KnockedOutBy", killer->Data != nullptr ? killer->Data->Name() : std::string());
}

void KillTipsUI::OnOpen() {
    // Closing first means that opening twice in a row does not leave two subscriptions, which
    // would show each knock-out twice.
    OnClose();
    FindParts();
    m_Knocks.clear();
    if (_killTipsNode != nullptr) {
        _killTipsNode->GetGameObject().SetActive(false);
    }
    m_Subscription =
        GameEntry::Event->Subscribe<GameKillEvent>([this](const void*, GameKillEvent& e) { OnGameKill(e); }, this);
}

// May run repeatedly: a subscription of 0 and a null sequence both mean there is nothing to drop.
// The next notice then builds its sequence for the nodes found at the next opening.
void KillTipsUI::OnClose() {
    if (m_Subscription != 0) {
        GameEntry::Event->Unsubscribe(GameKillEvent::EventId(), m_Subscription);
    }
    m_Subscription = 0;
    if (_moveAnimSequence != nullptr) {
        _moveAnimSequence->Kill();
        _moveAnimSequence.reset();
    }
}

void KillTipsUI::OnGameKill(const GameKillEvent& e) {
    if (e.SlainOwner == nullptr) {
        return;
    }
    ShowNotice(*e.SlainOwner, KillInfoText(*e.SlainOwner, e.KillerOwner));
}

void KillTipsUI::OnUpdate() {
    const PlayerEntity* mine = PlayerManager::Instance().GetPlayerWithType(PlayerType::MyPlayer);
    // The loop does not stop at a match, so if two knocks concern the local player in one update,
    // the later in roster order is the one left showing. Only a changed count is noticed: going
    // from 2 to 4 between updates gives one notice.
    for (const PlayerEntity* player : PlayerManager::Instance().CachedPlayer) {
        auto seen = std::find_if(m_Knocks.begin(), m_Knocks.end(),
                                 [player](const KnocksSeen& k) { return k.PlayerId == player->Id(); });
        if (seen == m_Knocks.end()) {
            // First sight: only knocks from here on are news.
            m_Knocks.push_back(KnocksSeen{player->Id(), player->KnockCount()});
            continue;
        }
        if (player->KnockCount() == seen->Count) {
            continue;
        }
        // Stored before the test of who was involved, so a knock between two other players is used
        // up here and does not come back on the next update.
        seen->Count = player->KnockCount();
        // Public is taken as nobody having done it. For other camps the lookup may still give
        // null, which KnockInfoText allows for.
        const PlayerEntity* knocker = player->LastKnocker() != CampType::Public
                                          ? PlayerManager::Instance().GetPlayerWithCamp(player->LastKnocker())
                                          : nullptr;
        // Without a local player, mine is null. The null test on knocker keeps two null pointers
        // from comparing equal, which would show knocks that concern nobody here.
        const bool mineInvolved = player == mine || (knocker != nullptr && knocker == mine);
        if (mineInvolved) {
            ShowNotice(*player, KnockInfoText(*player, knocker));
        }
    }
}

// The local player as knocker is tested first. A knock between two others gives an empty text, a
// case OnUpdate has already filtered out.
std::string KillTipsUI::KnockInfoText(const PlayerEntity& knocked, const PlayerEntity* knocker) {
    const platform::Localization& texts = *GameEntry::Localization;
    if (knocker != nullptr && knocker->IsMyPlayer()) {
        return texts.GetString("Knock.KnockedOverByYou");
    }
    if (!knocked.IsMyPlayer()) {
        return std::string();
    }
    // The knocker may have been knocked out in the same moment and left the roster.
    if (knocker == nullptr || knocker->Data == nullptr) {
        return texts.GetString("Knock.YouWereKnockedOverNoName");
    }
    return texts.GetString("Knock.YouWereKnockedOver", knocker->Data->Name());
}

void KillTipsUI::ShowNotice(const PlayerEntity& player, const std::string& info) {
    if (_killTipsNode == nullptr || _start == nullptr || _end == nullptr) {
        return;
    }
    if (_defeatedPlayer != nullptr) {
        _defeatedPlayer->SetText(player.Data != nullptr ? player.Data->Name() : std::string());
        CampPalette::PaintName(*_defeatedPlayer, player.GetCampType());
    }
    if (_killInfo != nullptr) {
        _killInfo->SetText(info);
    }
    // The sequence moves only AnchoredPosition, so the anchors are copied from Start here. End's
    // position is then read against Start's anchors too, so the two nodes need equal anchors for
    // the slide to finish on End.
    _killTipsNode->AnchorMin = _start->AnchorMin;
    _killTipsNode->AnchorMax = _start->AnchorMax;
    _killTipsNode->AnchoredPosition = _start->AnchoredPosition;
    _killTipsNode->GetGameObject().SetActive(true);
    if (_moveAnimSequence == nullptr) {
        BuildSequence();
    } else {
        _moveAnimSequence->Restart();
    }
}

// End's and Start's positions are read once, here. Moving either node later does not change the
// slide until the form is closed and a new sequence is built.
void KillTipsUI::BuildSequence() {
    platform::RectTransform* node = _killTipsNode;
    using Vec2Tween = platform::ValueTween<glm::vec2>;
    auto move = std::make_shared<Vec2Tween>([node] { return node->AnchoredPosition; },
                                            [node](const glm::vec2& value) { node->AnchoredPosition = value; },
                                            _end->AnchoredPosition, MoveTime);
    move->From(_start->AnchoredPosition);
    _moveAnimSequence = GameEntry::Tween->CreateSequence(this);
    _moveAnimSequence->Append(move);
    _moveAnimSequence->AppendInterval(StayTime);
    // Runs after the slide and the stay, at 0.3 + 1.0 = 1.3 s. A restart before then begins the
    // count again, so the newer notice gets its full time.
    _moveAnimSequence->AppendCallback([node] { node->GetGameObject().SetActive(false); });
    // Kept after it finishes, since ShowNotice calls Restart on this same sequence for the next
    // notice.
    _moveAnimSequence->SetAutoKill(false);
}

}  // namespace arena
