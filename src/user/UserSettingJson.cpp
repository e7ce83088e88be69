/*
 * Converts the user and shop records to JSON and back, tolerating damaged input on the way in.
 * Reading starts from default values, and small typed readers replace a field only after its
 * stored value has passed a check, so one bad field costs only itself. Nested lists go through
 * ReadList, which takes a reader for the element type. Writer and reader are linked only by their
 * key strings, which must be kept equal by hand.
 */
#include "user/UserSettingJson.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "user/DateTimeText.h"

namespace arena {

namespace {

using nlohmann::json;

void ReportWrongType(std::string_view field) {
    platform::Log::Warning("User record field '{0}' has the wrong type; the fresh value is used.", field);
}

// Leaves out untouched on failure, so callers can keep their previous value. Whole numbers stored
// as floats are accepted: 3.0 gives 3, while 3.5, 3000000000 and the text "3" are refused.
bool ToInt(const json& value, int& out) {
    if (value.is_number_integer()) {
        // Covers both signed and unsigned storage; anything beyond 32 bits is not a value the game wrote.
        if (value.is_number_unsigned()) {
            const auto v = value.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return false;
            }
            out = static_cast<int>(v);
            return true;
        }
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // The range is tested before the cast because converting an out-of-range double to int is
        // undefined. Both int limits are exact as doubles, so the bounds themselves are still
        // accepted.
        if (std::isfinite(v) && std::trunc(v) == v && v >= std::numeric_limits<int>::min() &&
            v <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(v);
            return true;
        }
    }
    return false;
}

// The bounds are inclusive and checked before the cast, so a stored number outside them never
// becomes an enum value. With bounds 0 and 5, a stored 6 returns false and out keeps its value.
template <typename Enum>
bool ToEnum(const json& value, int lowest, int highest, Enum& out) {
    int number = 0;
    if (!ToInt(value, number) || number < lowest || number > highest) {
        return false;
    }
    out = static_cast<Enum>(number);
    return true;
}

// Finds a field; absent and null fields give nothing (the fresh value stays without a warning).
const json* Field(const json& object, std::string_view name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return nullptr;
    }
    return &*it;
}

// The path is only a prefix for the log: "ItemSetting." with "Id" is reported as "ItemSetting.Id".
// Fields at the top level pass an empty one.
void ReadInt(const json& object, std::string_view name, int& out, std::string_view path) {
    if (const json* value = Field(object, name)) {
        int parsed = 0;
        if (ToInt(*value, parsed)) {
            out = parsed;
        } else {
            ReportWrongType(std::string(path) + std::string(name));
        }
    }
}

void ReadBool(const json& object, std::string_view name, bool& out) {
    if (const json* value = Field(object, name)) {
        if (value->is_boolean()) {
            out = value->get<bool>();
        } else {
            ReportWrongType(name);
        }
    }
}

void ReadDouble(const json& object, std::string_view name, double& out) {
    if (const json* value = Field(object, name)) {
        // Integers pass as well, since a whole score may have been stored without a fraction.
        if (value->is_number() && std::isfinite(value->get<double>())) {
            out = value->get<double>();
        } else {
            ReportWrongType(name);
        }
    }
}

// Text that DateTimeFromText cannot parse is treated like a wrong type: false is returned and out
// is not changed.
bool ToDateTime(const json& value, std::chrono::system_clock::time_point& out) {
    if (!value.is_string()) {
        return false;
    }
    auto parsed = DateTimeFromText(value.get_ref<const std::string&>());
    if (!parsed) {
        return false;
    }
    out = *parsed;
    return true;
}

void ReadDateTime(const json& object, std::string_view name, std::chrono::system_clock::time_point& out) {
    if (const json* value = Field(object, name)) {
        if (!ToDateTime(*value, out)) {
            ReportWrongType(name);
        }
    }
}

// Builds the new list aside and replaces out as a whole, so stored elements never mix with the
// defaults. An absent, null or non-array field keeps the defaults, but a stored empty array
// replaces them with nothing. A bad element does not end the read: [1, "x", 3] read as ints gives
// [1, 3] and one warning for index 1.
template <typename T, typename ReadElement>
void ReadList(const json& object, std::string_view name, std::vector<T>& out, ReadElement readElement) {
    const json* value = Field(object, name);
    if (value == nullptr) {
        return;
    }
    if (!value->is_array()) {
        ReportWrongType(name);
        return;
    }
    std::vector<T> list;
    list.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        // Each element starts from its type's own defaults, which remain for the fields its reader
        // does not find.
        T element{};
        if (readElement((*value)[i], element)) {
            list.push_back(std::move(element));
        } else {
            platform::Log::Warning("User record field '{0}' has a bad element at {1}; it is dropped.", name, i);
        }
    }
    out = std::move(list);
}

