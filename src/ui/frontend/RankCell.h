#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "user/RankCellData.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace arena {

// One row of the world ranking: its place ("#12") and name, and a head picture drawn anew at every refresh.
class RankCell : public platform::Component {
public:
    static constexpr int HeadPictureCount = 7;

    platform::Text* rankText = nullptr;      // child "RankText"
    platform::Text* nickNameText = nullptr;  // child "NameText"
    RankCellData Data;
    // Kept for the row's layout; not used.
    std::string colorStr;

    void SetData(const RankCellData& data);
    virtual void RefreshHeadImage();

    // "Rank/Head1".."Rank/Head7".
    static std::string HeadPicturePath(int number);

protected:
    void Awake() override;
    platform::Image* _headImage = nullptr;  // child "HeadImage"

private:
    void FindParts();
};

}  // namespace arena
