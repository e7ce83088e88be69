#include <gtest/gtest.h>

#include <numbers>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/frontend/TurntableUI.h"

namespace arena {
namespace {

// The bar alone with its pointer, as the success form's layout holds it.
class TurntableUITest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::GameObject& root = scene.CreateGameObject("TurntableUI");
        platform::GameObject& pointer = scene.CreateGameObject("Pointer");
        pointer.GetTransform().SetParent(&root.GetTransform(), false);
        bar = &root.AddComponent<TurntableUI>();
        pointerTransform = &pointer.GetTransform();
        bar->OnOpen();
    }

    platform::Scene scene{"Turntable"};
    TurntableUI* bar = nullptr;
    platform::Transform* pointerTransform = nullptr;
};

TEST_F(TurntableUITest, TheBandUnderThePointerGivesTheMultiplier) {
    struct Case {
        float Offset;
        int Multiple;
    };
    // The innermost band falls back to the first multiplier; each edge belongs to the band outside it.
    const Case cases[] = {{0.0f, 5},   {16.9f, 5},  {17.0f, 5},   {20.0f, 5},  {-20.0f, 5},  {34.9f, 5},
                          {35.0f, 4},  {102.9f, 4}, {103.0f, 3},  {171.9f, 3}, {172.0f, 2},  {-172.0f, 2},
                          {180.0f, 2}, {239.0f, 2}, {-239.0f, 2}, {-50.0f, 4}, {-150.0f, 3}, {500.0f, 2}};
    for (const Case& c : cases) {
        bar->SetCurValue(c.Offset);
        EXPECT_EQ(bar->GetMultiple(), c.Multiple) << "pointer at " << c.Offset;
    }
}

TEST_F(TurntableUITest, ThePointerSwingsASineOfTheAmplitudeAndStopsWhereItIs) {
    // Two radians a second: a quarter turn takes pi/4 s and puts the pointer at the right end.
    bar->OnUpdate(std::numbers::pi_v<float> / 4.0f);
    EXPECT_NEAR(bar->CurValue(), 239.0f, 1e-3f);
    EXPECT_NEAR(pointerTransform->LocalPosition().x, 239.0f, 1e-3f);
    EXPECT_EQ(bar->GetMultiple(), 2);
    bar->OnUpdate(std::numbers::pi_v<float> / 2.0f);
    EXPECT_NEAR(bar->CurValue(), -239.0f, 1e-2f) << "half a turn later it is at the left end";

    bar->StopTurntable();
    const float stoppedAt = bar->CurValue();
    bar->OnUpdate(0.3f);
    EXPECT_FLOAT_EQ(bar->CurValue(), stoppedAt);
    EXPECT_FALSE(bar->IsMoving());

    // A new opening swings again from the phase it had.
    bar->OnOpen();
    bar->OnUpdate(std::numbers::pi_v<float> / 4.0f);
    EXPECT_NEAR(bar->CurValue(), 0.0f, 1e-2f);
}

}  // namespace
}  // namespace arena
