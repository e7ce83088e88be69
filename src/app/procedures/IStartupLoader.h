#pragma once

#include <string>
#include <utility>

namespace arena {

// What one start-up load reported. Message says what went wrong; RowCount is the rows of a data table.
struct StartupLoadResult {
    bool Ok = false;
    std::string Message;
    int RowCount = 0;

    static StartupLoadResult Success(int rowCount = 0) { return {true, {}, rowCount}; }
    static StartupLoadResult Failure(std::string message) { return {false, std::move(message), 0}; }
};

// Loads the start-up assets into the components the application owns. Every call reports before it returns,
// so the preload never waits on an answer that does not come.
class IStartupLoader {
public:
    virtual ~IStartupLoader() = default;
    virtual StartupLoadResult LoadConfig(const std::string& name, const std::string& assetPath) = 0;
    virtual StartupLoadResult LoadDataTable(const std::string& name, const std::string& assetPath) = 0;
    virtual StartupLoadResult LoadDictionary(const std::string& name, const std::string& assetPath) = 0;
    virtual StartupLoadResult LoadFont(const std::string& name, const std::string& assetPath) = 0;
};

}  // namespace arena
