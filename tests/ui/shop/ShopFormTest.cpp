/*
 * Plays the shop screen as a player would and compares what is on screen with the live record in
 * GameEntry::User and with the copy SavedUser reads back. A test shapes a UserSetting with
 * ShopUser and Own and passes it to OpenShop, which starts the world, waits for the home and
 * presses its shop button. The form found there is kept in shop, which Item and ModelSkin read, so
 * the shop must be open before they are called. Slots are addressed by page and slot, both from
 * zero. Fades, draws, videos and model loads take game time, so the tests run the world before
 * they check such results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "actors/players/UIPlayerEntity.h"
#include "ads/DesktopNativeDevice.h"
#include "entity/AttentionEntityData.h"
#include "entity/UIPlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/UIPointerPress.h"
#include "support/ResultScreens.h"
#include "support/TestWorld.h"
#include "ui/frontend/AttentionEntity.h"
#include "ui/frontend/UIExtension.h"
#include "ui/shop/ShopBackgroundEntity.h"
#include "ui/shop/ShopBricksEntity.h"
#include "ui/shop/ShopForm.h"
#include "user/UserComponent.h"

namespace arena::testing {
namespace {

// Level row 10 is displayed as level 11: the home opens over the loaded match.
constexpr int kHomeLevel = 10;
constexpr int kTabs = 3;

// What a slot shows, read off its children.
struct SlotLook {
    // Needs both an alpha above 0.5 and blocked raycasts, so a slot that is visible but lets
    // touches through does not count as shown.
    bool Shown = false;  // opaque and touchable
    bool Icon = false;
    bool Mask = false;
    bool Bottom = false;
    bool Video = false;
    bool Select = false;
    // Empty when the label is missing or inactive, so a hidden label compares equal to "" whatever
    // text it still holds.
    std::string Level;
    std::string Progress;
};

// GoogleTest builds a new fixture for each test, so a test begins with its own world and a null
// shop. The helpers that use ASSERT macros return void because those macros leave the function
// without a value; PressSlot and Look return something and report through ADD_FAILURE instead.
class ShopFormTest : public ::testing::Test {
protected:
    static UserSetting ShopUser(int gold = 0) {
        UserSetting user = TestWorld::UserAtLevel(kHomeLevel);
        user.CastleLevel = 1;
        user.GoldCount = gold;
        return user;
    }

    // Marks an item as owned in a record that is still being prepared. An entry that exists is
    // changed in place, so an item the starting record already holds does not end up in the list
    // twice; a missing one is appended as unlocked.
    static void Own(std::vector<ItemSetting>& list, int id) {
        auto found = std::find_if(list.begin(), list.end(), [id](const ItemSetting& item) { return item.Id == id; });
        if (found == list.end()) {
            list.push_back({id, UnlockType::GoldUnlock, UnlockStatue::Unlock, 0, 0});
        } else {
            found->UnlockStatue = UnlockStatue::Unlock;
        }
    }

    // Starts at the home and opens the shop through its button.
    void OpenShop(const UserSetting& user) {
        WorldSetup setup;
        setup.User = user;
        // The record has to be in the setup before the start, since the shop later shows what the
        // game loaded from it.
        ASSERT_TRUE(world.Start(setup));
        ASSERT_TRUE(world.WaitForState(GameState::Loaded));
        ASSERT_TRUE(world.RunUntil([&] { return world.FindUI("HomeForm") != nullptr; }, "the home opens"));
        PressShopButton();
    }

    void PressShopButton() {
        ASSERT_TRUE(world.PressButton("ShopButton"));
        // The condition also stores the form it finds, so shop is set by the time the wait
        // succeeds. A second opening goes through here too and replaces the pointer to the form
        // that was closed.
        ASSERT_TRUE(world.RunUntil([&] { return (shop = Form()) != nullptr; }, "the shop opens", 5.0));
        // The model and the stand load, and the form has faded in.
        ASSERT_TRUE(world.RunUntil([&] { return shop->Model() != nullptr && shop->Background() != nullptr; },
                                   "the model and its stand", 5.0));
        // Look counts a slot as shown above half alpha and PressSlot needs it on top, so the fade
        // has to be over before a test reads or touches anything.
        world.Run(0.4);
    }

    // Asks the world again on each call, unlike the stored shop pointer, so this is the way to
    // check that the form has closed: it gives null then.
    ShopForm* Form() { return ResultScreens::Open<ShopForm>(world, UIFormId::ShopForm); }

    platform::GameObject* Slot(int page, int slot) {
        platform::GameObject* cell = world.FindUI("Cell " + std::to_string(page));
        if (cell == nullptr) {
            return nullptr;
        }
        // The slot objects are named from one while the tests count from zero: slot 5 of page 2 is
        // "Slot6" under "Cell 2".
        platform::Transform* child = cell->GetTransform().Find("Slot" + std::to_string(slot + 1));
        return child != nullptr ? &child->GetGameObject() : nullptr;
    }

    SlotLook Look(int page, int slot) {
        SlotLook look;
        platform::GameObject* object = Slot(page, slot);
        if (object == nullptr) {
            // A missing slot fails the test but does not stop it; the caller gets a look with
            // everything off and empty.
            ADD_FAILURE() << "no slot " << slot << " on page " << page;
            return look;
        }
        auto* group = object->GetComponent<platform::CanvasGroup>();
        look.Shown = group != nullptr && group->Alpha > 0.5f && group->BlocksRaycasts;
        // A child that does not exist reads the same as an inactive one, and an active child under
        // an inactive parent reads as off as well.
        auto active = [&](const char* name) {
            platform::Transform* child = object->GetTransform().Find(name);
            return child != nullptr && child->GetGameObject().ActiveInHierarchy();
        };
        auto textOf = [&](const char* name) {
            platform::Transform* child = object->GetTransform().Find(name);
            auto* text = child != nullptr ? child->GetGameObject().GetComponent<platform::Text>() : nullptr;
            return text != nullptr && child->GetGameObject().ActiveInHierarchy() ? text->GetText() : std::string();
        };
        look.Icon = active("icon");
        look.Mask = active("mask");
        look.Bottom = active("bottom");
        look.Video = active("video");
        look.Select = active("select");
        look.Level = textOf("levelLabel");
        look.Progress = textOf("videoProgress");
        return look;
    }

    // A finger on the slot, through the UI's pointer path.
    bool PressSlot(int page, int slot) {
        // Touches the middle of the slot, but first makes sure that the router would deliver a
        // touch there to this very slot. Without that check a press swallowed by a cover would
        // look like a slot that does nothing. The result is false after either failure, so callers
        // wrap it in ASSERT_TRUE.
        platform::GameObject* object = Slot(page, slot);
        glm::vec2 at{0.0f};
        if (object == nullptr || !platform::UIPointerPress::Centre(*object, at)) {
            ADD_FAILURE() << "slot " << slot << " of page " << page << " is not shown";
            return false;
        }
        platform::PointerRouter& router = world.Game().UI().Router();
        if (!platform::UIPointerPress::IsOnTopAt(router, *object, at)) {
            ADD_FAILURE() << "something lies over slot " << slot << " of page " << page;
            return false;
        }
        platform::UIPointerPress::PressAt(router, at);
        // One frame lets the press take effect, enough for a notice or a preview; slower results
        // need a further wait in the test.
        world.Frame();
        return true;
    }

    // The item behind a slot according to the form's data, not its widgets. Null means a page past
    // the end or a padding slot. The slot number is not checked here and must stay within the
    // section, 0 to 5.
    const ShopItem* Item(int page, int slot) {
        const auto& pages = shop->CurrentPages();
        if (page >= static_cast<int>(pages.size())) {
            return nullptr;
        }
        const auto& section = pages[static_cast<std::size_t>(page)];
        return section[static_cast<std::size_t>(slot)] ? &*section[static_cast<std::size_t>(slot)] : nullptr;
    }

    std::string TextOf(const char* name) {
        platform::GameObject* object = world.FindUI(name);
        auto* text = object != nullptr ? object->GetComponent<platform::Text>() : nullptr;
        // A missing label yields a text that names it, so a failed comparison tells a lost widget
        // from a wrong value.
        return text != nullptr ? text->GetText() : "<no text '" + std::string(name) + "'>";
    }

    // Collects the text of the notices on screen at this moment. Tests compare the whole list
    // where one notice is expected, which also catches a second, unwanted one.
    std::vector<std::string> Attentions() {
        std::vector<std::string> shown;
        for (AttentionEntity* tip : world.Shown<AttentionEntity>()) {
            if (auto* data = tip->GetEntityData<AttentionEntityData>()) {
                shown.push_back(data->Content);
            }
        }
        return shown;
    }

    // Zero stands for no model or no data yet; the skin ids in these tests start at 10001, so it
    // cannot pass for a real skin.
    int ModelSkin() {
        UIPlayerEntity* model = shop->Model();
        return model != nullptr && model->Data != nullptr ? model->Data->TypeId() : 0;
    }

    // Null when the list has no entry for the id, which differs from an entry that is still
    // locked. The pointer leads into the list passed in, so that list must outlive it.
    static const ItemSetting* Entry(const std::vector<ItemSetting>& list, int id) {
        auto found = std::find_if(list.begin(), list.end(), [id](const ItemSetting& item) { return item.Id == id; });
        return found != list.end() ? &*found : nullptr;
    }

    // Waits on the effect of the reward rather than on the video itself, for at most ten seconds
    // of game time.
    bool WaitForVideo(const std::function<bool()>& granted, const std::string& what) {
        return world.RunUntil(granted, what, 10.0);
    }

    TestWorld world;
    // Set by PressShopButton and not cleared on closing, so after a close or a world reset it must
    // not be used until the shop has been opened again.
    ShopForm* shop = nullptr;
};

TEST_F(ShopFormTest, OpensOnTheSkinsAndEachTabShowsItsKindFromItsFirstPage) {
    UserSetting user = ShopUser();
    user.SkinID = 10009;  // on the second page of skins
    Own(user.PlayerSkinInfo, 10009);
    OpenShop(user);

    // Skins, by the level that unlocks them: 16 of them on three pages, opened on the worn one's.
    EXPECT_EQ(shop->CurrentTab(), 0);
    ASSERT_EQ(shop->CurrentPages().size(), 3u);
    EXPECT_EQ(world.FindUI("ButtonGroup"), nullptr) << "the helmet buttons belong to the helmet tab";
    // Six slots fill a page, so the seventh skin in order, 10009, is slot 0 of page 1, and the
    // form opens there instead of on page 0.
    EXPECT_EQ(shop->CurrentPage(), 1);
    ASSERT_NE(Item(1, 0), nullptr);
    EXPECT_EQ(Item(1, 0)->EntityId, 10009);
    EXPECT_TRUE(Look(1, 0).Select);
    EXPECT_EQ(Item(0, 0)->EntityId, 10001);
    EXPECT_FALSE(Look(1, 1).Select);

    struct Tab {
        const char* Button;
        std::size_t Pages;
        bool Buttons;
        int FirstId;
    };
    // The skins come last on purpose of the check: 10009 is still worn on page 1, yet coming back
    // to the tab must land on page 0. That tells the first opening, which follows the worn skin,
    // from a tab change, which does not.
    for (const Tab& tab :
         {Tab{"HelmetTab", 3, true, 12000}, Tab{"BricksTab", 2, false, 20001}, Tab{"SkinTab", 3, false, 10001}}) {
        SCOPED_TRACE(tab.Button);
        ASSERT_TRUE(world.PressButton(tab.Button));
        world.Run(0.2);
        EXPECT_EQ(shop->CurrentPages().size(), tab.Pages);
        EXPECT_EQ(world.FindUI("ButtonGroup") != nullptr, tab.Buttons);
        EXPECT_EQ(shop->CurrentPage(), 0) << "a later tab change starts at the first page";
        ASSERT_NE(Item(0, 0), nullptr);
        EXPECT_EQ(Item(0, 0)->EntityId, tab.FirstId);
    }
}

TEST_F(ShopFormTest, TheLastSkinPageIsPaddedWithEmptySlotsThatTakeNoTouch) {
    OpenShop(ShopUser());
    ASSERT_TRUE(world.PressButton("NextPage"));
    world.Run(0.5);
    ASSERT_TRUE(world.PressButton("NextPage"));
    world.Run(0.5);
    ASSERT_EQ(shop->CurrentPage(), 2);
    // 16 skins: 6, 6 and 4.
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Look(2, slot).Shown, slot < 4);
        EXPECT_EQ(Item(2, slot) != nullptr, slot < 4);
    }
    platform::GameObject* empty = Slot(2, 5);
    glm::vec2 at{0.0f};
    // The padding slot still has a place on screen, so its centre can be found; it is the raycast
    // that passes it by. This is why the touch is tested with IsOnTopAt and not with PressSlot,
    // which would report a failure here.
    ASSERT_TRUE(platform::UIPointerPress::Centre(*empty, at));
    EXPECT_FALSE(platform::UIPointerPress::IsOnTopAt(world.Game().UI().Router(), *empty, at));
}

// Displayed level 11: a skin for level 11 still waits for its level, one for level 9 offers its video, and the
// progress counts the one video that unlocks it.
TEST_F(ShopFormTest, ASkinShowsItsLevelUntilPassedAndThenTheOneVideoItTakes) {
    OpenShop(ShopUser());
    struct Case {
        int Page, Slot, Id;
        bool Owned, Icon, Video;
        const char* Level;
        const char* Progress;
    };
    // The four rows cover an owned skin, a passed one and two unpassed ones. Row 10 is displayed
    // as level 11, so level 9 counts as passed while level 11, the one being played, does not: the
    // level must be behind the player, not merely reached.
    const Case cases[] = {
        {0, 0, 10001, true, true, false, "", ""},            // the default skin
        {0, 5, 10004, false, true, true, "", "0/1"},         // level 9, passed; the row's second cost is 2
        {1, 0, 10009, false, false, false, "Level 11", ""},  // level 11 is the level being played
        {1, 1, 10005, false, false, false, "Level 12", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Id);
        // Turns the page only when the case needs another one, so the first two cases are read on
        // the page the shop opened on.
        if (shop->CurrentPage() != c.Page) {
            shop->ShowPage(c.Page);
            world.Run(0.2);
        }
        ASSERT_NE(Item(c.Page, c.Slot), nullptr);
        EXPECT_EQ(Item(c.Page, c.Slot)->EntityId, c.Id);
        const SlotLook look = Look(c.Page, c.Slot);
        EXPECT_EQ(look.Icon, c.Icon);
        // Icon and mask exclude each other, while the bottom strip depends on ownership alone. A
        // passed but locked skin such as 10004 therefore shows its icon and the strip together.
        EXPECT_EQ(look.Mask, !c.Icon);
        EXPECT_EQ(look.Bottom, !c.Owned);
        EXPECT_EQ(look.Video, c.Video);
        EXPECT_EQ(look.Level, c.Level);
        EXPECT_EQ(look.Progress, c.Progress);
    }
}

TEST_F(ShopFormTest, APassedSkinIsUnlockedByOneVideoAndWornAtOnce) {
    OpenShop(ShopUser());
    // Not yet passed: the notice, and nothing changes.
    shop->ShowPage(1);
    world.Run(0.2);
    // The first touch goes to 10009, whose level is not passed, so it must end in a notice and
    // leave the default skin 10001 on.
    ASSERT_TRUE(PressSlot(1, 0));
    EXPECT_EQ(Attentions(), std::vector<std::string>{"Available after level 11"});
    EXPECT_EQ(GameEntry::User->GetPlayerUseSkinId(), 10001);

    shop->ShowPage(0);
    world.Run(0.2);
    ASSERT_EQ(Item(0, 5)->EntityId, 10004);
    ASSERT_TRUE(PressSlot(0, 5));
    ASSERT_TRUE(WaitForVideo([&] { return GameEntry::User->GetPlayerUseSkinId() == 10004; }, "the skin is worn"));
    // The record changes first; the model and the slots get a moment to follow before they are
    // read.
    world.Run(0.3);
    const std::optional<UserSetting> saved = world.SavedUser();
    ASSERT_TRUE(saved.has_value());
    ASSERT_NE(Entry(saved->PlayerSkinInfo, 10004), nullptr);
    EXPECT_EQ(Entry(saved->PlayerSkinInfo, 10004)->UnlockStatue, UnlockStatue::Unlock);
    EXPECT_EQ(saved->SkinID, 10004);
    EXPECT_EQ(ModelSkin(), 10004);
    const SlotLook look = Look(0, 5);
    EXPECT_TRUE(look.Icon);
    EXPECT_FALSE(look.Bottom);
    EXPECT_TRUE(look.Select);
    EXPECT_FALSE(Look(0, 0).Select);
}

TEST_F(ShopFormTest, WithoutAVideoAPassedSkinStaysLockedAndTheToastShows) {
    OpenShop(ShopUser());
    // Runs after the shop is open, so the slot still offers its video and the shortage shows up on
    // the tap.
    ResultScreens::UseUpVideos(world);
    ASSERT_TRUE(PressSlot(0, 5));
    const DesktopToastModel& toasts = world.Game().Services().NativeDevice()->Toasts();
    ASSERT_TRUE(toasts.Current().has_value());
    EXPECT_EQ(toasts.Current()->Text, "No video available right now, please try again later");
    // Leaves time for a reward that might arrive late, so that the checks below prove nothing was
    // granted rather than not granted yet.
    world.Run(2.0);
    const ItemSetting* entry = Entry(GameEntry::User->Data().PlayerSkinInfo, 10004);
    // A skin has an entry in the record while it is still locked, so the status has to be checked;
    // bricks without a watched video have no entry at all.
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->UnlockStatue, UnlockStatue::Unlock);
    EXPECT_EQ(GameEntry::User->GetPlayerUseSkinId(), 10001);
}

TEST_F(ShopFormTest, TheRandomHelmetDrawsForTwoAndAHalfSecondsAndItsPriceGrows) {
    OpenShop(ShopUser(1000));
    ASSERT_TRUE(world.PressButton("HelmetTab"));
    world.Run(0.2);
    EXPECT_EQ(TextOf("PriceLabel"), "300");
    // The bare head is owned; the five helmets beside it on the first page are the candidates.
    ASSERT_TRUE(world.PressButton("UnlockButton"));
    EXPECT_TRUE(shop->Drawing());
    EXPECT_NE(world.FindUI("Cover"), nullptr);
    // The price is taken when the draw starts, not when it ends: 1000 less 300 leaves 700, and the
    // label already shows 450 for the next one.
    EXPECT_EQ(GameEntry::User->GoldCount(), 700);
    EXPECT_EQ(TextOf("PriceLabel"), "450");
    // The cover takes every touch while the draw runs.
    platform::GameObject* close = world.FindUI("CloseBtn");
    glm::vec2 at{0.0f};
    ASSERT_TRUE(platform::UIPointerPress::Centre(*close, at));
    EXPECT_FALSE(platform::UIPointerPress::IsOnTopAt(world.Game().UI().Router(), *close, at));
    // Twelve steps of 0.2 s make 2.4 s, so the draw must still run after 2.2 s and be over within
    // the further 0.5 s.
    world.Run(2.2);
    EXPECT_TRUE(shop->Drawing()) << "twelve steps of 0.2 s";
    ASSERT_TRUE(world.RunUntil([&] { return !shop->Drawing(); }, "the draw ends", 0.5));
    EXPECT_EQ(world.FindUI("Cover"), nullptr);

    const std::vector<ItemSetting>& helmets = GameEntry::User->Data().HelmetList;
    // The starting record holds one helmet entry and the draw appends another, which is why the
    // prize is read from the back of the list.
    ASSERT_EQ(helmets.size(), 2u);
    const int won = helmets.back().Id;
    EXPECT_GE(won, 12001);
    EXPECT_LE(won, 12005);
    EXPECT_EQ(GameEntry::User->GetPlayeCaprUseSkinId(), won);
    world.Run(0.2);
    ASSERT_NE(shop->Model()->Data, nullptr);
    EXPECT_EQ(shop->Model()->Data->HelmetId, won);
    // The bare head 12000 sits in slot 0, so a helmet's slot is its distance from that id: 12003
    // lies in slot 3.
    const int slot = won - 12000;
    EXPECT_TRUE(Look(0, slot).Icon);
    EXPECT_TRUE(Look(0, slot).Select);
    EXPECT_FALSE(Look(0, 0).Select);

    // The second costs the second step's price; with 700 gold, the third (600) is still affordable, the fourth not.
    ASSERT_TRUE(world.PressButton("UnlockButton"));
    ASSERT_TRUE(world.RunUntil([&] { return !shop->Drawing(); }, "the second draw ends", 3.0));
    // 700 less 450 leaves 250. The next draw costs 600, more than is left, so GoldNotEnoughButton
    // takes the place of UnlockButton.
    EXPECT_EQ(GameEntry::User->GoldCount(), 250);
    EXPECT_EQ(TextOf("PriceLabel"), "600");
    EXPECT_EQ(GameEntry::User->Data().ShopRandomHelmetCount, 2);
    EXPECT_NE(world.FindUI("GoldNotEnoughButton"), nullptr);
    EXPECT_EQ(world.FindUI("UnlockButton"), nullptr);
    const std::optional<UserSetting> saved = world.SavedUser();
    ASSERT_TRUE(saved.has_value());
    // The starting entry and two prizes: the second draw added a new helmet and did not repeat the
    // first.
    EXPECT_EQ(saved->HelmetList.size(), 3u);
    EXPECT_EQ(saved->ShopRandomHelmetCount, 2);
}

TEST_F(ShopFormTest, ASingleLockedHelmetOnThePageIsGrantedWithoutADraw) {
    UserSetting user = ShopUser(5000);
    // The price follows the number of random purchases in the record, not the number of helmets
    // owned. With a count of 3 the next one is the fourth, and owning 12001 to 12004 leaves 12005
    // as the one candidate on the page.
    user.ShopRandomHelmetCount = 3;
    for (int id = 12001; id <= 12004; ++id) {
        Own(user.HelmetList, id);
    }
    OpenShop(user);
    ASSERT_TRUE(world.PressButton("HelmetTab"));
    world.Run(0.2);
    EXPECT_EQ(TextOf("PriceLabel"), "750") << "the fourth purchase costs row 4";
    ASSERT_TRUE(world.PressButton("UnlockButton"));
    EXPECT_FALSE(shop->Drawing());
    EXPECT_EQ(world.FindUI("Cover"), nullptr);
    // Checked straight after the press, without a wait, since with a single candidate the helmet
    // is granted and put on at once. The gold drops from 5000 to 4250, the 750 of the label.
    EXPECT_EQ(GameEntry::User->GetPlayeCaprUseSkinId(), 12005);
    EXPECT_EQ(GameEntry::User->GoldCount(), 4250);

    // Every helmet of this page is owned now: the notice points to the next page, and no gold is taken.
    ASSERT_TRUE(world.PressButton("UnlockButton"));
    EXPECT_EQ(Attentions(), std::vector<std::string>{"Every helmet on this page is yours, try the next page"});
    EXPECT_EQ(GameEntry::User->GoldCount(), 4250);
}

TEST_F(ShopFormTest, WithTooLittleGoldTheHelmetButtonOnlyExplains) {
    // One coin below the first price of 300, so this pins the edge at which the buttons change.
    OpenShop(ShopUser(299));
    ASSERT_TRUE(world.PressButton("HelmetTab"));
    world.Run(0.2);
    EXPECT_EQ(world.FindUI("UnlockButton"), nullptr);
    ASSERT_TRUE(world.PressButton("GoldNotEnoughButton"));
    EXPECT_EQ(Attentions(), std::vector<std::string>{"Not enough gold"});
    EXPECT_EQ(GameEntry::User->GoldCount(), 299);
    EXPECT_EQ(GameEntry::User->Data().HelmetList.size(), 1u);
    // A locked helmet cannot be bought by a tap either.
    ASSERT_TRUE(PressSlot(0, 1));
    // The earlier notice may still be on screen, so the last one in the list is the one this tap
    // raised.
    EXPECT_EQ(Attentions().back(), "Press the random button to unlock a helmet");
}

TEST_F(ShopFormTest, TheGoldVideoFliesInAHundredGoldAndTheButtonsFollow) {
    OpenShop(ShopUser(250));
    ASSERT_TRUE(world.PressButton("HelmetTab"));
    world.Run(0.2);
    ASSERT_NE(world.FindUI("GoldNotEnoughButton"), nullptr);
    ASSERT_TRUE(world.PressButton("VideoButton"));
    // 250 and the reward of 100 make 350, enough for the first price of 300. The buttons are
    // awaited separately because they may change later than the record.
    ASSERT_TRUE(WaitForVideo([&] { return GameEntry::User->GoldCount() == 350; }, "the gold arrives"));
    ASSERT_TRUE(world.RunUntil([&] { return world.FindUI("UnlockButton") != nullptr; }, "the buttons follow", 2.0));
    EXPECT_EQ(world.FindUI("GoldNotEnoughButton"), nullptr);
}

TEST_F(ShopFormTest, BricksCountTheirVideosAndAreWornOnTheStandOnceOwned) {
    OpenShop(ShopUser());
    ASSERT_TRUE(world.PressButton("BricksTab"));
    world.Run(0.2);
    // 20005 takes three videos.
    ASSERT_EQ(Item(0, 4)->EntityId, 20005);
    for (int watched = 0; watched < 3; ++watched) {
        SCOPED_TRACE(watched);
        // Read before the tap, so the label runs through 0/3, 1/3 and 2/3. The video mark must be
        // there each time, as a part-paid item still asks for the next video.
        const SlotLook look = Look(0, 4);
        EXPECT_TRUE(look.Icon);
        EXPECT_TRUE(look.Video);
        EXPECT_EQ(look.Progress, std::to_string(watched) + "/3");
        ASSERT_TRUE(PressSlot(0, 4));
        ASSERT_TRUE(WaitForVideo(
            [&] {
                // Looked up anew on each poll: before the first video there may be no entry, and
                // adding one can move the list's storage.
                const ItemSetting* entry = Entry(GameEntry::User->Data().BricksList, 20005);
                return entry != nullptr && entry->UnlockProgress == watched + 1;
            },
            "the video counts"));
        world.Run(0.1);
    }
    const std::optional<UserSetting> saved = world.SavedUser();
    ASSERT_TRUE(saved.has_value());
    ASSERT_NE(Entry(saved->BricksList, 20005), nullptr);
    EXPECT_EQ(Entry(saved->BricksList, 20005)->UnlockStatue, UnlockStatue::Unlock);
    // The third video both unlocks the bricks and puts them on; no further tap is needed.
    EXPECT_EQ(saved->FoodsSkinID, 20005);
    const SlotLook owned = Look(0, 4);
    EXPECT_FALSE(owned.Bottom);
    EXPECT_TRUE(owned.Select);
    EXPECT_EQ(shop->Background()->CurrentSkinId, 20005);
    // The stand's skin id changes before its bricks are read one by one, so they get time to
    // appear in the new skin.
    world.Run(0.5);
    const std::vector<ShopBricksEntity*> bricks = world.Shown<ShopBricksEntity>();
    ASSERT_EQ(bricks.size(), static_cast<std::size_t>(ShopBackgroundEntity::SlotCount));
    for (ShopBricksEntity* brick : bricks) {
        EXPECT_EQ(brick->GetEntityData()->TypeId(), 20005);
    }
}

TEST_F(ShopFormTest, WithoutAVideoBricksAreOnlyPreviewedOnTheStand) {
    OpenShop(ShopUser());
    ASSERT_TRUE(world.PressButton("BricksTab"));
    world.Run(0.2);
    ResultScreens::UseUpVideos(world);
    ASSERT_TRUE(PressSlot(0, 2));
    // The stand shows 20003 although it is not owned. The record must not follow: no entry
    // appears, 20002 stays worn and the count stays at 0/2.
    EXPECT_EQ(shop->Background()->CurrentSkinId, 20003);
    world.Run(1.0);
    EXPECT_EQ(Entry(GameEntry::User->Data().BricksList, 20003), nullptr);
    EXPECT_EQ(GameEntry::User->Data().FoodsSkinID, 20002);
    EXPECT_EQ(Look(0, 2).Progress, "0/2");
}

// The player leaves while the last video plays: it still counts and the bricks are owned and worn, while the closed
// shop shows nothing of it.
TEST_F(ShopFormTest, AVideoThatEndsAfterTheShopClosedCountsButShowsNothing) {
    UserSetting user = ShopUser();
    // 20003 takes two videos and this entry has one counted, so a single further video completes
    // it.
    user.BricksList.push_back({20003, UnlockType::VideoUnlock, UnlockStatue::Lock, 2, 1});
    OpenShop(user);
    ASSERT_TRUE(world.PressButton("BricksTab"));
    world.Run(0.2);
    ASSERT_EQ(Item(0, 2)->EntityId, 20003);
    ASSERT_TRUE(PressSlot(0, 2));
    ASSERT_NE(world.FindUI("CloseBtn"), nullptr);
    // Closes through the form's own handler right after the tap that asked for the video. From
    // here on shop is out of use, and the test reads the record and the world instead.
    shop->OnCloseClick();
    world.Frame();
    ASSERT_EQ(Form(), nullptr);
    ASSERT_TRUE(WaitForVideo(
        [&] {
            const ItemSetting* entry = Entry(GameEntry::User->Data().BricksList, 20003);
            return entry != nullptr && entry->UnlockProgress == 2;
        },
        "the video counts"));
    world.Run(0.5);
    // The reward puts the bricks on in the record, and these checks make sure that doing so does
    // not bring back a stand or bricks without a shop.
    EXPECT_TRUE(world.Shown<ShopBackgroundEntity>().empty());
    EXPECT_TRUE(world.Shown<ShopBricksEntity>().empty());
    const std::optional<UserSetting> saved = world.SavedUser();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(Entry(saved->BricksList, 20003)->UnlockStatue, UnlockStatue::Unlock);
    EXPECT_EQ(saved->FoodsSkinID, 20003);
}

TEST_F(ShopFormTest, WhatIsWornByATapIsSavedAndSurvivesARestart) {
    UserSetting user = ShopUser();
    Own(user.PlayerSkinInfo, 10002);
    Own(user.HelmetList, 12003);
    OpenShop(user);
    ASSERT_EQ(Item(0, 1)->EntityId, 10002);
    ASSERT_TRUE(PressSlot(0, 1));
    world.Run(0.5);
    EXPECT_EQ(ModelSkin(), 10002);
    ASSERT_TRUE(world.PressButton("HelmetTab"));
    world.Run(0.2);
    ASSERT_TRUE(PressSlot(0, 3));
    world.Run(0.3);
    EXPECT_EQ(shop->Model()->Data->HelmetId, 12003);
    ASSERT_TRUE(world.PressButton("BricksTab"));
    world.Run(0.2);
    ASSERT_TRUE(PressSlot(0, 0));  // 20001, every player's
    world.Run(0.2);
    EXPECT_TRUE(Look(0, 0).Select);
    // Slot 1 holds 20002, the bricks worn at the start, so its mark must move away when 20001 is
    // tapped.
    EXPECT_FALSE(Look(0, 1).Select);

    std::optional<UserSetting> saved = world.SavedUser();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->SkinID, 10002);
    EXPECT_EQ(saved->CapSkinID, 12003);
    EXPECT_EQ(saved->FoodsSkinID, 20001);

    // A new run from what was saved opens the shop on what is worn.
    world.Reset();
    OpenShop(*saved);
    EXPECT_EQ(ModelSkin(), 10002);
    EXPECT_EQ(shop->Model()->Data->HelmetId, 12003);
    EXPECT_TRUE(Look(0, 1).Select);
    EXPECT_EQ(shop->Background()->CurrentSkinId, 20001);

    // The bare head is worn as no helmet at all.
    ASSERT_TRUE(world.PressButton("HelmetTab"));
    world.Run(0.2);
    ASSERT_TRUE(PressSlot(0, 0));
    world.Run(0.2);
    saved = world.SavedUser();
    ASSERT_TRUE(saved.has_value());
    // The bare head is item 12000 in the shop, but the record and the model both carry it as 0.
    EXPECT_EQ(saved->CapSkinID, 0);
    EXPECT_TRUE(Look(0, 0).Select);
    EXPECT_EQ(shop->Model()->Data->HelmetId, 0);
}

TEST_F(ShopFormTest, WithEverythingOwnedEverySlotIsOpenAndTheHelmetButtonDoesNothing) {
    UserSetting user = ShopUser(5000);
    for (int id = 10001; id <= 10016; ++id) {
        Own(user.PlayerSkinInfo, id);
    }
    for (int id = 12001; id <= 12015; ++id) {
        Own(user.HelmetList, id);
    }
    for (int id = 20001; id <= 20010; ++id) {
        Own(user.BricksList, id);
    }
    OpenShop(user);
    // Ownership is checked over all three kinds, so the ids above must cover every item: 16 skins,
    // 15 helmets beside the bare head and 10 bricks.
    const char* tabs[kTabs] = {"SkinTab", "HelmetTab", "BricksTab"};
    for (const char* tab : tabs) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(world.PressButton(tab));
        world.Run(0.2);
        for (int page = 0; page < static_cast<int>(shop->CurrentPages().size()); ++page) {
            shop->ShowPage(page);
            world.Run(0.2);
            // Stops at the first padding slot, which has no item and no look to check; the bound
            // of 6 comes first so that Item is not asked past the section.
            for (int slot = 0; slot < 6 && Item(page, slot) != nullptr; ++slot) {
                const SlotLook look = Look(page, slot);
                EXPECT_TRUE(look.Icon && !look.Mask && !look.Bottom) << "page " << page << " slot " << slot;
            }
        }
    }
    ASSERT_TRUE(world.PressButton("HelmetTab"));
    world.Run(0.2);
    ASSERT_TRUE(world.PressButton("UnlockButton"));
    EXPECT_FALSE(shop->Drawing());
    // With helmets left on other pages the same press gives a notice pointing there. Here no page
    // has any left, so neither a notice nor a charge may follow.
    EXPECT_TRUE(Attentions().empty());
    EXPECT_EQ(GameEntry::User->GoldCount(), 5000);
}

TEST_F(ShopFormTest, ClosingPutsAwayTheModelAndStandAndTheHomeTakesItsViewBack) {
    OpenShop(ShopUser());
    EXPECT_EQ(world.FindUI("MapBattleButton"), nullptr) << "the shop covers the home";
    ASSERT_TRUE(world.PressButton("CloseBtn"));
    world.Run(0.5);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_TRUE(world.Shown<UIPlayerEntity>().empty());
    EXPECT_TRUE(world.Shown<ShopBackgroundEntity>().empty());
    EXPECT_TRUE(world.Shown<ShopBricksEntity>().empty());
    ASSERT_TRUE(world.RunUntil([&] { return world.FindUI("MapBattleButton") != nullptr; }, "the home's map"));

    // A second opening builds everything again from the record.
    PressShopButton();
    // Exactly one of each: nothing from the first visit is left beside the new model and stand.
    EXPECT_EQ(world.Shown<UIPlayerEntity>().size(), 1u);
    EXPECT_EQ(world.Shown<ShopBackgroundEntity>().size(), 1u);
    ASSERT_TRUE(world.PressButton("CloseBtn"));
    world.Run(0.3);
    // Starting a battle from the home after two visits shows that the closed shop leaves nothing
    // behind that blocks it.
    world.PressBattle();
    EXPECT_TRUE(world.WaitForState(GameState::Start));
}

}  // namespace
}  // namespace arena::testing
