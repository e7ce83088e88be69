/*
 * Fills a text label from its scene fields and reports success by whether any error was collected.
 */
#include "platform/scene/TextMesh.h"

#include "platform/scene/ComponentFields.h"

namespace platform {

bool TextMesh::ReadFields(ComponentFields& fields) {
    fields.Read("text", Text);
    fields.Read("characterSize", CharacterSize);
    fields.Read("fontSize", FontSize);
    fields.ReadColor("color", Color);
    fields.ReadEnum(
        "alignment", Alignment,
        {{"left", TextAlignment::Left}, {"center", TextAlignment::Center}, {"right", TextAlignment::Right}});
    if (CharacterSize <= 0.0f || FontSize <= 0) {
        fields.Error("fields 'characterSize' and 'fontSize': must be above 0");
    }
    // Errors already in fields before this call count too, so the result covers more than these
    // reads.
    return fields.Errors().empty();
}

}  // namespace platform
