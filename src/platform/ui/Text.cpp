/*
 * Reads a text's settings, the shared graphic ones first; errors gather in fields and the result
 * is judged once at the end, so one pass can report several.
 */
#include "platform/ui/Text.h"

#include "platform/scene/ComponentFields.h"

namespace platform {

bool Text::ReadFields(ComponentFields& fields) {
    ReadGraphicFields(fields);
    fields.Read("text", Value);
    fields.Read("font", Font);
    fields.Read("fontSize", FontSize);
    fields.ReadEnum("alignment", Alignment,
                    {{"upperLeft", TextAnchor::UpperLeft},
                     {"upperCenter", TextAnchor::UpperCenter},
                     {"upperRight", TextAnchor::UpperRight},
                     {"middleLeft", TextAnchor::MiddleLeft},
                     {"middleCenter", TextAnchor::MiddleCenter},
                     {"middleRight", TextAnchor::MiddleRight},
                     {"lowerLeft", TextAnchor::LowerLeft},
                     {"lowerCenter", TextAnchor::LowerCenter},
                     {"lowerRight", TextAnchor::LowerRight}});
    // A rejected size stays in FontSize; the error and the false result are what tell the caller.
    if (FontSize <= 0) {
        fields.Error("field 'fontSize': must be above 0");
    }
    return fields.Errors().empty();
}

}  // namespace platform
