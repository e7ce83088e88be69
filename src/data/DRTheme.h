/*
 * Groups the values of one theme in a row: an entity id with its position, the fog settings and
 * three colour vectors. Getters read them, and Columns passes them to io.
 */
#pragma once

#include <string>

#include "platform/data/DataMath.h"
#include "platform/data/DataRowBase.h"

namespace arena {

// One visual theme of the level surroundings: scenery, fog and ambient light.
class DRTheme : public platform::DataRow<DRTheme> {
public:
    int EntityId() const { return m_EntityId; }
    const glm::vec3& Position() const { return m_Position; }
    const std::string& FogColor() const { return m_FogColor; }
    float FogDensity() const { return m_FogDensity; }
    const glm::vec3& EvSkyColor() const { return m_EvSkyColor; }
    const glm::vec3& EvEqColor() const { return m_EvEqColor; }
    const glm::vec3& EvGrColor() const { return m_EvGrColor; }

    bool operator==(const DRTheme&) const = default;

private:
    friend class platform::DataRow<DRTheme>;

    // io is called with int, vec3, string and float fields, so an Io type has to accept all four.
    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_EntityId);
        io(self.m_Position);
        io(self.m_FogColor);
        io(self.m_FogDensity);
        io(self.m_EvSkyColor);
        io(self.m_EvEqColor);
        io(self.m_EvGrColor);
    }

    int m_EntityId = 0;
    glm::vec3 m_Position;
    // Kept as text, unlike the three vectors below; this row does not check that it is a colour.
    std::string m_FogColor;
    float m_FogDensity = 0;
    glm::vec3 m_EvSkyColor;
    glm::vec3 m_EvEqColor;
    glm::vec3 m_EvGrColor;
};

}  // namespace arena