// Only a value that is not an object is refused and so dropped by ReadList. A bad field inside an
// object is logged and keeps its default, so {"Id": 7, "UnlockType": 9} is still an item with Id
// 7.
bool ReadItem(const json& value, ItemSetting& item) {
    if (!value.is_object()) {
        return false;
    }
    ReadInt(value, "Id", item.Id, "ItemSetting.");
    if (const json* type = Field(value, "UnlockType")) {
        // The bounds here and for UnlockStatue must follow the enums: an enumerator added above
        // them would be written to storage but refused on the next load.
        if (!ToEnum(*type, 0, 5, item.UnlockType)) {
            ReportWrongType("ItemSetting.UnlockType");
        }
    }
    if (const json* statue = Field(value, "UnlockStatue")) {
        if (!ToEnum(*statue, 0, 2, item.UnlockStatue)) {
            ReportWrongType("ItemSetting.UnlockStatue");
        }
    }
    ReadInt(value, "Cost", item.Cost, "ItemSetting.");
    ReadInt(value, "UnlockProgress", item.UnlockProgress, "ItemSetting.");
    return true;
}

// Follows the same rule as ReadItem: an object is always kept, even when its time or result cannot
// be read.
bool ReadRecord(const json& value, TournamentRecords& record) {
    if (!value.is_object()) {
        return false;
    }
    if (const json* time = Field(value, "MatchTime")) {
        if (!ToDateTime(*time, record.MatchTime)) {
            ReportWrongType("TournamentRecords.MatchTime");
        }
    }
    if (const json* win = Field(value, "Win")) {
        if (win->is_boolean()) {
            record.Win = win->get<bool>();
        } else {
            ReportWrongType("TournamentRecords.Win");
        }
    }
    return true;
}

bool ReadIntElement(const json& value, int& out) {
    return ToInt(value, out);
}

}  // namespace

// The keys must match those in ReadItem. The enums are stored as numbers, so renumbering their
// values would change the meaning of records already saved.
json ItemSettingToJson(const ItemSetting& item) {
    return json{{"Id", item.Id},
                {"UnlockType", static_cast<int>(item.UnlockType)},
                {"UnlockStatue", static_cast<int>(item.UnlockStatue)},
                {"Cost", item.Cost},
                {"UnlockProgress", item.UnlockProgress}};
}

// Each key must be spelled as in UserSettingFromJson. A mismatch would lose the value silently on
// the next load, because an absent field gives no warning.
json UserSettingToJson(const UserSetting& s) {
    const auto items = [](const std::vector<ItemSetting>& list) {
        // Created explicitly as an array so that an empty list is written as [] and not null. The
        // reader treats null as absent, which would bring the default items back.
        json array = json::array();
        for (const ItemSetting& item : list) {
            array.push_back(ItemSettingToJson(item));
        }
        return array;
    };
    json records = json::array();
    for (const TournamentRecords& record : s.TournamentRecords) {
        records.push_back(json{{"MatchTime", DateTimeToText(record.MatchTime)}, {"Win", record.Win}});
    }
    // nlohmann keeps object keys sorted; the order of fields carries no meaning for the reader.
    json j;
    j["LogicLevelId"] = s.LogicLevelId;
    j["UILevelId"] = s.UILevelId;
    j["MapRewards"] = s.MapRewards;
    j["CapSkinID"] = s.CapSkinID;
    j["HelmetList"] = items(s.HelmetList);
    j["FoodsSkinID"] = s.FoodsSkinID;
    j["BricksList"] = items(s.BricksList);
    j["SkinID"] = s.SkinID;
    j["Rank"] = s.Rank;
    j["RankScore"] = s.RankScore;
    j["ProgressUnlockID"] = s.ProgressUnlockID;
    j["PlayerSkinInfo"] = items(s.PlayerSkinInfo);
    j["ChampLevelId"] = s.ChampLevelId;
    j["JoinChampCount"] = s.JoinChampCount;
    j["LastGameIsTournament"] = s.LastGameIsTournament;
    j["TournamentRecords"] = std::move(records);
    j["GoldCount"] = s.GoldCount;
    j["LevelIndex"] = s.LevelIndex;
    j["UILevelIndex"] = s.UILevelIndex;
    j["GameCount"] = s.GameCount;
    j["CastleLevel"] = s.CastleLevel;
    j["RegisterTime"] = DateTimeToText(s.RegisterTime);
    j["ShopRandomHelmetCount"] = s.ShopRandomHelmetCount;
    j["OpenLuckyBoxIndex"] = s.OpenLuckyBoxIndex;
    j["OwnerKeyCount"] = s.OwnerKeyCount;
    j["OpenSound"] = s.OpenSound;
    j["OpenVibrate"] = s.OpenVibrate;
    j["NewUser"] = s.NewUser;
    j["LevelGuide"] = s.LevelGuide;
    j["OldVersionLevelUpCheck"] = s.OldVersionLevelUpCheck;
    j["OldVersionLevelUp"] = s.OldVersionLevelUp;
    return j;
}

