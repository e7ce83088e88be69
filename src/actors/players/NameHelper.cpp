/*
 * Supplies player names and the colours of names and health bars. Rival names are drawn at random
 * from a data table, with the drawn positions remembered in _cachedId so that they are not drawn
 * again while free ones remain. Colours come from a table row chosen by camp, or from CampPalette
 * when another palette than the standard one is active. Table colours are hex text, which
 * ParseHtmlColor turns into channels from 0 to 1.
 */
#include "actors/players/NameHelper.h"

#include <algorithm>
#include <cstdlib>

#include "core/CampPalette.h"
#include "data/DRAIName.h"
#include "data/DRNameColor.h"
#include "entity/MathUtility.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/settings/Localization.h"

namespace arena {

namespace {

constexpr int FirstNameId = 1001;
constexpr int FirstColorId = 1001;

// A camp outside the six listed gets the first row. The result is null when the table or the row
// is missing, which callers must handle.
const DRNameColor* ColorRow(CampType camp) {
    int id = FirstColorId;
    switch (camp) {
        case CampType::Camp1:
            id = 1001;
            break;
        case CampType::Camp2:
            id = 1002;
            break;
        case CampType::Camp3:
            id = 1003;
            break;
        case CampType::Camp4:
            id = 1004;
            break;
        case CampType::Camp5:
            id = 1005;
            break;
        case CampType::Camp6:
            id = 1006;
            break;
        default:
            break;
    }
    const auto* table = GameEntry::DataTable->GetDataTable<DRNameColor>();
    return table != nullptr ? table->GetDataRow(id) : nullptr;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Marks a character that is no hex digit; real digits give 0 to 15.
    return -1;
}

}  // namespace

NameHelper::~NameHelper() {
    // Clears the global pointer only if it still refers to this object, so a helper registered
    // later stays in place.
    if (GameEntry::PlayerNames == this) {
        GameEntry::PlayerNames = nullptr;
    }
}

std::string NameHelper::GetPlayerName(PlayerType playerType) {
    if (playerType == PlayerType::MyPlayer) {
        return GameEntry::Localization->GetString("Player.Name");
    }
    return GetRandomRivalName();
}

std::string NameHelper::GetRandomRivalName() {
    const auto* table = GameEntry::DataTable->GetDataTable<DRAIName>();
    const int n = table != nullptr ? table->Count() : 0;
    if (n <= 0) {
        platform::Log::Warning("The rival name table is empty; the rival stays nameless.");
        return {};
    }
    int k = 0;
    // This test must come before the loop below, which ends only if at least one position is free.
    if (static_cast<int>(_cachedId.size()) >= n) {
        // Every name is taken: drawing for a free one would never end, so names repeat from here on.
        platform::Log::Warning("All {0} rival names are in use; a name repeats.", n);
        k = MathUtility::Random(0, n);
    } else {
        // Draws again until the position is unused. The fewer are left, the more draws it takes.
        do {
            k = MathUtility::Random(0, n);
        } while (std::find(_cachedId.begin(), _cachedId.end(), k) != _cachedId.end());
        _cachedId.push_back(k);
    }
    // Ids are expected to run on from 1001, so k = 2 asks for row 1003. If that id does not exist,
    // the row at index k is used, which is why k must stay below n.
    const DRAIName* row = table->GetDataRow(FirstNameId + k);
    if (row == nullptr) {
        row = table->GetAllDataRows()[static_cast<std::size_t>(k)];
    }
    return GetNameByCountry(*row);
}

std::string NameHelper::GetNameByCountry(const DRAIName& row) {
    const platform::Language language = GameEntry::Localization->GetLanguage();
    switch (language) {
        case platform::Language::ChineseSimplified:
            return row.CnName();
        case platform::Language::PortuguesePortugal:
            return row.PuName();
        case platform::Language::Spanish:
            return row.SbyName();
        case platform::Language::Thai:
            return row.TiName();
        case platform::Language::Vietnamese:
            return row.YnName();
        default:
            // Languages without a column of their own fall back to the English name.
            return row.EnName();
    }
}

glm::vec4 NameHelper::GetNameColor(CampType camp) {
    if (CampPalette::Current() != PaletteKind::Standard) {
        return CampPalette::NameColor(camp);
    }
    const DRNameColor* row = ColorRow(camp);
    // The table stores colours without the leading '#', which the parser requires. A missing row
    // becomes an empty string and so ends up white.
    return ParseHtmlColor(row != nullptr ? "#" + row->NameColor() : std::string());
}

glm::vec4 NameHelper::GetHpColor(CampType camp) {
    if (CampPalette::Current() != PaletteKind::Standard) {
        // Outside the standard palette the health bar shares the name's colour.
        return CampPalette::NameColor(camp);
    }
    const DRNameColor* row = ColorRow(camp);
    return ParseHtmlColor(row != nullptr ? "#" + row->HpColor() : std::string());
}

// Unlike the other two colours, this one comes from the table whichever palette is active.
glm::vec4 NameHelper::GetLoadNameColor(CampType camp) {
    const DRNameColor* row = ColorRow(camp);
    return ParseHtmlColor(row != nullptr ? "#" + row->LoadNameColor() : std::string());
}

// Accepts '#' followed by six or eight hex digits and returns opaque white for anything else, so
// bad table data still gives a visible colour.
glm::vec4 NameHelper::ParseHtmlColor(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) {
        return glm::vec4(1.0f);
    }
    if (text[0] != '#') {
        return glm::vec4(1.0f);
    }
    // Alpha keeps its 1.0 when the text has only six digits.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Seven characters give three channels and nine give four. For "#FF8000" the pairs are 255,
    // 128 and 0, so the result is about (1.0, 0.502, 0.0, 1.0).
    const std::size_t count = (text.size() - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) {
            return glm::vec4(1.0f);
        }
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace arena
