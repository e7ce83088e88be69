/*
 * Reads a navigation obstacle's shape and extents from scene data and reports unusable capsule
 * values.
 */
#include "platform/scene/NavMeshObstacle.h"

#include "platform/scene/ComponentFields.h"

namespace platform {

bool NavMeshObstacle::ReadFields(ComponentFields& fields) {
    fields.ReadEnum("shape", Shape, {{"box", ObstacleShape::Box}, {"capsule", ObstacleShape::Capsule}});
    fields.Read("center", Center);
    fields.Read("size", Size);
    fields.Read("radius", Radius);
    fields.Read("height", Height);
    fields.Read("carve", Carve);
    // Tested whatever the shape is, so a box whose data sets a radius of 0 fails too.
    if (Radius <= 0.0f || Height <= 0.0f) {
        fields.Error("fields 'radius' and 'height': must be above 0");
    }
    return fields.Errors().empty();
}

}  // namespace platform
