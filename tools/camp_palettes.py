"""The second camp palette, for players who choose colour-blind-safe camps (src/entity/CampPalette.cpp holds the
same colours). Each camp also carries a shape, so no camp is told apart by colour alone."""

COLOURBLIND_CAMP_COLOURS = {
    "Public": "#e6e6e6",
    "Camp1": "#55b9f6",
    "Camp2": "#911639",
    "Camp3": "#197f00",
    "Camp4": "#b5906f",
    "Camp5": "#d26299",
    "Camp6": "#603478",
}

# The arena's grass: a camp colour must stand out against the ground it is seen on.
GROUND = "#a7c957"
