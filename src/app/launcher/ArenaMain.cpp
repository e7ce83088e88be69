#include "app/launcher/ArenaMain.h"

#include <ostream>

#include "app/components/GameComponents.h"
#include "app/launcher/ArenaApp.h"
#include "app/launcher/CommandLine.h"
#include "app/launcher/GameComposition.h"
#include "check/DataCheck.h"

namespace arena {

int ArenaMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ArenaOptions options;
    std::string error;
    if (!CommandLine::Parse(args, options, error)) {
        err << "arena: " << error << '\n' << CommandLine::Usage();
        return 2;
    }
    if (options.Help) {
        out << CommandLine::Usage();
        return 0;
    }
    if (options.Check) {
        DataCheckOptions checkOptions;
        checkOptions.AssetsComplete = options.AssetsComplete;
        checkOptions.RegisterComponents = RegisterGameComponents;
        for (const UnbuiltPiece& piece : GameComposition::NotBuiltYet()) {
            checkOptions.NotBuiltYet.push_back(std::string(piece.Slot) + " (" + piece.BuiltBy + ")");
        }
        return RunDataCheck(options.AssetsDir.empty() ? ArenaApp::DefaultAssetsDir() : options.AssetsDir, out,
                            checkOptions);
    }
    ArenaApp app(options, out);
    return app.Run();
}

}  // namespace arena
