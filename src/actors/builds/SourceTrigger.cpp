/*
 * Counts a protection window down by frame time and clears the flag once it runs out; later
 * updates then return at once.
 */
#include "actors/builds/SourceTrigger.h"

#include "platform/scene/ComponentFields.h"

namespace arena {

bool SourceTrigger::ReadFields(platform::ComponentFields& fields) {
    fields.Read("UseProtected", UseProtected);
    fields.Read("protectedTime", protectedTime);
    return fields.Errors().empty();
}

void SourceTrigger::Start() {
    UseProtected = true;
}

void SourceTrigger::Update(float elapseSeconds) {
    if (!UseProtected) {
        return;
    }
    // With 0.5 s and frames of 0.2 s, the third update ends the protection.
    protectedTime -= elapseSeconds;
    if (protectedTime <= 0.0f) {
        UseProtected = false;
    }
}

}  // namespace arena
