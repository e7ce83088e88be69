#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "types/CampType.h"
#include "types/PaletteKind.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace arena {

enum class CampShape { None, Circle, Square, Triangle, Diamond, Star, Hexagon };

// The camp palette in use, live: switching repaints every model, name and camp-coloured text shown now, with no
// restart. Under the colour-blind palette each camp also shows its shape before its players' names, so no camp
// is told by colour alone.
class CampPalette {
public:
    static PaletteKind Current();
    // Switches and repaints what is shown (every loaded scene, the entities and the UI); raises
    // CampPaletteChangedEvent. Returns false when the palette was in use already.
    static bool Use(PaletteKind kind);

    static CampShape Shape(CampType camp);
    // The shape as a text glyph; empty for neutral.
    static std::string_view ShapeGlyph(CampType camp);
    // The colour a player's name is written in under the current palette.
    static glm::vec4 NameColor(CampType camp);
    // Writes the camp's name colour on a name label and, under the colour-blind palette, the shape before the
    // name; the label keeps a CampNameMark so later palette changes repaint it too.
    static void PaintName(platform::Text& label, CampType camp);
    // A camp-coloured sprite ("Tower/T3", "HUD/LevelPro3", ...) as the current palette draws it; any other name
    // as it is.
    static std::string CampSprite(std::string_view sprite);
    // The name without a shape put before it.
    static std::string_view Unmarked(std::string_view text);

    // Repaints objects below the roots from one palette to another: materials, text and image colours that are a
    // camp's colour of the old palette take the same camp's colour of the new one (alpha kept), and marked names
    // get their shape. Returns how many colours changed.
    static int Repaint(const std::vector<platform::GameObject*>& roots, PaletteKind from, PaletteKind to);
};

}  // namespace arena
