/*
 * Lists the ranked players of a drawn match and takes the local player home on one press. OnInit
 * records where the rows sit in the layout. Each opening then fills the rows, moves the local
 * player's row behind its siblings and deals the recorded places out again to the rows that are
 * shown. The row order can differ from one opening to the next, so m_Slots, and not the rows
 * themselves, is the lasting record of the layout.
 */
#include "ui/frontend/TiedForm.h"

#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerRankManager.h"
#include "ads/ADManager.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/FormChildren.h"
#include "ui/frontend/TiedRankItem.h"
#include "ui/frontend/UISound.h"
#include "user/UserComponent.h"

namespace arena {

void TiedForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    _replayButton = FormChildren::Button(GetTransform(), "FailBtn");
    if (_replayButton != nullptr) {
        _replayButton->AddClickListen([this] { OnRePlayButtoClick(); });
    }
    // This must happen before FillList first moves a row. A row without a RectTransform still adds
    // a default slot, so there is one slot per row.
    for (TiedRankItem* row : Rows()) {
        Slot slot;
        if (const auto* rect = row->GetGameObject().GetComponent<platform::RectTransform>()) {
            slot = Slot{rect->AnchorMin, rect->AnchorMax, rect->Pivot, rect->AnchoredPosition};
        }
        m_Slots.push_back(slot);
    }
}

std::vector<TiedRankItem*> TiedForm::Rows() const {
    return GetGameObject().GetComponentsInChildren<TiedRankItem>(true);
}

void TiedForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    m_Left = false;
    UISound::Play(OpenSoundId);
    if (_replayButton != nullptr) {
        _videoBtnSequence.Start(_replayButton->GetTransform());
    }
    FillList();
}

void TiedForm::FillList() {
    const std::vector<TiedRankItem*> rows = Rows();
    const std::vector<PlayerEntity*> players = PlayerRankManager::Instance().GetTiedRankPlayer();
    TiedRankItem* mine = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TiedRankItem& row = *rows[i];
        // The old pulse has to end before SetPlayer resets the scale, or it would go on resizing a
        // row that may now hold another player.
        GameEntry::Tween->Kill(&row.GetTransform());
        if (i >= players.size() || players[i] == nullptr) {
            row.Hide();
            continue;
        }
        row.SetPlayer(*players[i]);
        if (players[i]->IsMyPlayer()) {
            mine = &row;
        }
    }
    if (mine != nullptr) {
        // As the last sibling, the row also comes last when PlaceShownRows asks for the rows
        // again, whatever the player's rank.
        platform::Transform& transform = mine->GetTransform();
        if (platform::Transform* parent = transform.Parent()) {
            transform.SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
        }
        PulseOnce(*mine);
    }
    PlaceShownRows();
}

// The sequence is tied to the row's transform, the same pointer FillList passes to Kill. Growing
// to 1.05 and returning to 1 takes 1.2 s in all.
void TiedForm::PulseOnce(TiedRankItem& row) {
    platform::Transform& transform = row.GetTransform();
    platform::SequencePtr pulse = GameEntry::Tween->CreateSequence(&transform);
    pulse->Append(ButtonPulse::ScaleTo(transform, RowPulseScale, RowPulseHalfTime));
    pulse->Append(ButtonPulse::ScaleTo(transform, 1.0f, RowPulseHalfTime));
}

// With rows A, B, C, D, three players and the local one in B, the order is now A, C, D, B: A takes
// slot 0, C slot 1, hidden D is passed over and B takes slot 2.
void TiedForm::PlaceShownRows() {
    std::size_t next = 0;
    for (TiedRankItem* row : Rows()) {
        if (!row->GetGameObject().ActiveSelf() || next >= m_Slots.size()) {
            continue;
        }
        if (auto* rect = row->GetGameObject().GetComponent<platform::RectTransform>()) {
            const Slot& slot = m_Slots[next];
            rect->AnchorMin = slot.AnchorMin;
            rect->AnchorMax = slot.AnchorMax;
            rect->Pivot = slot.Pivot;
            rect->AnchoredPosition = slot.AnchoredPosition;
        }
        ++next;
    }
}

void TiedForm::OnClose(bool isShutdown, const std::any& userData) {
    _videoBtnSequence.Pause();
    UGuiForm::OnClose(isShutdown, userData);
}

void TiedForm::OnRePlayButtoClick() {
    // Without this a second press during the closing fade would grant the gold and shut down again.
    if (m_Left) {
        return;
    }
    m_Left = true;
    GameEntry::User->AddGold(_tiledAddGoldCount);
    Close();
    ADManager::Instance().BackHomeAdInter(GameFinish::Tied);
    Game::Instance().ShutdownGame();
    UISound::Play(ButtonSoundId);
}

}  // namespace arena
