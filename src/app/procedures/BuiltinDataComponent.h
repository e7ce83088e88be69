#pragma once

#include <string>

#include "app/procedures/StartupContext.h"

namespace arena {

// The start-up data built into the program, readable before any table or dictionary is loaded: where the assets are
// and which dictionary language the launch chose. It reads the start-up context the application owns.
class BuiltinDataComponent {
public:
    explicit BuiltinDataComponent(const StartupContext& startup) : m_Startup(startup) {}

    const std::string& AssetsDir() const { return m_Startup.AssetsDir; }
    const std::string& Language() const { return m_Startup.Language; }

private:
    const StartupContext& m_Startup;
};

}  // namespace arena
