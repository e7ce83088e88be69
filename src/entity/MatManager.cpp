#include "entity/MatManager.h"

#include <string>

#include "platform/base/Log.h"

namespace arena {

namespace {

constexpr glm::vec4 Rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, 1.0f};
}

}  // namespace

MatManager::MatManager()
    : PlayerMat(DefaultCampColors(false)), TowerMat(DefaultCampColors(true)), WoodsMat(DefaultCampColors(true)) {}

std::vector<StructData> MatManager::DefaultCampColors(bool withPublic) {
    // A palette made for colour-vision deficiencies: blue, vermillion, bluish green, yellow, reddish purple and
    // sky blue stay apart under protanopia and deuteranopia; neutral is a light grey.
    std::vector<StructData> colors{
        {CampType::Camp1, Rgb(0x0072B2)}, {CampType::Camp2, Rgb(0xD55E00)}, {CampType::Camp3, Rgb(0x009E73)},
        {CampType::Camp4, Rgb(0xF0E442)}, {CampType::Camp5, Rgb(0xCC79A7)}, {CampType::Camp6, Rgb(0x56B4E9)},
    };
    if (withPublic) {
        colors.push_back({CampType::Public, Rgb(0xE6E6E6)});
    }
    return colors;
}

std::vector<StructData> MatManager::CampColors(PaletteKind kind, bool withPublic) {
    if (kind == PaletteKind::Standard) {
        return DefaultCampColors(withPublic);
    }
    // Spread over lightness as much as hue, so the camps stay apart under protanopia, deuteranopia and
    // tritanopia alike and against the grass (tools/check_camp_colours.py); neutral keeps the shipped look.
    std::vector<StructData> colors{
        {CampType::Camp1, Rgb(0x55B9F6)}, {CampType::Camp2, Rgb(0x911639)}, {CampType::Camp3, Rgb(0x197F00)},
        {CampType::Camp4, Rgb(0xB5906F)}, {CampType::Camp5, Rgb(0xD26299)}, {CampType::Camp6, Rgb(0x603478)},
    };
    if (withPublic) {
        for (const StructData& shipped : DefaultCampColors(true)) {
            if (shipped.key == CampType::Public) {
                colors.push_back(shipped);
            }
        }
    }
    return colors;
}

void MatManager::UsePalette(PaletteKind kind) {
    m_Palette = kind;
    PlayerMat = CampColors(kind, false);
    TowerMat = CampColors(kind, true);
    WoodsMat = CampColors(kind, true);
    CachedPlayerMat.clear();
    CachedFoodMat.clear();
    WoodsFoodMat.clear();
    Fill(PlayerMat, CachedPlayerMat, "PlayerMat");
    Fill(TowerMat, CachedFoodMat, "TowerMat");
    Fill(WoodsMat, WoodsFoodMat, "WoodsMat");
}

void MatManager::Awake() {
    SingletonMono<MatManager>::Awake();
    CachedPlayerMat.clear();
    CachedFoodMat.clear();
    WoodsFoodMat.clear();
    Fill(PlayerMat, CachedPlayerMat, "PlayerMat");
    Fill(TowerMat, CachedFoodMat, "TowerMat");
    Fill(WoodsMat, WoodsFoodMat, "WoodsMat");
}

void MatManager::Fill(const std::vector<StructData>& list, std::map<CampType, glm::vec4>& map, std::string_view name) {
    for (const StructData& entry : list) {
        // One slip in the editor data must not leave the other camps and lists without materials.
        if (!map.emplace(entry.key, entry.value).second) {
            platform::Log::Warning("Camp '{0}' has more than one material in '{1}'; the first is used.",
                                   static_cast<int>(entry.key), std::string(name));
        }
    }
}

std::optional<glm::vec4> MatManager::Find(const std::map<CampType, glm::vec4>& map, CampType type) {
    const auto it = map.find(type);
    return it != map.end() ? std::optional<glm::vec4>(it->second) : std::nullopt;
}

std::optional<glm::vec4> MatManager::GetPlayerMat(CampType type) const {
    return Find(CachedPlayerMat, type);
}

std::optional<glm::vec4> MatManager::GetFoodsMat(CampType type) const {
    return Find(CachedFoodMat, type);
}

std::optional<glm::vec4> MatManager::GetWoodMat(CampType type) const {
    return Find(WoodsFoodMat, type);
}

}  // namespace arena
