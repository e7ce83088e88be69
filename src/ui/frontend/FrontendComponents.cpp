/*
 * Ties type names to the classes that implement them, for front-end UI components and for entity
 * logics. The two functions fill separate registries and share no state. The UI function registers
 * its whole list unconditionally, while the entity function first asks whether a name is taken and
 * skips it if so. The includes above supply the full class definitions that the Register templates
 * are instantiated with, so a new entry needs its header there as well.
 */
#include "ui/frontend/FrontendComponents.h"

#include <string>

#include "entity/EntityLogicTypes.h"
#include "platform/entity/EntityLogicRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/frontend/AttentionEntity.h"
#include "ui/frontend/CameraScrollComponent.h"
#include "ui/frontend/CardNode.h"
#include "ui/frontend/CastleComponent.h"
#include "ui/frontend/CastleEntity.h"
#include "ui/frontend/CoinUIEntity.h"
#include "ui/frontend/ComfortForm.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/FailForm.h"
#include "ui/frontend/GetRewardForm.h"
#include "ui/frontend/GoldComponent.h"
#include "ui/frontend/HandedMirror.h"
#include "ui/frontend/HomeBottomMenu.h"
#include "ui/frontend/HomeForm.h"
#include "ui/frontend/JoinTournamentComponent.h"
#include "ui/frontend/KivCanvasScaler.h"
#include "ui/frontend/KivRadioButtonGroup.h"
#include "ui/frontend/KivRadioButtonItem.h"
#include "ui/frontend/LevelMapComponent.h"
#include "ui/frontend/LevelRewardForm.h"
#include "ui/frontend/LoadForm.h"
#include "ui/frontend/MapRewardBoxEntity.h"
#include "ui/frontend/MyRankCell.h"
#include "ui/frontend/OtherRankItem.h"
#include "ui/frontend/RankCell.h"
#include "ui/frontend/RankForm.h"
#include "ui/frontend/ReviveForm.h"
#include "ui/frontend/RewardForm.h"
#include "ui/frontend/ScreenRaycastComponent.h"
#include "ui/frontend/SettingUI.h"
#include "ui/frontend/SuccessForm.h"
#include "ui/frontend/TiedForm.h"
#include "ui/frontend/TiedRankItem.h"
#include "ui/frontend/TopthreeItem.h"
#include "ui/frontend/TournamentComponent.h"
#include "ui/frontend/TurntableUI.h"
#include "ui/frontend/UIMaskComponent.h"

namespace arena {

// The strings are the names layouts refer to, so they are data as much as code: renaming a class
// leaves its string untouched, and changing a string breaks the layouts that still use the old
// one. The template argument picks the class and the string picks the name; nothing checks that
// the two match.
void RegisterFrontendUIComponents(platform::ComponentRegistry& uiRegistry) {
    uiRegistry.Register<CommonButton>("CommonButton");
    uiRegistry.Register<KivRadioButtonGroup>("KivRadioButtonGroup");
    uiRegistry.Register<KivRadioButtonItem>("KivRadioButtonItem");
    uiRegistry.Register<KivCanvasScaler>("KivCanvasScaler");
    uiRegistry.Register<UIMaskComponent>("UIMaskComponent");
    uiRegistry.Register<SettingUI>("SettingUI");
    // Uses the same constant that ComfortForm::Open passes to the UI manager, so the registered
    // name and the opened name can't drift apart.
    uiRegistry.Register<ComfortForm>(ComfortForm::AssetName);
    uiRegistry.Register<HandedMirror>(HandedMirror::TypeName);
    uiRegistry.Register<LoadForm>("LoadForm");
    uiRegistry.Register<LevelRewardForm>("LevelRewardForm");
    uiRegistry.Register<CardNode>("CardNode");
    uiRegistry.Register<RewardForm>("RewardForm");
    uiRegistry.Register<GetRewardForm>("GetRewardForm");
    uiRegistry.Register<FailForm>("FailForm");
    uiRegistry.Register<TiedForm>("TiedForm");
    uiRegistry.Register<TiedRankItem>("TiedRankItem");
    uiRegistry.Register<TopthreeItem>("TopthreeItem");
    uiRegistry.Register<OtherRankItem>("OtherRankItem");
    uiRegistry.Register<ReviveForm>("ReviveForm");
    uiRegistry.Register<RankForm>("RankForm");
    uiRegistry.Register<RankCell>("RankCell");
    uiRegistry.Register<MyRankCell>("MyRankCell");
    uiRegistry.Register<GoldComponent>("GoldComponent");
    uiRegistry.Register<HomeForm>("HomeForm");
    uiRegistry.Register<HomeBottomMenu>("HomeBottomMenu");
    uiRegistry.Register<SuccessForm>("SuccessForm");
    uiRegistry.Register<TurntableUI>("TurntableUI");
    uiRegistry.Register<CastleComponent>("CastleComponent");
    uiRegistry.Register<LevelMapComponent>("LevelMapComponent");
    uiRegistry.Register<CameraScrollComponent>("CameraScrollComponent");
    uiRegistry.Register<ScreenRaycastComponent>("ScreenRaycastComponent");
    uiRegistry.Register<TournamentComponent>("TournamentComponent");
    uiRegistry.Register<JoinTournamentComponent>("JoinTournamentComponent");
}

// Each name is checked on its own, so one that is already taken doesn't keep the others from being
// added, and calling this again on the same registry adds nothing new.
void RegisterFrontendEntityLogics(platform::EntityLogicRegistry& registry) {
    if (!registry.Has(EntityLogicTypes::AttentionEntity)) {
        registry.Register<AttentionEntity>(std::string(EntityLogicTypes::AttentionEntity));
    }
    if (!registry.Has(CastleEntity::LogicTypeName)) {
        registry.Register<CastleEntity>(std::string(CastleEntity::LogicTypeName));
    }
    // The check and the registration must use the same constant; with two different names the
    // check would no longer protect the entry being added.
    if (!registry.Has(CoinUIEntity::LogicTypeName)) {
        registry.Register<CoinUIEntity>(std::string(CoinUIEntity::LogicTypeName));
    }
    if (!registry.Has(MapRewardBoxEntity::LogicTypeName)) {
        registry.Register<MapRewardBoxEntity>(std::string(MapRewardBoxEntity::LogicTypeName));
    }
}

}  // namespace arena
