#pragma once

#include <any>
#include <string_view>

#include "entity/Entity.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// One castle part on the home page. Shown quietly it stands at once; shown with animation its piece rises out of
// the ground with a puff of dust, and the scenery the castle has outgrown sinks away.
class CastleEntity : public Entity {
public:
    static constexpr std::string_view LogicTypeName = "CastleEntity";
    // Where a rising piece starts below its place, and where sunk scenery ends. [Units: m, local height]
    static constexpr float RiseFrom = -21.0f;
    static constexpr float SinkTo = -5.0f;
    static constexpr float SinkTime = 2.0f;  // [Units: s]
    // A part with a "Plane" waits before it rises, and rises slower.
    static constexpr float PlaneDelay = 2.0f;     // [Units: s]
    static constexpr float PlaneDustAt = 1.2f;    // [Units: s] into the sequence
    static constexpr float PlaneRiseTime = 1.5f;  // [Units: s]
    static constexpr float DustAt = 0.2f;         // [Units: s]
    static constexpr float RiseTime = 0.5f;       // [Units: s]
    static constexpr float DustTime = 0.8f;       // [Units: s] the dust grows and is gone

    // Sinks the scenery items below "CastleRoot" that the castle at its current level has replaced: moving down
    // with animation, switched off without. Names that are not there are skipped.
    static void SinkOldItems(platform::Transform& castleRoot, bool animate);

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void Rise(platform::Transform& piece, platform::Transform* dust, bool plane);
    static void PlayDust(platform::Transform& dust);
};

}  // namespace arena
