/*
 * Runs the whole data check and defines the reference test that the table rules share.
 * RunDataCheck fills a context with the tables and scene layouts, runs the rule groups over it,
 * and then prints the report and a summary. Loading has to come first, because Require looks its
 * targets up in those tables. Problems are gathered in the context's report instead of ending the
 * run, and the return value depends only on whether that report is empty.
 */
#include "check/DataCheck.h"

#include "check/CheckContext.h"
#include "check/TableSchema.h"
#include "data/GameDataTables.h"
#include "platform/data/DataTableManager.h"

namespace arena {

// Returns true when the id is a row of the target table, or is 0 where zeroAllowed lets 0 stand
// for none. Otherwise it reports the row and returns false, so a caller can skip a lookup that
// would find nothing. A target name that is not in Tables fails as well.
bool CheckContext::Require(const TableFile& from, const TableRow& row, const std::string& column, int id,
                           const std::string& target, bool zeroAllowed) {
    if (zeroAllowed && id == 0) {
        return true;
    }
    auto it = Tables.find(target);
    if (it != Tables.end() && it->second.Has(id)) {
        return true;
    }
    Problem(
        from, row.Line,
        "row " + std::to_string(row.Id) + ": `" + column + "` " + std::to_string(id) + " is not a row of " + target);
    return false;
}

int RunDataCheck(const std::string& assetsDir, std::ostream& out) {
    return RunDataCheck(assetsDir, out, DataCheckOptions{});
}

int RunDataCheck(const std::string& assetsDir, std::ostream& out, const DataCheckOptions& options) {
    CheckContext context;
    context.AssetsDir = assetsDir;
    for (const TableSchema& schema : DataTableSchemas()) {
        std::string file = "DataTables/" + schema.Name + ".txt";
        context.Tables[schema.Name].Load(context.AssetsDir / file, file, schema, context.Report);
    }
    context.HasLayouts = context.Layouts.Load(context.AssetsDir / "Scenes/Layouts.txt", "Scenes/Layouts.txt",
                                              LayoutSchema(), context.Report);

    // The game's own loader must accept every table too (it stops the start-up on any failure).
    platform::DataTableManager manager;
    for (const platform::DataTableLoadResult& result :
         GameDataTables::LoadAll(manager, (context.AssetsDir / "DataTables").string())) {
        if (!result.Ok) {
            context.Report.Add("DataTables/" + result.Name + ".txt", 0,
                               "the game cannot load the table: " + result.Message);
        }
    }

    CheckMatchTables(context);
    CheckFrontEndTables(context);
    CheckConfigAndDictionaries(context);
    const AssetCheckSummary assets = CheckAssets(context, options);
    if (!options.RequiredChildren.empty()) {
        CheckRequiredChildren(context, options);
    }
    if (options.AssetsComplete) {
        for (const std::string& piece : options.NotBuiltYet) {
            context.Report.Add("GameComposition", 0, piece + " is not built yet");
        }
    }

    context.Report.Print(out);
    out << "Assets: " << assets.FilesParsed << " file(s) parsed; " << assets.References
        << " asset(s) named by the tables, " << assets.MissingReferences << " of them missing";
    // Missing assets are only counted without AssetsComplete, so the sentence then names the
    // option that lists them.
    out << (options.AssetsComplete || assets.MissingReferences == 0 ? ".\n" : " (listed with --assets-complete).\n");
    if (context.Report.Empty()) {
        out << "Data check passed: " << DataTableSchemas().size() << " tables, config, dictionaries and assets.\n";
        return 0;
    }
    out << context.Report.Count() << " problem(s) found.\n";
    return 1;
}

}  // namespace arena
