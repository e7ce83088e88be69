/*
 * Supplies the readable kind names for the start-up failure log line; a value outside the four
 * enumerators falls through to "asset".
 */
#include "app/procedures/StartupContext.h"

namespace arena {

const char* StartupItemKindName(StartupItemKind kind) {
    switch (kind) {
        case StartupItemKind::Config:
            return "config";
        case StartupItemKind::DataTable:
            return "data table";
        case StartupItemKind::Dictionary:
            return "dictionary";
        case StartupItemKind::Font:
            return "font";
    }
    return "asset";
}

}  // namespace arena
