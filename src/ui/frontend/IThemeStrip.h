#pragma once

namespace arena {

// The theme strip of the home, as the home form drives it. The strip itself belongs to the themes, which build
// on the front end, so the form knows it only through this.
class IThemeStrip {
public:
    virtual ~IThemeStrip() = default;
    virtual void OnInit() = 0;
    virtual void OnOpen() = 0;
    virtual void OnClose() = 0;
};

}  // namespace arena
