#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace arena::testing {

// One line per difference, "path: old -> new", the path a JSON pointer ("/camps/2/eliminated"; "/" for the whole
// document) and the values compact JSON, "(absent)" where one side lacks the member or element. Keys come in the
// old document's order, then the new document's additions, so the lines follow the report. Empty when equal.
std::vector<std::string> JsonDiff(const nlohmann::ordered_json& old, const nlohmann::ordered_json& now);

}  // namespace arena::testing
