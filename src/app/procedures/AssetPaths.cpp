/*
 * Builds asset paths by joining a cleaned-up root with a fixed folder and file pattern. It works
 * on text alone and does not check that the file exists.
 */
#include "app/procedures/AssetPaths.h"

#include "platform/base/Format.h"

namespace arena {

namespace {
// Drops trailing slashes so the patterns can add their own: "assets//" becomes "assets". The size
// check keeps a lone "/" as it is, and an empty root becomes ".", the current folder.
std::string Root(std::string_view root) {
    std::string r(root);
    while (r.size() > 1 && r.back() == '/') {
        r.pop_back();
    }
    return r.empty() ? std::string(".") : r;
}
}  // namespace

std::string AssetPaths::Config(std::string_view root, std::string_view name) {
    return platform::Format("{0}/Configs/{1}.txt", Root(root), name);
}

std::string AssetPaths::DataTable(std::string_view root, std::string_view name) {
    return platform::Format("{0}/DataTables/{1}.{2}", Root(root), name, "txt");
}

std::string AssetPaths::Dictionary(std::string_view root, std::string_view language, std::string_view name) {
    return platform::Format("{0}/Localization/{1}/{2}.json", Root(root), language, name);
}

std::string AssetPaths::Font(std::string_view root, std::string_view) {
    // One recipe file describes every font, keyed by font name.
    return platform::Format("{0}/Fonts/Fonts.json", Root(root));
}

}  // namespace arena
