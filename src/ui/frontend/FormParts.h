#pragma once

#include <string_view>

namespace platform {
class Text;
class Transform;
}  // namespace platform

namespace arena {

class CommonButton;

// Child lookups of the result forms. A missing child is logged with the form's name and left null, so a broken
// layout shows as an error line instead of a crash.
class FormParts {
public:
    static platform::Transform* Find(platform::Transform& root, std::string_view owner, std::string_view child);
    static platform::Text* FindText(platform::Transform& root, std::string_view owner, std::string_view child);
    // The CommonButton on the child, added when the layout gave it none.
    static CommonButton* FindButton(platform::Transform& root, std::string_view owner, std::string_view child);
};

}  // namespace arena
