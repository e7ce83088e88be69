/*
 * Fills a MeshRenderer from an asset's fields and then checks the result, so the component counts
 * as read only when the field reader holds no errors.
 */
#include "platform/scene/MeshRenderer.h"

#include "platform/scene/ComponentFields.h"

namespace platform {

bool MeshRenderer::ReadFields(ComponentFields& fields) {
    fields.ReadEnum("primitive", Primitive,
                    {{"box", MeshPrimitive::Box},
                     {"cylinder", MeshPrimitive::Cylinder},
                     {"cone", MeshPrimitive::Cone},
                     {"sphere", MeshPrimitive::Sphere},
                     {"capsule", MeshPrimitive::Capsule},
                     {"plane", MeshPrimitive::Plane},
                     {"model", MeshPrimitive::Model}});
    fields.Read("size", Size);
    fields.Read("model", ModelFile);
    fields.ReadColors("materials", Materials);
    fields.Read("castShadows", CastShadows);
    fields.Read("center", Center);
    fields.Read("rotation", Rotation);
    // The checks add to the error list instead of returning, so one load reports all the problems
    // together. A zero extent passes; only negative ones are refused.
    if (Size.x < 0.0f || Size.y < 0.0f || Size.z < 0.0f) {
        fields.Error("field 'size': must not be negative");
    }
    if (Primitive == MeshPrimitive::Model && ModelFile.empty()) {
        fields.Error("field 'model': required when primitive is 'model'");
    }
    if (Materials.empty()) {
        fields.Error("field 'materials': needs at least one colour");
    }
    // False if the list holds anything, not just what the three checks above added.
    return fields.Errors().empty();
}

}  // namespace platform
