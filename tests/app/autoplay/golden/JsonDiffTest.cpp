/*
 * Runs a table of JSON text pairs through JsonDiff and compares the whole returned vector, which
 * pins the number, the order and the exact wording of the lines. The texts are parsed as ordered
 * JSON, so the key order written in a case is the order its expected lines follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JsonDiff.h"

namespace {

using nlohmann::ordered_json;

struct Case {
    // Both texts must be valid JSON: a parse error throws out of the loop, and the cases after it
    // do not run.
    const char* Old;
    const char* Now;
    std::vector<std::string> Lines;
};

TEST(JsonDiff, NamesEachDifferingPathWithBothValues) {
    const std::vector<Case> cases = {
        {R"({"a":1,"b":[1,2]})", R"({"a":1,"b":[1,2]})", {}},
        // Integers and reals compare by value.
        {R"({"t":150})", R"({"t":150.0})", {}},
        {R"({"result":"Tied","t":152.48})",
         R"({"result":"Success","t":120.72})",
         {R"(/result: "Tied" -> "Success")", "/t: 152.48 -> 120.72"}},
        {R"({"camps":[{"camp":"Camp1","level":4},{"camp":"Camp2","level":3}]})",
         R"({"camps":[{"camp":"Camp1","level":4},{"camp":"Camp2","level":5}]})",
         {"/camps/1/level: 3 -> 5"}},
        {R"({"camps":[1,2,3]})", R"({"camps":[1]})", {"/camps/1: 2 -> (absent)", "/camps/2: 3 -> (absent)"}},
        {R"({"camps":[]})", R"({"camps":[{"camp":"Camp1"}]})", {R"(/camps/0: (absent) -> {"camp":"Camp1"})"}},
        {R"({"a":1,"gone":true})", R"({"a":1,"added":null})", {"/gone: true -> (absent)", "/added: (absent) -> null"}},
        // A change of kind is shown whole rather than walked into.
        {R"({"winner":null})", R"({"winner":"Camp1"})", {R"(/winner: null -> "Camp1")"}},
        {R"({"x":[1]})", R"({"x":{"0":1}})", {R"(/x: [1] -> {"0":1})"}},
        {R"({"x":true})", R"({"x":1})", {"/x: true -> 1"}},
        {"1", "2", {"/: 1 -> 2"}},
        // Keys are escaped the way JSON pointers escape them.
        {R"({"a/b":{"c~d":1}})", R"({"a/b":{"c~d":2}})", {"/a~1b/c~0d: 1 -> 2"}},
    };
    for (const Case& c : cases) {
        // A mismatch does not stop the loop, and the streamed pair tells which case failed, as the
        // cases have no names.
        EXPECT_EQ(arena::testing::JsonDiff(ordered_json::parse(c.Old), ordered_json::parse(c.Now)), c.Lines)
            << c.Old << " vs " << c.Now;
    }
}

}  // namespace
