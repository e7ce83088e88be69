#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/frontend/UGuiForm.h"
#include "user/ComfortSettings.h"

namespace platform {
class Image;
class Slider;
class Text;
class UIManager;
}  // namespace platform

namespace arena {

// The comfort page: a row per choice (switches, a choice of segments, the stick's dead-zone slider), each heard
// at once and written down once per change; a dragged slider is written once it rests or the page closes.
class ComfortForm : public UGuiForm {
public:
    static constexpr const char* AssetName = "ComfortForm";
    static constexpr const char* GroupName = "Default";
    static constexpr int ButtonSoundId = 1001;
    static constexpr float SliderSaveDelay = 0.5f;  // [Units: s]
    static constexpr const char* OnSprite = "Normal/Comfort/ToggleOn";
    static constexpr const char* OffSprite = "Normal/Comfort/ToggleOff";
    static constexpr const char* SegmentSprite = "Normal/Comfort/Segment";
    static constexpr const char* SelectedSprite = "Normal/Comfort/SegmentSelected";
    static constexpr const char* OnKey = "Comfort.On";
    static constexpr const char* OffKey = "Comfort.Off";

    // Opens the page over whatever is shown (the home's settings, the pause panel); the serial id of the
    // opening, or nothing when it is already open or opening.
    static std::optional<int> Open(platform::UIManager& ui);

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    // A switch or one segment of a choice: pressing it applies `choose`; it shows as on while `chosen` holds.
    struct Choice {
        platform::Image* Image = nullptr;
        // A switch's state in words.
        platform::Text* State = nullptr;
        std::function<void(ComfortSettings&)> Choose;
        std::function<bool(const ComfortSettings&)> Chosen;
        bool Switch = false;
    };

    void AddSwitch(const char* name, bool ComfortSettings::*field);
    void AddSegment(const char* name, std::function<void(ComfortSettings&)> choose,
                    std::function<bool(const ComfortSettings&)> chosen);
    void Change(const std::function<void(ComfortSettings&)>& change, bool save);
    void Refresh();

    std::vector<Choice> m_Choices;
    platform::Slider* m_DeadZone = nullptr;
    platform::Text* m_DeadZoneValue = nullptr;
    bool m_SliderDirty = false;
    float m_SliderIdle = 0.0f;
};

}  // namespace arena
