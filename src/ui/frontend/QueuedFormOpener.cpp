/*
 * Serialises openings of single-instance forms. Open either passes a request straight to GameForms
 * or appends it to m_Pending, and each OnFormClosed call releases at most one request for that
 * form. Forms with different ids do not hold each other up.
 */
#include "ui/frontend/QueuedFormOpener.h"

#include <algorithm>

#include "core/game/GameForms.h"
#include "data/DRUIForm.h"
#include "entry/GameEntry.h"
#include "platform/data/DataTableManager.h"
#include "platform/ui/UIManager.h"

namespace arena {

bool QueuedFormOpener::IsOpenOrLoading(UIFormId id) {
    const auto* table = GameEntry::DataTable->GetDataTable<DRUIForm>();
    const DRUIForm* row = table != nullptr ? table->GetDataRow(static_cast<int>(id)) : nullptr;
    // Forms that allow several instances have no need to wait. An id without a row is also treated
    // as free, so its opening goes straight through.
    if (row == nullptr || row->AllowMultiInstance()) {
        return false;
    }
    return GameEntry::UI->IsLoadingUIForm(row->AssetName()) || GameEntry::UI->HasUIForm(row->AssetName());
}

void QueuedFormOpener::Open(UIFormId id, std::any userData) {
    // A request already waiting for this form goes first, even if the form is free at this moment.
    const bool waiting = std::any_of(m_Pending.begin(), m_Pending.end(), [id](const auto& p) { return p.first == id; });
    if (waiting || IsOpenOrLoading(id)) {
        m_Pending.emplace_back(id, std::move(userData));
        return;
    }
    GameForms::OpenUIForm(id, std::move(userData));
}

void QueuedFormOpener::OnFormClosed(UIFormId id) {
    const auto next = std::find_if(m_Pending.begin(), m_Pending.end(), [id](const auto& p) { return p.first == id; });
    // If the form is open or loading again, the request stays queued for the next close.
    if (next == m_Pending.end() || IsOpenOrLoading(id)) {
        return;
    }
    std::any userData = std::move(next->second);
    // The entry is removed before the form opens, so a nested call cannot find it and open it a
    // second time.
    m_Pending.erase(next);
    GameForms::OpenUIForm(id, std::move(userData));
}

std::size_t QueuedFormOpener::PendingCount(UIFormId id) const {
    return static_cast<std::size_t>(
        std::count_if(m_Pending.begin(), m_Pending.end(), [id](const auto& p) { return p.first == id; }));
}

}  // namespace arena
