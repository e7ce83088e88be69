#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/frontend/UGuiForm.h"
#include "user/RankCellData.h"

namespace platform {
class ComponentFields;
class GameObject;
class RecyclingList;
class Transform;
struct UILayoutAsset;
}  // namespace platform

namespace arena {

class CommonButton;
class MyRankCell;

// After a won level: the world ranking around the player, the player's own row highlighted above it, and the climb
// a win earns, scrolled into view. Its button ends the match and returns home.
class RankForm : public UGuiForm {
public:
    static constexpr float CellViewSize = 67.0f;    // [Units: reference pixels]
    static constexpr float ClimbDelay = 0.05f;      // [Units: s]
    static constexpr double ClimbScore = 120000.0;  // rank score a win adds
    static constexpr float ClimbScrollTime = 2.0f;  // [Units: s]
    static constexpr int ClimbRowsAbove = 4;        // rows left above the new place when the scroll ends
    static constexpr float MyCellScale = 1.2f;
    static constexpr float MyCellLandScale = 1.05f;
    static constexpr float MyCellLandTime = 0.3f;  // [Units: s]
    static constexpr int ButtonSoundId = 1001;
    static constexpr int ClimbStartSoundId = 1011;
    static constexpr int ClimbEndSoundId = 1012;

    platform::RecyclingList* Scroller = nullptr;
    MyRankCell* MyCell = nullptr;
    std::vector<RankCellData> rankCellDatas;
    RankCellData myRankCellData;

    // The list's data source.
    int GetNumberOfCells() const { return static_cast<int>(rankCellDatas.size()); }
    float GetCellViewSize(int dataIndex) const;
    void GetCellView(platform::GameObject& cell, int dataIndex);

    // The first row, from the top, whose score is below newScore; -1 when there is none.
    static int FindClimbRow(const std::vector<RankCellData>& rows, float newScore);

    bool ShowGameInter() const { return _showGameInter; }
    bool OnCompelete() const { return _onCompelete; }
    void SkipBtnClick();

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    bool ReadFields(platform::ComponentFields& fields) override;

private:
    void FindParts();
    int WonLevelId(const std::any& userData) const;
    platform::GameObject& MakeCell(platform::Transform& content);
    void StopClimb();
    void Climb();
    void OnScrollEnd();

    bool _showGameInter = false;
    CommonButton* _skipBtn = nullptr;
    platform::Transform* _myCellTransform = nullptr;
    bool _onCompelete = false;
    // The layout every list row is built from.
    std::string m_CellTemplate = "RankCell";
    std::shared_ptr<const platform::UILayoutAsset> m_CellLayout;
    std::uint64_t m_ClimbStep = 0;
    bool m_Leaving = false;
};

}  // namespace arena
