#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "entity/SingletonMono.h"
#include "types/CampType.h"
#include "types/PaletteKind.h"

namespace arena {

// A camp's material: the RGBA colour (0..1) that goes into a MeshRenderer material slot.
struct StructData {
    CampType key = CampType::Public;
    glm::vec4 value{1.0f};
};

// Camp materials of players, towers (and the foods they take) and wood foods. The lists hold the shipped palette
// and may be replaced before Awake builds the lookups. The palette is told apart by hue and lightness alike, so
// players with red-green colour blindness can tell every camp from every other.
class MatManager : public SingletonMono<MatManager> {
public:
    MatManager();

    std::vector<StructData> PlayerMat;
    std::vector<StructData> TowerMat;
    std::vector<StructData> WoodsMat;

    // The shipped colours, Camp1..Camp6 (and Public for neutral sites and their foods).
    static std::vector<StructData> DefaultCampColors(bool withPublic);
    // The colours of a palette, in the same order.
    static std::vector<StructData> CampColors(PaletteKind kind, bool withPublic);

    PaletteKind Palette() const { return m_Palette; }
    // Replaces the three lists with the palette's colours and rebuilds the lookups. What is shown already keeps
    // its colours: CampPalette::Use repaints it.
    void UsePalette(PaletteKind kind);

    // Builds the lookups; a camp listed twice keeps its first material (logged).
    void Awake() override;

    std::optional<glm::vec4> GetPlayerMat(CampType type) const;
    std::optional<glm::vec4> GetFoodsMat(CampType type) const;
    std::optional<glm::vec4> GetWoodMat(CampType type) const;

private:
    static void Fill(const std::vector<StructData>& list, std::map<CampType, glm::vec4>& map, std::string_view name);
    static std::optional<glm::vec4> Find(const std::map<CampType, glm::vec4>& map, CampType type);

    std::map<CampType, glm::vec4> CachedPlayerMat;
    std::map<CampType, glm::vec4> CachedFoodMat;
    std::map<CampType, glm::vec4> WoodsFoodMat;
    PaletteKind m_Palette = PaletteKind::Standard;
};

}  // namespace arena
