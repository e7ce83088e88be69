#pragma once

#include <any>

#include "entity/Entity.h"

namespace platform {
class TextMesh;
}

namespace arena {

class AttentionEntityData;

// A short notice that pops up inside a parent, rises a little and hides itself (about 2.1 s in all).
class AttentionEntity : public Entity {
public:
    static constexpr float MoveTime = 0.3f;  // [Units: s]
    static constexpr float StayTime = 1.5f;  // [Units: s]
    static constexpr float ShrinkAt = 1.8f;  // [Units: s] from the show
    static constexpr float SmallScale = 0.1f;

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    platform::TextMesh* _title = nullptr;
    platform::TextMesh* _content = nullptr;
    AttentionEntityData* _data = nullptr;
};

}  // namespace arena
