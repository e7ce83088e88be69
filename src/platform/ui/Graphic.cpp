/*
 * Reads the colour and raycast switch that derived graphics share, for use inside their own
 * ReadFields.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/ComponentFields.h"

namespace platform {

bool Graphic::ReadGraphicFields(ComponentFields& fields) {
    fields.ReadColor("color", Color);
    fields.Read("raycastTarget", RaycastTarget);
    return fields.Errors().empty();
}

}  // namespace platform
