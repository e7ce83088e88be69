/*
 * Keeps Data pointing at the theme's typed data only between OnShow and OnHide; outside that span
 * it is null.
 */
#include "ui/shop/ThemeEntity.h"

#include "entity/ThemeEntityData.h"

namespace arena {

void ThemeEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Data = GetEntityData<ThemeEntityData>();
}

void ThemeEntity::OnHide(bool isShutdown, const std::any& userData) {
    Data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace arena
