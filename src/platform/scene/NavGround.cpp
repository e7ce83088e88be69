/*
 * Reads a navigation ground component's settings and reports an area id outside 0 to 63, both ends
 * being allowed.
 */
#include "platform/scene/NavGround.h"

#include "platform/scene/ComponentFields.h"

namespace platform {

bool NavGround::ReadFields(ComponentFields& fields) {
    fields.Read("walkable", Walkable);
    fields.Read("area", Area);
    if (Area < 0 || Area > 63) {
        fields.Error("field 'area': must be in 0..63");
    }
    return fields.Errors().empty();
}

}  // namespace platform
