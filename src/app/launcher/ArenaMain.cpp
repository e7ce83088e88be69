/*
 * Turns the argument list into a single run and its exit status: a usage error, the balance
 * command, the help text, the data check or the game itself. The branches are tried in that order
 * and the first that applies returns, so the game is composed only when none of the others was
 * asked for.
 */
#include "app/launcher/ArenaMain.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

#include "app/balance/BalanceCommand.h"
#include "app/components/GameComponents.h"
#include "app/launcher/ArenaApp.h"
#include "app/launcher/CommandLine.h"
#include "app/launcher/GameComposition.h"
#include "check/DataCheck.h"

namespace arena {

namespace {

// The content generator keeps the list beside the assets it writes (<root>/tools beside <root>/assets); a copy of
// the assets elsewhere is checked against the source tree's list.
std::string RequiredChildrenList(const std::string& assetsDir) {
    // Taking an error code makes an unreadable path count as "no list here" instead of throwing.
    std::error_code ec;
    const std::filesystem::path beside =
        std::filesystem::path(assetsDir).parent_path() / "tools" / "required_children.json";
    if (std::filesystem::is_regular_file(beside, ec)) {
        return beside.string();
    }
    const std::filesystem::path source = std::filesystem::path(ARENA_SOURCE_DIR) / "tools" / "required_children.json";
    // Empty when neither place holds the list.
    return std::filesystem::is_regular_file(source, ec) ? source.string() : std::string();
}

}  // namespace

int ArenaMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ArenaOptions options;
    std::string error;
    // Status 2 keeps a mistyped command apart from the 1 of a failed start.
    if (!CommandLine::Parse(args, options, error)) {
        err << "arena: " << error << '\n' << CommandLine::Usage();
        return 2;
    }
    if (options.Balance) {
        return BalanceCommand::Run(options.BalanceArgs, ArenaApp::DefaultAssetsDir(), out, err);
    }
    if (options.Help) {
        out << CommandLine::Usage() << CommandLine::Options();
        return 0;
    }
    if (options.Check) {
        // The check builds no ArenaApp, so the default folder has to be filled in here.
        const std::string assets = options.AssetsDir.empty() ? ArenaApp::DefaultAssetsDir() : options.AssetsDir;
        DataCheckOptions checkOptions;
        checkOptions.AssetsComplete = options.AssetsComplete;
        checkOptions.RegisterComponents = RegisterGameComponents;
        checkOptions.RequiredChildren = RequiredChildrenList(assets);
        for (const UnbuiltPiece& piece : GameComposition::NotBuiltYet()) {
            checkOptions.NotBuiltYet.push_back(std::string(piece.Slot) + " (" + piece.BuiltBy + ")");
        }
        return RunDataCheck(assets, out, checkOptions);
    }
    ArenaApp app(options, out);
    const int status = app.Run();
    // Goes to err, which keeps the autoplay reports on out unmixed.
    app.PrintFrameProfile(err);
    return status;
}

}  // namespace arena
