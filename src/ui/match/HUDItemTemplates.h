#pragma once

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

class HPBarItem;
class GoldItem;
class PlayerTipsItem;

// The item layouts, built under the group root each time a pool runs dry. Sizes are reference pixels; every
// graphic lets the pointer through so the stick below still takes the finger.
class HUDItemTemplates {
public:
    static HPBarItem& BuildHPBarItem(platform::Transform& parent);
    static GoldItem& BuildGoldItem(platform::Transform& parent);
    static PlayerTipsItem& BuildPlayerTipsItem(platform::Transform& parent);
};

}  // namespace arena
