#pragma once

#include <memory>

#include "platform/event/GameEventArgs.h"
#include "types/PaletteKind.h"

namespace arena {

// The camp palette changed; what is shown has been repainted already. For views that keep camp colours of
// their own.
class CampPaletteChangedEvent : public platform::GameEvent<CampPaletteChangedEvent> {
public:
    PaletteKind Previous = PaletteKind::Standard;
    PaletteKind Current = PaletteKind::Standard;

    static std::unique_ptr<CampPaletteChangedEvent> Create(PaletteKind previous, PaletteKind current) {
        auto e = std::make_unique<CampPaletteChangedEvent>();
        e->Previous = previous;
        e->Current = current;
        return e;
    }

    void Clear() override {
        Previous = PaletteKind::Standard;
        Current = PaletteKind::Standard;
    }
};

}  // namespace arena
