/*
 * Places a canvas among nested canvases and finds the order it sorts by, climbing through
 * ParentCanvas, which starts at the parent transform so that a canvas can't find itself.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"

namespace platform {

Canvas* Canvas::ParentCanvas() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponentInParent<Canvas>(true) : nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = canvas->ParentCanvas()) {
        canvas = parent;
    }
    return canvas;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* canvas = this;
    // With SortingOrder 5 on the root and 9 on a canvas nested in it, the nested one yields 5
    // while OverrideSorting is off and 9 once it is on.
    while (!canvas->OverrideSorting) {
        const Canvas* parent = canvas->ParentCanvas();
        if (parent == nullptr) {
            break;
        }
        canvas = parent;
    }
    return canvas->SortingOrder;
}

bool Canvas::ReadFields(ComponentFields& fields) {
    fields.Read("sortingOrder", SortingOrder);
    fields.Read("overrideSorting", OverrideSorting);
    fields.ReadEnum("renderMode", RenderMode,
                    {{"screenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                     {"screenSpaceCamera", RenderMode::ScreenSpaceCamera},
                     {"worldSpace", RenderMode::WorldSpace}});
    return fields.Errors().empty();
}

}  // namespace platform
