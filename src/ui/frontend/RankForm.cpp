/*
 * Shows the ranking after a win and animates the player's climb to a new place in it. OnInit finds
 * the scene parts and gives the list its row factory; OnOpen copies the ranking from the
 * UserComponent, shows the player's row with its old rank and jumps the list to its last row.
 * After a short delay Climb adds the win's score, works out the new rank and scrolls there, then
 * OnScrollEnd fills in the new values, shrinks the row and reveals the button served by
 * SkipBtnClick. StopClimb ends whichever stage is pending, at both open and close.
 */
#include "ui/frontend/RankForm.h"

#include <algorithm>

#include "ads/ADManager.h"
#include "core/RankFormArgs.h"
#include "core/game/Game.h"
#include "data/DRLevelReward.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UILayoutBuilder.h"
#include "platform/ui/UIManager.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/MyRankCell.h"
#include "ui/frontend/UISound.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

platform::Transform* FindNode(platform::Transform& root, const char* name) {
    platform::Transform* child = root.Find(name);
    if (child == nullptr) {
        platform::Log::Error("Rank form has no child '{0}'.", name);
    }
    return child;
}

// A missing table counts as "no reward", which makes OnOpen turn the interstitial on rather than
// off.
bool LevelHasReward(int uiLevelId) {
    const auto* table = GameEntry::DataTable->GetDataTable<DRLevelReward>();
    return table != nullptr && table->HasDataRow(uiLevelId);
}

}  // namespace

// Has to run before OnInit, which loads the layout named by m_CellTemplate once and keeps it.
bool RankForm::ReadFields(platform::ComponentFields& fields) {
    fields.Read("cellTemplate", m_CellTemplate);
    return fields.Errors().empty();
}

void RankForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    FindParts();
    std::vector<std::string> errors;
    m_CellLayout = GameEntry::UI->Loader().LoadUILayout(m_CellTemplate, &errors);
    if (m_CellLayout == nullptr) {
        platform::Log::Error("Rank form's row template '{0}' did not load: {1}", m_CellTemplate,
                             errors.empty() ? std::string("no such layout") : errors.front());
    } else if (Scroller != nullptr) {
        // Installed only when the layout loaded, which is what lets MakeCell dereference
        // m_CellLayout without a check.
        Scroller->Factory = [this](platform::Transform& content) -> platform::GameObject& { return MakeCell(content); };
    }
    if (_skipBtn != nullptr) {
        _skipBtn->AddClickListen([this] { SkipBtnClick(); });
    }
}

void RankForm::FindParts() {
    platform::Transform& root = GetTransform();
    if (platform::Transform* skip = FindNode(root, "SkipBtn")) {
        _skipBtn = skip->GetGameObject().GetComponent<CommonButton>();
        if (_skipBtn == nullptr) {
            _skipBtn = &skip->GetGameObject().AddComponent<CommonButton>();
        }
    }
    if (platform::Transform* cell = FindNode(root, "MyCell")) {
        // Kept even when the MyRankCell is missing: the row's scaling needs only the transform,
        // its text only MyCell, and each is checked on its own.
        _myCellTransform = cell;
        MyCell = cell->GetGameObject().GetComponent<MyRankCell>();
        if (MyCell == nullptr) {
            platform::Log::Error("Rank form's 'MyCell' has no MyRankCell.");
        }
    }
    const std::vector<platform::RecyclingList*> lists =
        root.GetGameObject().GetComponentsInChildren<platform::RecyclingList>(true);
    Scroller = lists.empty() ? nullptr : lists.front();
    if (Scroller == nullptr) {
        platform::Log::Error("Rank form has no recycling list.");
    }
}

platform::GameObject& RankForm::MakeCell(platform::Transform& content) {
    platform::UILayoutBuilder builder(GameEntry::UI->Loader());
    if (platform::GameObject* cell = builder.Build(*m_CellLayout, content)) {
        return *cell;
    }
    // An empty row keeps the list's count right; GetCellView skips a row without a RankCell.
    platform::Log::Error("Rank form could not build a row from '{0}'.", m_CellTemplate);
    platform::GameObject& empty = content.GetGameObject().CreateChild("Cell");
    empty.AddComponent<platform::RectTransform>();
    return empty;
}

