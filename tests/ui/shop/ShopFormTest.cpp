#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "actors/players/UIPlayerEntity.h"
#include "ads/DesktopNativeDevice.h"
#include "core/camera/Camerafollow.h"
#include "core/level/LevelReader.h"
#include "entity/UIPlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIManager.h"
#include "sdk/DesktopSDKPlugin.h"
#include "support/ResultScreens.h"
#include "support/TestWorld.h"
#include "ui/frontend/AttentionEntity.h"
#include "ui/frontend/UIExtension.h"
#include "ui/shop/ShopBackgroundEntity.h"
#include "ui/shop/ShopBricksEntity.h"
#include "ui/shop/ShopForm.h"
#include "ui/shop/ShopItemRowCellView.h"
#include "user/UserComponent.h"

namespace arena::testing {
namespace {

// Level row 10 is displayed as level 11: the home opens over the loaded match.
constexpr int kHomeLevel = 10;

class ShopFormTest : public ::testing::Test {
protected:
    static UserSetting ShopUser(int gold = 0, int logicLevel = kHomeLevel) {
        UserSetting user = TestWorld::UserAtLevel(logicLevel);
        user.CastleLevel = 1;
        user.GoldCount = gold;
        return user;
    }

    // Starts at the home and opens the shop through its button.
    void OpenShop(const UserSetting& user) {
        WorldSetup setup;
        setup.User = user;
        ASSERT_TRUE(world.Start(setup));
        ASSERT_TRUE(world.WaitForState(GameState::Loaded));
        ASSERT_TRUE(world.RunUntil([&] { return world.FindUI("HomeForm") != nullptr; }, "the home opens"));
        ReopenShop();
    }

    void ReopenShop() {
        ASSERT_TRUE(world.PressButton("ShopButton"));
        ASSERT_TRUE(world.RunUntil([&] { return (shop = Form()) != nullptr; }, "the shop opens", 5.0));
        // The model and the stand load, and the form has faded in.
        ASSERT_TRUE(world.RunUntil([&] { return shop->Model() != nullptr && shop->Background() != nullptr; },
                                   "the model and its stand", 5.0));
        world.Run(0.4);
    }

    ShopForm* Form() { return ResultScreens::Open<ShopForm>(world, UIFormId::ShopForm); }

    TestWorld world;
    ShopForm* shop = nullptr;
};

TEST_F(ShopFormTest, Probe) {
    OpenShop(ShopUser());
    platform::GameObject* model = world.FindUI("ShopModel");
    ASSERT_NE(model, nullptr);
    const glm::vec3 p = model->GetTransform().Position();
    std::printf("ShopModel at %f %f %f\n", p.x, p.y, p.z);
    const glm::vec3 m = shop->Model()->CachedTransform().Position();
    std::printf("model at %f %f %f\n", m.x, m.y, m.z);
    Camerafollow* rig = LevelReader::Instance().CameraFollower;
    ASSERT_NE(rig, nullptr);
    const glm::vec3 c = rig->CameraTransform()->Position();
    std::printf("camera at %f %f %f\n", c.x, c.y, c.z);
}

}  // namespace
}  // namespace arena::testing