// The fresh record is copied first, so every early exit and every failed field still leaves a
// complete record.
UserSetting UserSettingFromJson(const json& j, const UserSetting& fresh) {
    UserSetting s = fresh;
    if (!j.is_object()) {
        platform::Log::Warning("The stored user record is not a JSON object; a fresh record is used.");
        return s;
    }
    ReadInt(j, "LogicLevelId", s.LogicLevelId, "");
    ReadInt(j, "UILevelId", s.UILevelId, "");
    ReadList(j, "MapRewards", s.MapRewards, ReadIntElement);
    ReadInt(j, "CapSkinID", s.CapSkinID, "");
    ReadList(j, "HelmetList", s.HelmetList, ReadItem);
    ReadInt(j, "FoodsSkinID", s.FoodsSkinID, "");
    ReadList(j, "BricksList", s.BricksList, ReadItem);
    ReadInt(j, "SkinID", s.SkinID, "");
    ReadInt(j, "Rank", s.Rank, "");
    // Read as a double because scores can exceed the int range; the first rank band alone starts
    // at 5e9.
    ReadDouble(j, "RankScore", s.RankScore);
    ReadInt(j, "ProgressUnlockID", s.ProgressUnlockID, "");
    ReadList(j, "PlayerSkinInfo", s.PlayerSkinInfo, ReadItem);
    ReadInt(j, "ChampLevelId", s.ChampLevelId, "");
    ReadInt(j, "JoinChampCount", s.JoinChampCount, "");
    ReadBool(j, "LastGameIsTournament", s.LastGameIsTournament);
    ReadList(j, "TournamentRecords", s.TournamentRecords, ReadRecord);
    ReadInt(j, "GoldCount", s.GoldCount, "");
    ReadInt(j, "LevelIndex", s.LevelIndex, "");
    ReadInt(j, "UILevelIndex", s.UILevelIndex, "");
    ReadInt(j, "GameCount", s.GameCount, "");
    ReadInt(j, "CastleLevel", s.CastleLevel, "");
    ReadDateTime(j, "RegisterTime", s.RegisterTime);
    ReadInt(j, "ShopRandomHelmetCount", s.ShopRandomHelmetCount, "");
    ReadInt(j, "OpenLuckyBoxIndex", s.OpenLuckyBoxIndex, "");
    ReadInt(j, "OwnerKeyCount", s.OwnerKeyCount, "");
    ReadBool(j, "OpenSound", s.OpenSound);
    ReadBool(j, "OpenVibrate", s.OpenVibrate);
    ReadBool(j, "NewUser", s.NewUser);
    ReadBool(j, "LevelGuide", s.LevelGuide);
    ReadBool(j, "OldVersionLevelUpCheck", s.OldVersionLevelUpCheck);
    ReadBool(j, "OldVersionLevelUp", s.OldVersionLevelUp);

    // A negative count is a valid int and passes ReadInt, so it needs its own check. A stored -5
    // becomes 0, while the rest of the record is kept.
    if (s.GoldCount < 0) {
        platform::Log::Warning("User record field 'GoldCount' is negative ({0}); it is set to 0.", s.GoldCount);
        s.GoldCount = 0;
    }
    return s;
}

json ShopSettingToJson(const ShopSetting& setting) {
    json list = json::array();
    for (const ShopItemSetting& item : setting.storeDatas) {
        list.push_back(
            json{{"Id", item.Id}, {"PreUnlockValue", item.PreUnlockValue}, {"UnlockValue", item.UnlockValue}});
    }
    return json{{"storeDatas", std::move(list)}};
}

// There is no fresh record to fall back on here: a missing or unreadable list leaves storeDatas as
// a new ShopSetting has it.
ShopSetting ShopSettingFromJson(const json& j) {
    ShopSetting setting;
    if (!j.is_object()) {
        platform::Log::Warning("The stored shop record is not a JSON object; an empty record is used.");
        return setting;
    }
    // As with the user's items, entries that are not objects are dropped, while bad numbers inside
    // an object only keep their defaults.
    ReadList(j, "storeDatas", setting.storeDatas, [](const json& value, ShopItemSetting& item) {
        if (!value.is_object()) {
            return false;
        }
        ReadInt(value, "Id", item.Id, "ShopItemSetting.");
        ReadInt(value, "PreUnlockValue", item.PreUnlockValue, "ShopItemSetting.");
        ReadInt(value, "UnlockValue", item.UnlockValue, "ShopItemSetting.");
        return true;
    });
    return setting;
}

}  // namespace arena
