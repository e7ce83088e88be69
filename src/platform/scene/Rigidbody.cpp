/*
 * Queues physics requests on a body and reads its settings from scene data. The four request
 * methods append to one shared list, which keeps their relative order, and change nothing else on
 * the body at the time of the call.
 */
#include "platform/scene/Rigidbody.h"

#include "platform/scene/ComponentFields.h"

namespace platform {

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    m_Requests.push_back(Request{Request::Kind::Force, force, mode});
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    m_Requests.push_back(Request{Request::Kind::Torque, torque, mode});
}

void Rigidbody::WakeUp() {
    m_Requests.push_back(Request{Request::Kind::WakeUp});
}

void Rigidbody::Sleep() {
    m_Requests.push_back(Request{Request::Kind::Sleep});
}

bool Rigidbody::ReadFields(ComponentFields& fields) {
    fields.Read("mass", Mass);
    fields.Read("drag", Drag);
    fields.Read("angularDrag", AngularDrag);
    fields.Read("useGravity", UseGravity);
    fields.Read("isKinematic", IsKinematic);
    fields.Read("freezeRotation", FreezeRotation);
    // Zero fails here, whereas the two drag values below may be 0.
    if (Mass <= 0.0f) {
        fields.Error("field 'mass': must be above 0");
    }
    if (Drag < 0.0f || AngularDrag < 0.0f) {
        fields.Error("fields 'drag' and 'angularDrag': must not be negative");
    }
    return fields.Errors().empty();
}

}  // namespace platform
