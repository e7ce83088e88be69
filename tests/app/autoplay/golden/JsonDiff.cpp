/*
 * Walks two JSON trees in step and appends one text line per difference to a single vector handed
 * down through the recursion. Objects are matched by key and arrays by index. Other pairs,
 * including two values of different kinds, are compared whole, so the recursion goes deeper only
 * while both sides are the same kind of container.
 */
#include "JsonDiff.h"

#include <algorithm>

namespace arena::testing {

namespace {

using nlohmann::ordered_json;

constexpr const char* kAbsent = "(absent)";

// The tilde needs an escape of its own to keep tokens unambiguous: "a/b" gives "a~1b", while a key
// that already reads "a~1b" gives "a~01b".
std::string PointerToken(const std::string& key) {
    std::string token;
    for (const char c : key) {
        if (c == '~') {
            token += "~0";
        } else if (c == '/') {
            token += "~1";
        } else {
            token += c;
        }
    }
    return token;
}

void Line(const std::string& path, const std::string& old, const std::string& now, std::vector<std::string>& out) {
    out.push_back((path.empty() ? "/" : path) + ": " + old + " -> " + now);
}

void Walk(const ordered_json& old, const ordered_json& now, const std::string& path, std::vector<std::string>& out) {
    if (old.is_object() && now.is_object()) {
        for (const auto& [key, value] : old.items()) {
            const std::string child = path + "/" + PointerToken(key);
            if (const auto it = now.find(key); it != now.end()) {
                Walk(value, *it, child, out);
            } else {
                Line(child, value.dump(), kAbsent, out);
            }
        }
        // Only additions are left for this pass; keys on both sides were compared above and would
        // otherwise be reported twice.
        for (const auto& [key, value] : now.items()) {
            if (!old.contains(key)) {
                Line(path + "/" + PointerToken(key), kAbsent, value.dump(), out);
            }
        }
        return;
    }
    if (old.is_array() && now.is_array()) {
        // The longer length lets a tail on either side be reported. Elements are paired by index
        // alone, so one inserted at the front shows up at each later index where the values now
        // differ.
        const std::size_t count = std::max(old.size(), now.size());
        for (std::size_t i = 0; i < count; ++i) {
            const std::string child = path + "/" + std::to_string(i);
            if (i >= now.size()) {
                Line(child, old[i].dump(), kAbsent, out);
            } else if (i >= old.size()) {
                Line(child, kAbsent, now[i].dump(), out);
            } else {
                Walk(old[i], now[i], child, out);
            }
        }
        return;
    }
    // Numbers compare by value, so 3 and 3.0 are the same; anything else must match in kind and value.
    if (old != now) {
        Line(path, old.dump(), now.dump(), out);
    }
}

}  // namespace

std::vector<std::string> JsonDiff(const ordered_json& old, const ordered_json& now) {
    std::vector<std::string> out;
    Walk(old, now, "", out);
    return out;
}

}  // namespace arena::testing
