#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "ui/frontend/ButtonPulse.h"
#include "ui/frontend/UGuiForm.h"

namespace arena {

class CommonButton;
class PlayerEntity;
class TiedRankItem;

// The match that ran out of time: the players by their highest tower level, the local player's row last and
// highlighted, and one button that grants the tie gold and returns home.
class TiedForm : public UGuiForm {
public:
    static constexpr int OpenSoundId = 1004;
    static constexpr int ButtonSoundId = 1001;
    static constexpr float RowPulseScale = 1.05f;
    static constexpr float RowPulseHalfTime = 0.6f;  // [Units: s]

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnRePlayButtoClick();

    // Rows in their current order under the form (the local player's row moves to the end of its parent).
    std::vector<TiedRankItem*> Rows() const;

private:
    struct Slot {
        glm::vec2 AnchorMin{0.5f};
        glm::vec2 AnchorMax{0.5f};
        glm::vec2 Pivot{0.5f};
        glm::vec2 AnchoredPosition{0.0f};
    };

    void FillList();
    void PulseOnce(TiedRankItem& row);
    void PlaceShownRows();

    CommonButton* _replayButton = nullptr;
    // Gold granted on leaving a tie.
    int _tiledAddGoldCount = 100;
    ButtonPulse _videoBtnSequence;
    // The rows' places in the layout, top first: shown rows take them in their order, so the list has no gaps.
    std::vector<Slot> m_Slots;
    // Set by the first press of an opening: the gold and the way home are taken once.
    bool m_Left = false;
};

}  // namespace arena
