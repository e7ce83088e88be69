/*
 * Turns JSON text into entity group settings, checking each list entry by itself so that one bad
 * entry does not hide problems in the others. Messages go to the caller's error list, and entries
 * that pass every check are appended to the output in list order.
 */
#include "platform/entity/EntityGroupSettings.h"

#include <set>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// A missing key is fine and leaves value at its default. On failure value is also untouched and
// error holds the message.
bool ReadCount(const nlohmann::json& entry, const char* key, int minimum, int& value, std::string& error) {
    auto it = entry.find(key);
    if (it == entry.end()) {
        return true;
    }
    // The range is checked as long long before the value is read as int, so 3000000000 is rejected
    // rather than narrowed. A fraction, or 8.0, is not an integer to the JSON library and fails
    // too.
    if (!it->is_number_integer() || it->get<long long>() < minimum || it->get<long long>() > 1000000) {
        error = std::string("'") + key + "' must be a whole number from " + std::to_string(minimum) + " to 1000000";
        return false;
    }
    value = it->get<int>();
    return true;
}

}  // namespace

bool ParseEntityGroupSettings(const std::string& text, const std::string& source, std::vector<EntityGroupSettings>& out,
                              std::vector<std::string>& errors) {
    const std::size_t errorsBefore = errors.size();
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check catches.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        errors.push_back(source + ": expected a JSON list of entity groups");
        return false;
    }
    std::set<std::string> seen;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const nlohmann::json& entry = json[i];
        // Entries are counted from 1 in messages, so json[0] is "entity group 1".
        const std::string where = source + ": entity group " + std::to_string(i + 1);
        if (!entry.is_object()) {
            errors.push_back(where + ": expected an object");
            continue;
        }
        EntityGroupSettings settings;
        auto name = entry.find("name");
        if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
            errors.push_back(where + ": 'name' must be a non-empty string");
            continue;
        }
        settings.Name = name->get<std::string>();
        std::string error;
        bool ok = true;
        // Unknown keys are errors, so a misspelt optional key cannot silently fall back to its
        // default.
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (it.key() != "name" && it.key() != "instanceCapacity" && it.key() != "priority") {
                errors.push_back(where + " '" + settings.Name + "': unknown key '" + it.key() + "'");
                ok = false;
            }
        }
        // The second read is skipped when the first fails, so error holds one message at a time.
        if (!ReadCount(entry, "instanceCapacity", 0, settings.InstanceCapacity, error) ||
            !ReadCount(entry, "priority", -1000000, settings.Priority, error)) {
            errors.push_back(where + " '" + settings.Name + "': " + error);
            ok = false;
        }
        // The name is recorded even when the entry has already failed, so a later entry with the
        // same name is still reported as a duplicate.
        if (!seen.insert(settings.Name).second) {
            errors.push_back(where + ": group '" + settings.Name + "' is listed twice");
            ok = false;
        }
        if (ok) {
            out.push_back(std::move(settings));
        }
    }
    // Compares with the count at entry, because the caller's list may already hold messages from
    // another source. An empty JSON list adds none and succeeds.
    return errors.size() == errorsBefore;
}

}  // namespace platform
