#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Localization;
}  // namespace platform

namespace arena {

// Beside a UI text that came from the dictionary: how to write it again in another language, and the text it was
// given, so a language switch rewrites it unless code has written another text there since.
class LocalizedText : public platform::Component {
public:
    // Nothing when the dictionary lacks the key: the text stays as it is.
    using Writer = std::function<std::optional<std::string>(const platform::Localization&)>;

    Writer Write;
    std::string Shown;

    // Records how the object's text was written (it is already showing `shown`).
    static void Remember(platform::GameObject& object, Writer write, std::string shown);
    // Writes every remembered text below root (inactive ones too) in the dictionary's language; returns how many
    // changed.
    static int RefreshAll(platform::GameObject& root, const platform::Localization& localization);
};

}  // namespace arena