float RankForm::GetCellViewSize(int) const {
    return CellViewSize;
}

void RankForm::GetCellView(platform::GameObject& cell, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= GetNumberOfCells()) {
        return;
    }
    // Rows are recycled, so one object stands for different indices over time and is renamed and
    // refilled on each call.
    cell.SetName(platform::Format("Cell {0}", dataIndex));
    if (auto* row = cell.GetComponent<RankCell>()) {
        row->SetData(rankCellDatas[static_cast<std::size_t>(dataIndex)]);
    }
}

int RankForm::FindClimbRow(const std::vector<RankCellData>& rows, float newScore) {
    // Gives the place being taken only if rows run from the highest score down. With scores 900,
    // 700 and 500, a newScore of 700 passes over the equal row and returns 2.
    const auto found =
        std::find_if(rows.begin(), rows.end(), [newScore](const RankCellData& row) { return row.Score < newScore; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

int RankForm::WonLevelId(const std::any& userData) const {
    // The pointer form of any_cast yields null for empty or differently typed data instead of
    // throwing.
    if (const auto* args = std::any_cast<RankFormArgs>(&userData)) {
        return args->WonUILevelId;
    }
    // Opened without the mode's data (a debug shortcut): nothing has advanced the level yet.
    return GameEntry::User->GetUILevelId();
}

void RankForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Clears a delay or tween left from an earlier showing before the state it would write to is
    // reset below.
    StopClimb();
    if (_skipBtn != nullptr) {
        _skipBtn->GetGameObject().SetActive(false);
    }
    _onCompelete = false;
    m_Leaving = false;
    // The interstitial and a level reward exclude each other: a won level with a row in the reward
    // table shows no ad on leaving.
    _showGameInter = !LevelHasReward(WonLevelId(userData));

    UserComponent& user = *GameEntry::User;
    rankCellDatas = user.GetRankList();
    myRankCellData.RankIndex = user.GetRankIndex();
    myRankCellData.Score = user.GetRankScore();
    myRankCellData.Nickname = GameEntry::Localization->GetString("Player.Name");
    if (_myCellTransform != nullptr) {
        _myCellTransform->SetLocalScale(glm::vec3(MyCellScale, MyCellScale, 1.0f));
        // Last among its siblings, so it is drawn over the list.
        _myCellTransform->SetSiblingIndex(static_cast<int>(_myCellTransform->Parent()->ChildCount()) - 1);
    }
    // The row starts from the old rank and a zero score, while myRankCellData keeps the current
    // values; OnScrollEnd puts the updated ones on show once the climb has landed.
    if (MyCell != nullptr) {
        RankCellData before = myRankCellData;
        before.RankIndex = user.GetOldRankIndex();
        before.Score = 0.0f;
        MyCell->SetData(before);
    }

    if (Scroller != nullptr) {
        Scroller->Provider = [this](platform::GameObject& cell, int index) { GetCellView(cell, index); };
        Scroller->SizeProvider = [this](int index) { return GetCellViewSize(index); };
        Scroller->SetItemCount(GetNumberOfCells());
        Scroller->ReloadData();
        // Starting at the last row gives the climb its upward run through the list.
        Scroller->JumpToDataIndex(GetNumberOfCells() - 1);
    }
    m_ClimbStep = GameEntry::Scheduler->Delay(this, ClimbDelay, [this] {
        // The handle is dropped as soon as the delay fires, so that StopClimb does not cancel a
        // step that has already run.
        m_ClimbStep = 0;
        Climb();
    });
}

void RankForm::Climb() {
    UserComponent& user = *GameEntry::User;
    // The score is added before it is read back, so the search below uses the total including this
    // win. The list itself stays the snapshot taken in OnOpen.
    user.AddRankScore(ClimbScore);
    const float newScore = user.GetRankScore();
    const int row = FindClimbRow(rankCellDatas, newScore);
    // With no row to pass (an empty list) the player keeps the place it had.
    const int newRank = row >= 0 ? rankCellDatas[static_cast<std::size_t>(row)].RankIndex : user.GetRankIndex();
    const int position = std::max(row, 0);
    user.SetRankIndex(newRank);
    platform::Log::Info("新排名  {0}", newRank);

    myRankCellData.RankIndex = user.GetRankIndex();
    myRankCellData.Score = newScore;
    UISound::Play(ClimbStartSoundId);
    // Without a list there is nothing to scroll, but the ending still has to run, since it alone
    // reveals the button.
    if (Scroller == nullptr) {
        OnScrollEnd();
        return;
    }
    platform::RecyclingList* list = Scroller;
    const float maxScroll = list->GetScrollRect() != nullptr ? list->GetScrollRect()->MaxScrollOffset().y : 0.0f;
    // Aims a few rows above the new place: position 10 scrolls to the start of item 6, while
    // position 2 gives -2 and is raised to 0. The cap at maxScroll keeps a place near the end from
    // scrolling past the content.
    const float target = std::min(list->ItemStart(std::max(position - ClimbRowsAbove, 0)), maxScroll);
    auto scroll = GameEntry::Tween->To<float>(
        list, [list] { return list->ScrollPosition(); }, [list](const float& value) { list->SetScrollPosition(value); },
        target, ClimbScrollTime);
    scroll->SetEase(platform::Ease::InOutQuint).OnComplete([this] { OnScrollEnd(); });
}

void RankForm::OnScrollEnd() {
    if (MyCell != nullptr) {
        MyCell->SetData(myRankCellData);
    }
    // The one place that sets _onCompelete, without which SkipBtnClick refuses to leave. It runs
    // after the landing tween, or at once when there is no row to animate.
    auto finish = [this] {
        UISound::Play(ClimbEndSoundId);
        _onCompelete = true;
        if (_skipBtn != nullptr) {
            _skipBtn->GetGameObject().SetActive(true);
        }
    };
    if (_myCellTransform == nullptr) {
        finish();
        return;
    }
    platform::Transform* cell = _myCellTransform;
    auto land = GameEntry::Tween->To<glm::vec3>(
        cell, [cell] { return cell->LocalScale(); }, [cell](const glm::vec3& scale) { cell->SetLocalScale(scale); },
        glm::vec3(MyCellLandScale), MyCellLandTime);
    land->SetEase(platform::Ease::InBack).OnComplete(finish);
}

void RankForm::SkipBtnClick() {
    UISound::Play(ButtonSoundId);
    // Once: the match is shut down a single time however often the button is hit.
    if (!_onCompelete || m_Leaving) {
        return;
    }
    m_Leaving = true;
    // Copied before Close, so the choice does not depend on what closing does to the form's state.
    const bool showInter = _showGameInter;
    Close(true);
    if (showInter) {
        ADManager::Instance().BackHomeAdInter(GameFinish::Success);
    }
    Game::Instance().ShutdownGame();
}

void RankForm::StopClimb() {
    if (m_ClimbStep != 0) {
        GameEntry::Scheduler->Cancel(m_ClimbStep);
        m_ClimbStep = 0;
    }
    if (Scroller != nullptr) {
        // Tweens are killed by the object they were started on, so these two targets must match
        // the first arguments given to To in Climb and OnScrollEnd.
        GameEntry::Tween->Kill(Scroller);
    }
    if (_myCellTransform != nullptr) {
        GameEntry::Tween->Kill(_myCellTransform);
    }
}

void RankForm::OnClose(bool isShutdown, const std::any& userData) {
    StopClimb();
    if (Scroller != nullptr) {
        // Both callbacks capture this form; clearing them keeps the list from asking a closed form
        // for rows. OnOpen installs them again, while Factory stays from OnInit.
        Scroller->Provider = nullptr;
        Scroller->SizeProvider = nullptr;
    }
    UGuiForm::OnClose(isShutdown, userData);
}

}  // namespace arena
