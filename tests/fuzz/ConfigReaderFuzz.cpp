// The configuration reader on any text, then the start-up's check of every key: both report, never throw.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/ConfigKeys.h"
#include "platform/settings/ConfigStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::ConfigStore store;
    if (!store.LoadFromText(text, "DefaultConfig")) {
        return 0;
    }
    arena::ConfigValues values;
    for (const arena::ConfigProblem& problem : arena::ReadConfigValues(store, values)) {
        (void)arena::DescribeConfigProblem(problem);
    }
    return 0;
}
