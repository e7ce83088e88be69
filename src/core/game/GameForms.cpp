/*
 * Translates form ids into UI manager calls through the form table, which supplies the asset name,
 * group and opening rules. Opening checks the row, then duplicates, then the group, and returns 0
 * if one of them stops it. Closing and presence tests use the same row, so an id without one
 * counts as not open.
 */
#include "core/game/GameForms.h"

#include "data/DRUIForm.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/ui/UIForm.h"
#include "platform/ui/UIManager.h"

namespace arena {

namespace {

// The load priority every game form opens with.
constexpr int kFormPriority = 50;

// Null covers both a table that is not there and an id without a row.
const DRUIForm* FormRow(UIFormId id) {
    const platform::DataTable<DRUIForm>* table = GameEntry::DataTable->GetDataTable<DRUIForm>();
    return table != nullptr ? table->GetDataRow(static_cast<int>(id)) : nullptr;
}

}  // namespace

int GameForms::OpenUIForm(UIFormId id, std::any userData) {
    const int formId = static_cast<int>(id);
    const DRUIForm* row = FormRow(id);
    if (row == nullptr) {
        platform::Log::Error("Can not load UI form '{0}' from data table.", formId);
        return 0;
    }
    // A second opening of a form that is loading or open would stack a duplicate over it.
    if (!row->AllowMultiInstance() &&
        (GameEntry::UI->IsLoadingUIForm(row->AssetName()) || GameEntry::UI->HasUIForm(row->AssetName()))) {
        // Returns the same 0 as a failure but logs nothing, so callers cannot read 0 as an error.
        return 0;
    }
    if (!GameEntry::UI->HasUIGroup(row->UIGroupName())) {
        platform::Log::Warning("UI form '{0}' is not opened: UI group '{1}' does not exist.", row->AssetName(),
                               row->UIGroupName());
        return 0;
    }
    return GameEntry::UI->OpenUIForm(row->AssetName(), row->UIGroupName(), kFormPriority, row->PauseCoveredUIForm(),
                                     std::move(userData));
}

// Asks only HasUIForm; the loading check that OpenUIForm makes beside it is not repeated here.
bool GameForms::HasUIForm(UIFormId id) {
    const DRUIForm* row = FormRow(id);
    return row != nullptr && GameEntry::UI->HasUIForm(row->AssetName());
}

void GameForms::CloseUIForm(UIFormId id) {
    const DRUIForm* row = FormRow(id);
    if (row == nullptr) {
        return;
    }
    // A form that allows multiple instances can have several under one asset name, hence the loop.
    for (platform::UIForm* form : GameEntry::UI->GetUIForms(row->AssetName())) {
        GameEntry::UI->CloseUIForm(*form);
    }
}

void GameForms::CloseAllLoadedUIForms() {
    GameEntry::UI->CloseAllLoadedUIForms();
}

void GameForms::CloseAllLoadingUIForms() {
    GameEntry::UI->CloseAllLoadingUIForms();
}

}  // namespace arena
