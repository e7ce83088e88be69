// The game's table reader on any text: the first byte picks the table, the rest is its file. Loading must report,
// never throw or read out of bounds, and the rows it accepts must be readable through the game's lookups.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/DataTableExtension.h"
#include "data/GameDataTables.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::Log::SetSink([](const platform::LogEntry&) {});
        return true;
    }();
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    const auto& names = arena::GameDataTables::Names();
    const std::string name(names[data[0] % names.size()]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    platform::DataTableManager manager;
    const platform::DataTableLoadResult result = arena::DataTableExtension::LoadDataTableFromText(manager, name, text);
    if (result.Ok) {
        for (const platform::DataTableBase* table : manager.GetAllDataTables()) {
            (void)table->Count();
        }
    }
    return 0;
}
