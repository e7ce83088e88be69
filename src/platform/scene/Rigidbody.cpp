#include "platform/scene/Rigidbody.h"

#include "platform/scene/ComponentFields.h"

namespace platform {

bool Rigidbody::ReadFields(ComponentFields& fields) {
    fields.Read("mass", Mass);
    fields.Read("drag", Drag);
    fields.Read("angularDrag", AngularDrag);
    fields.Read("useGravity", UseGravity);
    fields.Read("isKinematic", IsKinematic);
    fields.Read("freezeRotation", FreezeRotation);
    if (Mass <= 0.0f) {
        fields.Error("field 'mass': must be above 0");
    }
    if (Drag < 0.0f || AngularDrag < 0.0f) {
        fields.Error("fields 'drag' and 'angularDrag': must not be negative");
    }
    return fields.Errors().empty();
}

}  // namespace platform
