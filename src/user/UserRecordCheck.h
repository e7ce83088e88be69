#pragma once

#include "user/IUserTables.h"
#include "user/UserSetting.h"

namespace arena {

// Checks the ids a stored record holds against the tables they name. An edited or outdated record could otherwise
// lock the game for good (a level that does not exist is never won, a brick skin without a row makes every match a
// tie). Each bad id is logged and replaced: a level or championship row by the nearest row there is, a skin in use
// by the fresh record's, and a list entry is dropped. Tables that are not loaded are not checked.
class UserRecordCheck {
public:
    // True when something was replaced (the caller saves the record).
    static bool Repair(UserSetting& record, const IUserTables& tables);
};

}  // namespace arena
