/*
 * Looks up rows of the castle table and turns their text cells into names and vectors. The lookups
 * go through Table, and without a table they give nullptr or an empty list. Cells are split at
 * commas and trimmed here, so callers need not parse them.
 */
#include "ui/frontend/CastleRows.h"

#include <charconv>
#include <string_view>

#include "data/DRCastle.h"
#include "entry/GameEntry.h"
#include "platform/data/DataTableManager.h"

namespace arena {

namespace {

const platform::DataTable<DRCastle>* Table() {
    return GameEntry::DataTable != nullptr ? GameEntry::DataTable->GetDataTable<DRCastle>() : nullptr;
}

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one empty part, so there
// is always one part more than there are commas.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Blanks and one leading '+' are removed because from_chars skips neither. What is left must be a
// number to its last character: "+2.5" gives 2.5, "2.5m" gives 0.
float Number(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0.0f;
}

}  // namespace

const DRCastle* CastleRows::ByLevel(int level) {
    const auto* table = Table();
    return table != nullptr ? table->FindDataRow([level](const DRCastle& row) { return row.Level() == level; })
                            : nullptr;
}

const DRCastle* CastleRows::Highest() {
    const auto* table = Table();
    const DRCastle* best = nullptr;
    if (table != nullptr) {
        for (const DRCastle* row : table->GetAllDataRows()) {
            // On a tie the first row found stays.
            if (best == nullptr || row->Level() > best->Level()) {
                best = row;
            }
        }
    }
    return best;
}

std::vector<std::string> CastleRows::SunkItems(int castleLevel) {
    std::vector<std::string> names;
    const auto* table = Table();
    if (table == nullptr) {
        return names;
    }
    for (const DRCastle* row : table->GetAllDataRows()) {
        // The castle's own level is left out: at level 3 rows 1 and 2 count.
        if (row->Level() >= castleLevel) {
            continue;
        }
        for (std::string_view part : Split(row->GoDownItems())) {
            part = Trim(part);
            if (!part.empty() && part != "-") {
                names.emplace_back(part);
            }
        }
    }
    return names;
}

glm::vec3 CastleRows::CameraOffset(const std::string& text) {
    const std::vector<std::string_view> parts = Split(text);
    if (parts.size() != 3) {
        return glm::vec3(1.0f);
    }
    // The text "1, +2.5, x" gives (1, 2.5, 0).
    return {Number(parts[0]), Number(parts[1]), Number(parts[2])};
}

}  // namespace arena
