#pragma once

#include <string>

#include "ads/AdComponent.h"
#include "core/game/Game.h"
#include "data/DRShopPlayerSkin.h"
#include "entry/GameEntry.h"
#include "platform/data/DataTableManager.h"
#include "platform/ui/UIManager.h"
#include "sdk/DesktopSDKPlugin.h"
#include "support/TestWorld.h"
#include "ui/frontend/UIExtension.h"
#include "user/UserComponent.h"

namespace arena::testing {

// Helpers for the screens after a match: winning it, finding the open result form, steering the skin being earned
// and the simulated ad network.
class ResultScreens {
public:
    // The form's logic while it is open (loaded and shown), else null.
    template <typename T>
    static T* Open(TestWorld& world, UIFormId id) {
        platform::UIManager& ui = world.Game().UI();
        if (!UIExtension::HasUIForm(ui, id)) {
            return nullptr;
        }
        return dynamic_cast<T*>(UIExtension::GetUIForm(ui, id));
    }

    // Wins the running match and plays on until the form is open.
    template <typename T>
    static T* WinAndWaitFor(TestWorld& world, UIFormId id, double patience = 20.0) {
        Game::Instance().FinishGame(GameFinish::Success);
        T* form = nullptr;
        world.RunUntil([&] { return (form = Open<T>(world, id)) != nullptr; },
                       "the form " + UIExtension::FormIdName(id) + " opens", patience);
        return form;
    }

    // Stores the skin in progress with this percentage; returns its id (0 when none is in progress).
    static int SetSkinProgress(int percent) {
        auto item = GameEntry::User->SkinProgressSetting();
        if (!item) {
            return 0;
        }
        item->UnlockProgress = percent;
        GameEntry::User->PlayerSkinInfoItem(*item);
        return item->Id;
    }

    // Replaces the loaded skin table with one where `skinId` earns `percent` per won level and the other rows keep
    // their values.
    static void SetProgressPerWin(int skinId, int percent) {
        platform::DataTableManager& tables = *GameEntry::DataTable;
        std::string text;
        for (const DRShopPlayerSkin* row : tables.GetDataTable<DRShopPlayerSkin>()->GetAllDataRows()) {
            text += "\t" + std::to_string(row->Id()) + "\t\t" + std::to_string(row->UnlockType()) + "\t" +
                    std::to_string(row->UnlockValue()) + "\t" + std::to_string(row->UseAtShop()) + "\t" +
                    std::to_string(row->UnlockType1()) + "\t" + std::to_string(row->UnlockValue1()) + "\t" +
                    std::to_string(row->Id() == skinId ? percent : row->ProgressAddOnce()) + "\n";
        }
        tables.DestroyDataTable<DRShopPlayerSkin>();
        tables.LoadDataTableFromText<DRShopPlayerSkin>("ShopPlayerSkin", text);
    }

    static OrvSDK::DesktopSDKPlugin& Plugin(TestWorld& world) { return *world.Game().Services().Plugin(); }

    // Plays the loaded video away and keeps the next one from loading: no video is ready afterwards.
    static void UseUpVideos(TestWorld& world) {
        Plugin(world).Settings().AdLoadSeconds = 1.0e6f;
        GameEntry::AD->PlayVideo(ADResultCallbacks([](const ADResult&) {}), "");
        world.Run(0.2);
    }
};

}  // namespace arena::testing
