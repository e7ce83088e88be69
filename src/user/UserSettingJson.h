#pragma once

#include <nlohmann/json.hpp>

#include "user/ShopSetting.h"
#include "user/UserSetting.h"

namespace arena {

// The user record as JSON: one key per field name, lists as arrays, nested records as objects,
// enumerations as their numbers, date-times as ISO 8601 text.
nlohmann::json UserSettingToJson(const UserSetting& setting);

// Reads a stored record field by field. A missing field keeps the value it has in `fresh`; a field of the wrong
// type is logged and keeps the fresh value too; a bad list element is logged and dropped. Never throws.
UserSetting UserSettingFromJson(const nlohmann::json& json, const UserSetting& fresh);

nlohmann::json ItemSettingToJson(const ItemSetting& item);
nlohmann::json ShopSettingToJson(const ShopSetting& setting);
ShopSetting ShopSettingFromJson(const nlohmann::json& json);

}  // namespace arena
