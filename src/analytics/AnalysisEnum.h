/*
 * Kinds of AnalysisEvent; None is what a cleared event holds.
 */
#pragma once

namespace arena {

enum class AnalysisEnum { None = 0, GameStart = 1, GameSuccess = 2, GameFail = 3 };

}  // namespace arena
