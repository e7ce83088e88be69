/*
 * Builds the start-up item list in the shared context, loads each item through the context's
 * loader, and then either enters ProcedureMain or stops with a failure. OnEnter does all the
 * loading before it returns, and Request writes every outcome back into its item. OnUpdate only
 * reads those items, so the decision falls on the first update after entry. The list stays in the
 * context afterwards, where code outside this procedure can read names, messages and row counts.
 */
#include "app/procedures/ProcedurePreload.h"

#include <algorithm>
#include <string>

#include "app/procedures/AssetPaths.h"
#include "app/procedures/IStartupLoader.h"
#include "app/procedures/PreloadList.h"
#include "app/procedures/ProcedureMain.h"
#include "app/procedures/StartupContext.h"
#include "platform/base/Log.h"

namespace arena {

using platform::Log;

void ProcedurePreload::OnEnter() {
    m_Failed = false;
    m_Context.Items.clear();
    const std::string& root = m_Context.AssetsDir;

    // The list is completed before the first load. Request takes a reference into the vector, and
    // a push_back during loading could reallocate it and leave that reference dangling.
    m_Context.Items.push_back({StartupItemKind::Config, std::string(PreloadList::ConfigName),
                               AssetPaths::Config(root, PreloadList::ConfigName)});
    for (std::string_view table : PreloadList::DataTableNames()) {
        m_Context.Items.push_back({StartupItemKind::DataTable, std::string(table), AssetPaths::DataTable(root, table)});
    }
    m_Context.Items.push_back({StartupItemKind::Dictionary, std::string(PreloadList::DictionaryName),
                               AssetPaths::Dictionary(root, m_Context.Language, PreloadList::DictionaryName)});
    m_Context.Items.push_back(
        {StartupItemKind::Font, std::string(PreloadList::FontName), AssetPaths::Font(root, PreloadList::FontName)});

    // A failed item does not end the loop, so the later ones are still tried and logged and the
    // failure count covers the whole list.
    for (StartupItem& item : m_Context.Items) {
        Request(item);
    }
}

// Runs one load to its end and records the outcome in the item. The first switch picks the loader
// call for the kind, the second only the wording of the log line.
void ProcedurePreload::Request(StartupItem& item) {
    StartupLoadResult result;
    if (m_Context.Loader == nullptr) {
        // A missing loader becomes an ordinary failed result, so each item is still marked as
        // reported and start-up ends through ReportFailure.
        result = StartupLoadResult::Failure("No loader is set.");
    } else {
        switch (item.Kind) {
            case StartupItemKind::Config:
                result = m_Context.Loader->LoadConfig(item.Name, item.AssetPath);
                break;
            case StartupItemKind::DataTable:
                result = m_Context.Loader->LoadDataTable(item.Name, item.AssetPath);
                break;
            case StartupItemKind::Dictionary:
                result = m_Context.Loader->LoadDictionary(item.Name, item.AssetPath);
                break;
            case StartupItemKind::Font:
                result = m_Context.Loader->LoadFont(item.Name, item.AssetPath);
                break;
        }
    }
    item.Reported = true;
    item.Ok = result.Ok;
    item.Message = result.Message;
    item.RowCount = result.RowCount;

    switch (item.Kind) {
        case StartupItemKind::Config:
            if (item.Ok) {
                Log::Info("Load config '{0}' OK.", item.Name);
            } else {
                Log::Error("Can not load config '{0}' from '{1}' with error message '{2}'.", item.Name, item.AssetPath,
                           item.Message);
            }
            break;
        case StartupItemKind::DataTable:
            if (item.Ok) {
                Log::Info("Load data table '{0}' OK.", item.Name);
            } else {
                Log::Error("Can not load data table '{0}' from '{1}' with error message '{2}'.", item.Name,
                           item.AssetPath, item.Message);
            }
            break;
        case StartupItemKind::Dictionary:
            if (item.Ok) {
                Log::Info("Load dictionary '{0}' OK.", item.Name);
            } else {
                Log::Error("Can not load dictionary '{0}' from '{1}' with error message '{2}'.", item.Name,
                           item.AssetPath, item.Message);
            }
            break;
        case StartupItemKind::Font:
            if (item.Ok) {
                Log::Info("Load font '{0}' OK.", item.Name);
            } else {
                Log::Error("Can not load font '{0}' from '{1}' with error message '{2}'.", item.Name, item.AssetPath,
                           item.Message);
            }
            break;
    }
}

void ProcedurePreload::OnUpdate(float, float) {
    // Once a failure has been reported nothing more happens here, which keeps OnFailed from being
    // called again on every frame.
    if (m_Failed) {
        return;
    }
    const auto& items = m_Context.Items;
    if (!std::all_of(items.begin(), items.end(), [](const StartupItem& i) { return i.Reported; })) {
        return;
    }
    if (std::any_of(items.begin(), items.end(), [](const StartupItem& i) { return !i.Ok; })) {
        ReportFailure();
        return;
    }
    ChangeState<ProcedureMain>();
}

// Needs at least one item that is not Ok, because the search result is dereferenced without a
// check against end(); OnUpdate tests for that first. If the config loads but one table and the
// font fail, FailedCount is 2 and the table, being earlier in the list, supplies the details.
void ProcedurePreload::ReportFailure() {
    m_Failed = true;
    const auto& items = m_Context.Items;
    const auto first = std::find_if(items.begin(), items.end(), [](const StartupItem& i) { return !i.Ok; });
    StartupFailure failure;
    failure.Kind = first->Kind;
    failure.Name = first->Name;
    failure.AssetPath = first->AssetPath;
    failure.Message = first->Message;
    failure.FailedCount =
        static_cast<int>(std::count_if(items.begin(), items.end(), [](const StartupItem& i) { return !i.Ok; }));
    Log::Error("Start-up stopped: {0} of {1} items failed to load; the first is {2} '{3}' from '{4}': {5}",
               failure.FailedCount, static_cast<int>(items.size()), StartupItemKindName(failure.Kind), failure.Name,
               failure.AssetPath, failure.Message);
    // Stored before the callback runs, so a handler that looks at the context finds the same
    // failure it was given.
    m_Context.Failure = failure;
    if (m_Context.OnFailed) {
        m_Context.OnFailed(failure);
    }
}

}  // namespace arena
