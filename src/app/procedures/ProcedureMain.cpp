#include "app/procedures/ProcedureMain.h"

#include "app/procedures/StartupContext.h"
#include "platform/base/Log.h"

namespace arena {

std::string ProcedureMain::LoadedSummary(const StartupContext& context) {
    std::string config;
    std::string tables;
    std::string dictionary;
    std::string font;
    int tableCount = 0;
    int rowCount = 0;
    for (const StartupItem& item : context.Items) {
        if (!item.Ok) {
            continue;
        }
        switch (item.Kind) {
            case StartupItemKind::Config:
                config = item.Name;
                break;
            case StartupItemKind::DataTable:
                tables += platform::Format("{0}{1} {2}", tables.empty() ? "" : ", ", item.Name, item.RowCount);
                ++tableCount;
                rowCount += item.RowCount;
                break;
            case StartupItemKind::Dictionary:
                dictionary = item.Name;
                break;
            case StartupItemKind::Font:
                font = item.Name;
                break;
        }
    }
    return platform::Format(
        "Loaded config '{0}', {1} data tables with {2} rows ({3}), dictionary '{4}' ({5}), font '{6}'.", config,
        tableCount, rowCount, tables, dictionary, context.Language, font);
}

void ProcedureMain::OnEnter() {
    platform::Log::Info(LoadedSummary(m_Context));
    if (m_Context.OnStarted) {
        m_Context.OnStarted();
    }
}

}  // namespace arena
