#pragma once

#include <string>
#include <string_view>

namespace arena {

// Where each kind of start-up asset lives under the asset root.
class AssetPaths {
public:
    static std::string Config(std::string_view root, std::string_view name);
    static std::string DataTable(std::string_view root, std::string_view name);
    static std::string Dictionary(std::string_view root, std::string_view language, std::string_view name);
    static std::string Font(std::string_view root, std::string_view name);
};

}  // namespace arena
