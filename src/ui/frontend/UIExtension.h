#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "entry/GameEntry.h"
#include "platform/settings/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/StepRunner.h"
#include "platform/ui/Text.h"
#include "types/GameTypes.h"
#include "ui/frontend/LocalizedText.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class TextMesh;
class UIManager;
}  // namespace platform

namespace arena {

class UGuiForm;

// The game's form functions on the UI manager: forms by id from the "UIForm" table, localised texts, pictures by
// short path, and per-frame fading steps.
class UIExtension {
public:
    using SpriteCallback = std::function<void(platform::Image&, const platform::SpritePtr&)>;

    // The serial id of the opening, or none when the id has no row or the form is open or loading already
    // (unless the row allows several instances).
    static std::optional<int> OpenUIForm(platform::UIManager& ui, UIFormId uiFormId, std::any userData = {});
    // An empty group name searches every group.
    static UGuiForm* GetUIForm(platform::UIManager& ui, UIFormId uiFormId, std::string_view uiGroupName = "");
    static bool HasUIForm(platform::UIManager& ui, UIFormId uiFormId, std::string_view uiGroupName = "");
    static void CloseUIForm(platform::UIManager& ui, UGuiForm& uiForm);
    // "HomeForm" for a known id, the number otherwise.
    static std::string FormIdName(UIFormId uiFormId);

    // The localised text of key, formatted with the arguments when there are any; unchanged without a text.
    template <typename... Args>
    static void SetLocalText(platform::Text& text, std::string_view key, const Args&... args) {
        const platform::Localization* localization = GameEntry::Localization;
        if (!localization->HasRawString(key)) {
            return;
        }
        text.SetText(localization->GetString(key, args...));
        // Written again in the new language on a switch.
        LocalizedText::Remember(
            text.GetGameObject(),
            [key = std::string(key), args...](const platform::Localization& dictionary) -> std::optional<std::string> {
                if (!dictionary.HasRawString(key)) {
                    return std::nullopt;
                }
                return dictionary.GetString(key, args...);
            },
            text.GetText());
    }
    static void SetLocalText(platform::TextMesh& text, std::string_view key);

    // Asset paths of the three picture folders.
    static std::string GetNormalSpriteAsset(std::string_view path) { return "Normal/" + std::string(path); }
    static std::string GetShopSpriteAsset(std::string_view path) { return "Shop/" + std::string(path); }
    static std::string GetSkinSpriteAsset(std::string_view path) { return "Skin/" + std::string(path); }

    // The normal UI picture at path on the object's image (at its pixel size when asked).
    static void SetNomalSpriteWithNative(std::string_view path, platform::GameObject& object, bool nativeSize);
    // Any picture asset into the image, then the callback with the image and the sprite.
    static void LoadSprite(platform::Image& image, std::string_view assetPath, SpriteCallback callback);

    // Steps for a StepRunner: lerp from the value at the first frame to the target over duration.
    static platform::StepRunner::Step FadeToAlpha(platform::CanvasGroup& canvasGroup, float alpha, float duration);
    static platform::StepRunner::Step SmoothValue(platform::Slider& slider, float value, float duration);

private:
    static bool LoadSpriteInto(platform::Image& image, const std::string& assetPath, bool nativeSize,
                               platform::SpritePtr& sprite);
};

}  // namespace arena
