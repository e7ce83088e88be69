/*
 * Shows who has joined the match and how far loading has come. Names reach ShowName by two routes:
 * the SpawnedPlayers callback for those put in before the form opened, and LoadPlayerEvent for
 * those who follow. Progress is polled instead, with OnUpdate asking the current LevelGame for its
 * share each frame. Both the bar and its label are drawn from m_Share, which ShowShare only lets
 * rise until the next OnOpen resets it.
 */
#include "ui/frontend/LoadForm.h"

#include <algorithm>
#include <cmath>

#include "core/LoadPlayerEvent.h"
#include "core/game/Game.h"
#include "core/game/LevelGame.h"
#include "data/DRNameColor.h"
#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/frontend/FormChildren.h"
#include "ui/frontend/KivColorUtility.h"

namespace arena {

int LoadForm::NameColorRowId(::arena::CampType camp) {
    switch (camp) {
        case CampType::Camp1:
            return 1001;
        case CampType::Camp2:
            return 1002;
        case CampType::Camp3:
            return 1003;
        case CampType::Camp4:
            return 1004;
        case CampType::Camp5:
            return 1005;
        case CampType::Camp6:
            return 1006;
        default:
            return 1001;
    }
}

void LoadForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    platform::Transform& root = GetTransform();
    if (platform::Transform* names = FormChildren::Node(root, "Names")) {
        // The order in which the texts are found decides which line a player index gets. Inactive
        // ones are included, because OnOpen hides the lines and they still have to be found.
        LoadPlayerNames = names->GetGameObject().GetComponentsInChildren<platform::Text>(true);
    }
    m_ProgressFill = FormChildren::Get<platform::Image>(root, "ProgressFill");
    m_ProgressLable = FormChildren::Get<platform::Text>(root, "ProgressLable");
}

void LoadForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Subscribing comes before the roster is read below, so no player falls between the two. One
    // reported by both just has the same line written again.
    m_Subscription = GameEntry::Event->Subscribe<LoadPlayerEvent>(
        [this](const void*, LoadPlayerEvent& e) { ShowName(e.Index, e.Name, e.CampType); }, this);
    for (platform::Text* text : LoadPlayerNames) {
        text->GetGameObject().SetActive(false);
    }
    // The reset must precede ShowShare, which keeps the larger value: a share of 1 left from the
    // last load would hold the bar full.
    m_Share = 0.0f;
    ShowShare(0.0f);
    if (SpawnedPlayers) {
        for (const SpawnedPlayer& player : SpawnedPlayers()) {
            ShowName(player.Index, player.Name, player.CampType);
        }
    }
}

void LoadForm::OnClose(bool isShutdown, const std::any& userData) {
    if (m_Subscription != 0) {
        GameEntry::Event->Unsubscribe(LoadPlayerEvent::EventId(), m_Subscription);
    }
    m_Subscription = 0;
    UGuiForm::OnClose(isShutdown, userData);
}

void LoadForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // HasInstance is asked first so that Instance is only used when there is a game. With no
    // current game, or one that is not a LevelGame, the cast gives null and the bar stays where it
    // is.
    const auto* level =
        Game::HasInstance() ? dynamic_cast<const LevelGame*>(Game::Instance().CurrentGame.get()) : nullptr;
    if (level != nullptr) {
        ShowShare(level->LoadedPlayerShare());
    }
}

void LoadForm::ShowShare(float share) {
    // A bar that went back would read as a load that failed.
    m_Share = std::max(m_Share, std::clamp(share, 0.0f, 1.0f));
    if (m_ProgressFill != nullptr) {
        m_ProgressFill->SetFillAmount(m_Share);
    }
    if (m_ProgressLable != nullptr) {
        // The label is rounded to the nearest whole percent: two of three players, a share of
        // about 0.667, reads 67. If the share then dropped to 0.5, m_Share and the label would
        // stay as they are.
        const int percent = static_cast<int>(std::lround(m_Share * 100.0f));
        m_ProgressLable->SetText(GameEntry::Localization->GetString("Loading.progress", percent));
    }
}

void LoadForm::ShowName(int index, const std::string& name, ::arena::CampType camp) {
    if (index < 0 || index >= static_cast<int>(LoadPlayerNames.size())) {
        platform::Log::Error("Load form has no name line {0}.", index);
        return;
    }
    platform::Text& text = *LoadPlayerNames[static_cast<std::size_t>(index)];
    // Indexes start at 0 but the numbering shown starts at 1, so index 0 with the name Ann reads
    // "1.Ann".
    text.SetText(platform::Format("{0}.{1}", index + 1, name));
    // Without the table or the camp's row the line keeps the colour it had, and the name is still
    // shown.
    if (const auto* table = GameEntry::DataTable->GetDataTable<DRNameColor>()) {
        if (const DRNameColor* row = table->GetDataRow(NameColorRowId(camp))) {
            text.Color = KivColorUtility::ColorTryParseHtmlString(row->LoadNameColor());
        }
    }
    text.GetGameObject().SetActive(true);
}

}  // namespace arena
