/*
 * Plays the reward flow after a won level, the reward presentation and the map box reward against
 * a running game in a TestWorld, pressing buttons as a player would. The shared fixture starts the
 * world, then listens to the UI manager and records the forms asked for, so the world must be
 * started before anything is observed. Tests advance frames through bounded waits until a form or
 * button appears or goes, then compare the user's data, and in places the saved copy, with values
 * read beforehand. Two derived fixtures add ways to open the presentation and the box form
 * directly. The coin easing is checked last, as a plain function without a world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameResultAction.h"
#include "core/game/Game.h"
#include "core/game/GameForms.h"
#include "data/DRMapRewardBox.h"
#include "data/DRSound.h"
#include "entity/CoinUIEntityData.h"
#include "entity/EntityTypeIds.h"
#include "entity/MapRewardEntityData.h"
#include "entry/GameEntry.h"
#include "platform/data/DataTableManager.h"
#include "platform/scene/GameObject.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIForm.h"
#include "platform/ui/UIManager.h"
#include "support/TestWorld.h"
#include "ui/frontend/CardNode.h"
#include "ui/frontend/CoinUIEntity.h"
#include "ui/frontend/GetRewardForm.h"
#include "ui/frontend/LevelRewardForm.h"
#include "ui/frontend/LevelRewardManager.h"
#include "ui/frontend/QueuedFormOpener.h"
#include "ui/frontend/RewardData.h"
#include "ui/frontend/RewardForm.h"
#include "ui/frontend/UIExtension.h"
#include "user/UserComponent.h"

namespace arena::testing {
namespace {

// Level row 11 is UI level 12, whose reward row reveals Reward3 (20005), then Reward1 (250), then Reward2 (12005).
constexpr int RewardLevel = 11;
// A reward id carries its kind, and for gold its amount: 250 lies below 10000, so it means 250
// coins. 12005 lies in the helmet range 10000 to 19999, and 20005 is among the bricks, which start
// at 20000.
constexpr int Reward1 = 250;
constexpr int Reward2 = 12005;
constexpr int Reward3 = 20005;

// An entry counts as owned only when it is unlocked; a listed id with another status gives false,
// as does an empty list.
bool Owns(const std::vector<ItemSetting>& items, int id) {
    return std::any_of(items.begin(), items.end(),
                       [id](const ItemSetting& i) { return i.Id == id && i.UnlockStatue == UnlockStatue::Unlock; });
}

// A won game on a fresh data folder, with what the result flow asked the UI for.
class Rewards : public ::testing::Test {
protected:
    // Tests start the world themselves through StartAt or StartHome, so that a failed start can be
    // asserted in the test body.
    void SetUp() override {}
    // The handlers capture this fixture, and Asked is destroyed before world because members go in
    // reverse order. Removing them here keeps them from writing to it while the world shuts down.
    void TearDown() override { Forget(); }

    // Watch needs the running game's UI manager, so it follows a successful start. Forms opened
    // during the start itself are therefore not in Asked.
    bool StartAt(int logicLevel) {
        if (!world.StartLevel(logicLevel)) {
            return false;
        }
        Watch();
        return true;
    }
    bool StartHome() {
        WorldSetup setup;
        setup.User = TestWorld::UserAtLevel(RewardLevel);
        if (!world.Start(setup)) {
            return false;
        }
        // Subscribed before the wait, so forms opened on the way to the loaded state are recorded
        // too.
        Watch();
        return world.WaitForState(GameState::Loaded);
    }

    // A form that fails to open still counts as asked for, so the tests check the flow's request
    // whether or not the form could be shown. The returned ids are kept because Remove needs them.
    void Watch() {
        platform::UIManager& ui = world.Game().UI();
        m_Opened = ui.OpenUIFormSuccess.Add([this](const platform::OpenUIFormSuccessArgs& e) {
            Asked.push_back(e.Form.UIFormAssetName());
            Note(e.Form.UIFormAssetName(), e.UserData, false);
        });
        m_Failed = ui.OpenUIFormFailure.Add([this](const platform::OpenUIFormFailureArgs& e) {
            Asked.push_back(e.UIFormAssetName);
            Note(e.UIFormAssetName, e.UserData, true);
        });
    }
    void Forget() {
        // A test whose start failed has no running game to take the handlers off.
        if (world.Started()) {
            world.Game().UI().OpenUIFormSuccess.Remove(m_Opened);
            world.Game().UI().OpenUIFormFailure.Remove(m_Failed);
        }
    }
    // Keeps the continuation handed to the success form, so that WinToLevelReward can carry on
    // even if that form could not open.
    void Note(const std::string& name, const std::any& userData, bool failed) {
        if (name != "SuccessForm") {
            return;
        }
        // The pointer form of any_cast gives null for an empty or differently typed payload
        // instead of throwing, and the continuation is then left empty.
        const auto* result = std::any_cast<GameResultAction>(&userData);
        m_SuccessNext = result != nullptr ? result->action : nullptr;
        m_SuccessFailed = failed;
    }
    // Looks through the whole record, which is not cleared during a test, so it tells whether a
    // form was ever asked for, not whether it is open now.
    bool WasAsked(const std::string& name) const { return std::find(Asked.begin(), Asked.end(), name) != Asked.end(); }

    // Wins the match and leaves the success form as a player would, which brings the level reward form.
    bool WinToLevelReward() {
        Game::Instance().FinishGame(GameFinish::Success);
        if (!world.RunUntil([this] { return WasAsked("SuccessForm"); }, "the success form is asked for")) {
            return false;
        }
        // With no success form on screen there is nothing to close, so its continuation is run by
        // hand. Otherwise closing the form has to lead on, and the wait below fails if it does
        // not.
        if (m_SuccessFailed) {
            if (m_SuccessNext) {
                m_SuccessNext();
            }
        } else {
            GameForms::CloseUIForm(UIFormId::SuccessForm);
        }
        return world.RunUntil([this] { return world.FindUI("Card1") != nullptr && LevelReward() != nullptr; },
                              "the level reward form shows its cards");
    }

    // Null while the form is closed, which the tests use as their sign that it has gone. Look it
    // up again after running frames rather than keeping the pointer.
    LevelRewardForm* LevelReward() {
        return dynamic_cast<LevelRewardForm*>(UIExtension::GetUIForm(world.Game().UI(), UIFormId::LevelRewardForm));
    }
    RewardForm* Showing() {
        return dynamic_cast<RewardForm*>(UIExtension::GetUIForm(world.Game().UI(), UIFormId::RewardForm));
    }
    // Returns a reference, so a missing card is reported by an exception, which GoogleTest turns
    // into a test failure. A card that has folded away is no longer found and throws as well.
    CardNode& Card(const char* name) {
        platform::GameObject* card = world.FindUI(name);
        if (card == nullptr || card->GetComponent<CardNode>() == nullptr) {
            throw std::runtime_error(std::string("no card ") + name);
        }
        return *card->GetComponent<CardNode>();
    }
    // A missing child and an inactive one both count as not shown, and so does an active child
    // under a hidden parent.
    bool Shows(const char* cardName, const char* child) {
        platform::Transform* part = Card(cardName).GetTransform().Find(child);
        return part != nullptr && part->GetGameObject().ActiveInHierarchy();
    }
    // The card must have a RewardImage child with an Image on it. An image without a sprite gives
    // an empty name.
    std::string Picture(const char* cardName) {
        platform::Transform* part = Card(cardName).GetTransform().Find("RewardImage");
        const auto* image = part->GetGameObject().GetComponent<platform::Image>();
        return image->GetSprite() != nullptr ? image->GetSprite()->Name : std::string();
    }

    // Satisfied by whichever presentation is up, so an earlier one must have gone before a new one
    // is awaited.
    bool WaitForNext() {
        return world.RunUntil([this] { return Showing() != nullptr && world.FindUI("NextBtn") != nullptr; },
                              "the reward presentation offers next");
    }
    bool WaitPresentationGone() {
        return world.RunUntil([this] { return Showing() == nullptr; }, "the reward presentation closes");
    }
    // Opens a card and takes its reward through the presentation.
    bool TakeCard(const char* name) {
        // The steps run in this order and stop at the first failure, since the next button exists
        // only once the presentation offers it. Returning after it has closed lets the following
        // card start from a clear screen.
        if (!world.PressButton(name) || !WaitForNext() || !world.PressButton("NextBtn")) {
            return false;
        }
        return WaitPresentationGone();
    }

    // A running total of the requests for the click sound's asset, matched by name. Tests compare
    // it with an earlier reading rather than with a fixed number.
    int ClickSounds() {
        const auto* row = GameEntry::DataTable->GetDataTable<DRSound>()->GetDataRow(CardNode::ClickSoundId);
        const auto& requests = GameEntry::Sound->Requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [row](const platform::SoundRequest& r) {
            return r.AssetName == row->AssetName();
        }));
    }

    TestWorld world;
    // Form names in the order asked for, with repeats kept, so a test can also count how often a
    // form was requested.
    std::vector<std::string> Asked;

private:
    std::uint64_t m_Opened = 0;
    std::uint64_t m_Failed = 0;
    // What follows the success form; empty until that form is asked for, or if its payload was of
    // another type.
    std::function<void()> m_SuccessNext;
    bool m_SuccessFailed = false;
};

TEST_F(Rewards, AWonLevelOffersThreeCardsTheFirstFreeTheOthersFaceUpInTheRowsOrder) {
    ASSERT_TRUE(StartAt(RewardLevel));
    ASSERT_TRUE(LevelRewardManager::Instance().HasLevelReward());
    ASSERT_TRUE(WinToLevelReward());
    EXPECT_EQ(LevelReward()->Cards().size(), 3u);
    // Before a card is opened all three look alike, so nothing gives away the rewards, and neither
    // videos nor skipping are offered yet.
    for (const char* name : {"Card1", "Card2", "Card3"}) {
        EXPECT_EQ(Picture(name), "Normal/LevelReward/UnLock") << name;
        EXPECT_FALSE(Shows(name, "VideoBtn")) << name;
    }
    EXPECT_EQ(world.FindUI("SkipBtn"), nullptr);

    // The middle card: whichever is opened first reveals Reward3 (Get1 = 3), without a video.
    ASSERT_TRUE(world.PressButton("Card2"));
    EXPECT_EQ(Card("Card2").RewardDataId(), Reward3);
    ASSERT_TRUE(WaitForNext());
    EXPECT_EQ(Showing()->Data.DataId, Reward3);

    // The ids are dealt in the order 20005, 250, 12005. Card2 was opened first and took 20005,
    // then the remaining cards are filled from the left: Card1 gets 250 and Card3 gets 12005.
    EXPECT_EQ(Card("Card1").RewardDataId(), Reward1);
    EXPECT_EQ(Card("Card3").RewardDataId(), Reward2);
    // Gold shares one picture and shows its amount as text, while an item's picture is looked up
    // by its id and has no count.
    EXPECT_EQ(Picture("Card1"), "Normal/LevelReward/GoldImage");
    EXPECT_TRUE(Shows("Card1", "GoldCount"));
    EXPECT_EQ(Card("Card1").GetTransform().Find("GoldCount")->GetGameObject().GetComponent<platform::Text>()->GetText(),
              "+250");
    EXPECT_EQ(Picture("Card3"), "Normal/Reward/12005");
    EXPECT_FALSE(Shows("Card3", "GoldCount"));
    for (const char* name : {"Card1", "Card3"}) {
        EXPECT_TRUE(Shows(name, "VideoBtn")) << name;
        // Face up is not the same as opened: the card shows what it holds but still has to be
        // taken.
        EXPECT_FALSE(Card(name).IsOpened()) << name;
    }
    EXPECT_NE(world.FindUI("SkipBtn"), nullptr);
}

TEST_F(Rewards, EveryCardGrantsItsRewardAndAfterTheThirdTheRankFormFollows) {
    ASSERT_TRUE(StartAt(RewardLevel));
    ASSERT_TRUE(WinToLevelReward());
    // Both values are read after the win, so the gold compared below leaves out whatever the win
    // itself paid, and the level's step up has to come after this point.
    const int uiLevel = GameEntry::User->GetUILevelId();
    const int gold = GameEntry::User->GoldCount();

    // Starting with the last card shows that the first reward depends on the order of opening, not
    // on the card's position.
    ASSERT_TRUE(TakeCard("Card3"));
    EXPECT_TRUE(Owns(GameEntry::User->Data().BricksList, Reward3));
    EXPECT_EQ(GameEntry::User->Data().FoodsSkinID, Reward3);
    // The card folds away after the presentation has closed, so its absence has to be awaited.
    ASSERT_TRUE(world.RunUntil([this] { return world.FindUI("Card3") == nullptr; }, "the opened card folds away"));

    // The paid cards: the video's close opens them.
    ASSERT_TRUE(TakeCard("Card1"));
    ASSERT_TRUE(world.RunUntil([gold] { return GameEntry::User->GoldCount() == gold + Reward1; }, "the gold is in"));
    // Card1 took the 250 gold as the second reward, which leaves 12005 for this card.
    ASSERT_TRUE(TakeCard("Card2"));
    EXPECT_EQ(GameEntry::User->Data().CapSkinID, Reward2);
    // The rank form must wait for the level reward form to close, not just for the third
    // presentation.
    EXPECT_FALSE(WasAsked("RankForm"));

    ASSERT_TRUE(world.RunUntil([this] { return LevelReward() == nullptr; }, "the form closes after the third card"));
    EXPECT_TRUE(WasAsked("RankForm"));
    EXPECT_EQ(GameEntry::User->GetUILevelId(), uiLevel + 1);
    EXPECT_EQ(GameEntry::User->GoldCount(), gold + Reward1);
    // Read back from the saved data, to prove that the grants were stored and not merely held in
    // memory.
    const std::optional<UserSetting> saved = world.SavedUser();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->CapSkinID, Reward2);
    EXPECT_EQ(saved->FoodsSkinID, Reward3);
}

TEST_F(Rewards, SkippingAfterTheFirstCardGoesToTheRankFormAndGrantsNothingElse) {
    ASSERT_TRUE(StartAt(RewardLevel));
    ASSERT_TRUE(WinToLevelReward());
    const int gold = GameEntry::User->GoldCount();
    // The two rewards left behind are 250 gold and a helmet, so the gold and the helmet list are
    // where a stray grant would show.
    const std::size_t helmets = GameEntry::User->Data().HelmetList.size();

    ASSERT_TRUE(TakeCard("Card1"));
    EXPECT_EQ(Card("Card1").RewardDataId(), Reward3);
    ASSERT_TRUE(world.PressButton("SkipBtn"));
    EXPECT_EQ(LevelReward(), nullptr) << "skip closes at once";
    EXPECT_TRUE(WasAsked("RankForm"));
    // Leaves time for a late grant or a second request for the rank form, which the checks below
    // would catch.
    world.Run(2.0);
    EXPECT_EQ(GameEntry::User->GoldCount(), gold);
    EXPECT_EQ(GameEntry::User->Data().HelmetList.size(), helmets);
    EXPECT_EQ(std::count(Asked.begin(), Asked.end(), "RankForm"), 1);
}

TEST_F(Rewards, ALevelWithoutARewardRowGoesStraightFromSuccessToRank) {
    ASSERT_TRUE(StartAt(RewardLevel + 1));
    EXPECT_FALSE(LevelRewardManager::Instance().HasLevelReward());
    // The argument is a UI level: 12 is the one played by level row 11, which has a reward row,
    // while the level now running is row 12.
    EXPECT_TRUE(LevelRewardManager::Instance().HasLevelReward(12));
    Game::Instance().FinishGame(GameFinish::Success);
    ASSERT_TRUE(world.RunUntil([this] { return WasAsked("SuccessForm"); }, "the success form is asked for"));
    world.Run(1.0);
    EXPECT_FALSE(WasAsked("LevelRewardForm"));
}

// The presentation on its own, as a card opens it.
class RewardShowing : public Rewards {
protected:
    // Goes through the queue, which holds a request back while an earlier presentation is up. Call
    // it with none showing, or the wait may be met by the old one.
    bool Show(int id, std::function<void()> onClose = nullptr) {
        RewardData data;
        data.DataId = id;
        data.OnClose = std::move(onClose);
        QueuedFormOpener::Instance().Open(UIFormId::RewardForm, data);
        return WaitForNext();
    }
};

TEST_F(RewardShowing, EachKindOfIdGrantsWhatItNames) {
    ASSERT_TRUE(StartHome());
    struct Case {
        int Id;
        RewardType Kind;
    };
    // Besides ordinary ids, the table pins both sides of each boundary: 9999 is still gold and
    // 10000 a helmet, 19999 still a helmet and 20000 bricks.
    const Case cases[] = {
        {150, RewardType::Gold},  {12003, RewardType::Helmet}, {20004, RewardType::Bricks}, {10000, RewardType::Helmet},
        {9999, RewardType::Gold}, {19999, RewardType::Helmet}, {20000, RewardType::Bricks},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelRewardManager::GetRewardTypeById(c.Id), c.Kind) << c.Id;
        // Read anew for each case because the gold adds up over the loop: the case of 9999 starts
        // with the 150 of the first already in.
        const int gold = GameEntry::User->GoldCount();
        ASSERT_TRUE(Show(c.Id)) << c.Id;
        EXPECT_EQ(Showing()->GetRewardType(), c.Kind) << c.Id;
        EXPECT_EQ(world.FindUI("CoinLabel") != nullptr, c.Kind == RewardType::Gold) << c.Id;
        ASSERT_TRUE(world.PressButton("NextBtn"));
        ASSERT_TRUE(WaitPresentationGone()) << c.Id;
        const UserSetting& user = GameEntry::User->Data();
        switch (c.Kind) {
            case RewardType::Gold:
                EXPECT_EQ(GameEntry::User->GoldCount(), gold + c.Id) << c.Id;
                break;
            case RewardType::Helmet:
                EXPECT_TRUE(Owns(user.HelmetList, c.Id)) << c.Id;
                EXPECT_EQ(user.CapSkinID, c.Id);
                EXPECT_EQ(GameEntry::User->GoldCount(), gold) << c.Id;
                break;
            // Bricks are the one kind left in the table.
            default:
                EXPECT_TRUE(Owns(user.BricksList, c.Id)) << c.Id;
                EXPECT_EQ(user.FoodsSkinID, c.Id);
                EXPECT_EQ(GameEntry::User->GoldCount(), gold) << c.Id;
                break;
        }
    }
}

TEST_F(RewardShowing, NextPressedTwiceGrantsOnceAndClicksTwice) {
    ASSERT_TRUE(StartHome());
    int closes = 0;
    ASSERT_TRUE(Show(12003, [&closes] { ++closes; }));
    // Both baselines are taken with the presentation already open, so the differences below come
    // from the two presses alone.
    const std::size_t helmets = GameEntry::User->Data().HelmetList.size();
    const int sounds = ClickSounds();
    ASSERT_TRUE(world.PressButton("NextBtn"));
    ASSERT_NE(Showing(), nullptr) << "still fading out";
    // The form is still there while it fades, so this press reaches a showing that has already
    // paid. It must click again but neither grant nor close a second time.
    ASSERT_TRUE(world.PressButton("NextBtn"));
    ASSERT_TRUE(WaitPresentationGone());
    EXPECT_EQ(GameEntry::User->Data().HelmetList.size(), helmets + 1);
    EXPECT_EQ(ClickSounds(), sounds + 2);
    EXPECT_EQ(closes, 1);
}

TEST_F(RewardShowing, NoRewardGrantsNothingAndCloses) {
    ASSERT_TRUE(StartHome());
    // A copy, not a reference, because a reference would follow later changes and compare equal to
    // itself.
    const UserSetting before = GameEntry::User->Data();
    int closes = 0;
    RewardData data;
    data.OnClose = [&closes] { ++closes; };
    // Show is not used here, as it waits for the next button, while this request has no reward id
    // set and must close without a press.
    QueuedFormOpener::Instance().Open(UIFormId::RewardForm, data);
    // Before the form appears there is also no presentation, so the wait could pass at once. The
    // count of closes proves that it really was shown and closed.
    world.Frame();
    ASSERT_TRUE(WaitPresentationGone());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(GameEntry::User->Data().GoldCount, before.GoldCount);
    EXPECT_EQ(GameEntry::User->Data().HelmetList, before.HelmetList);
    EXPECT_EQ(GameEntry::User->Data().BricksList, before.BricksList);
}

TEST_F(RewardShowing, GoldIsCreditedAsThirtyCoinsSetOffAndTheyLandOnTheGoldNode) {
    ASSERT_TRUE(StartHome());
    const int gold = GameEntry::User->GoldCount();
    ASSERT_TRUE(Show(150));
    ASSERT_TRUE(world.PressButton("NextBtn"));
    ASSERT_TRUE(world.RunUntil([this] { return world.Shown<CoinUIEntity>().size() == 30u; }, "30 coins fly"));
    EXPECT_EQ(GameEntry::User->GoldCount(), gold + 150) << "credited as the coins start";
    // The form's own landing node (the home under it has one too, for the tournament's coins).
    platform::Transform* goldNode = Showing()->GetGameObject().GetTransform().Find("GoldNode");
    ASSERT_NE(goldNode, nullptr);
    // Worked out with the same conversion the coins use, so their end positions can be compared
    // exactly.
    const glm::vec3 target = CoinUIEntity::UIWorldPosition(*goldNode);
    // One of the thirty coins carries the count and the others carry zero, so the amount is not
    // multiplied by the number of coins.
    int carrying = 0;
    for (CoinUIEntity* coin : world.Shown<CoinUIEntity>()) {
        const auto* data = coin->GetEntityData<CoinUIEntityData>();
        carrying += data->CoinCount != 0 ? 1 : 0;
        EXPECT_EQ(data->EndPosition, target);
        // The coins hang under the form's own transform, not under the home below it.
        EXPECT_EQ(coin->GetTransform().Parent(), &Showing()->GetGameObject().GetTransform());
    }
    EXPECT_EQ(carrying, 1);
    // Each coin's last place on its way in: the in-back curve covers the last stretch in the final frames, and
    // the coin hides as the step ends, so it is close to the counter, on the far side of its burst.
    struct Flight {
        glm::vec3 Burst{0.0f};
        glm::vec3 Last{0.0f};
    };
    // Each frame overwrites a coin's entry while it is in its second step, the flight to the
    // counter, so the last position before it hides is what remains.
    std::map<CoinUIEntity*, Flight> flights;
    // The limit of 120 frames keeps a coin that never lands from looping forever; the wait further
    // down then reports it.
    for (int frame = 0; frame < 120 && !world.Shown<CoinUIEntity>().empty(); ++frame) {
        for (CoinUIEntity* coin : world.Shown<CoinUIEntity>()) {
            if (coin->Step() == 2) {
                flights[coin] = {coin->Step1EndPosition(), coin->CurrentPosition()};
            }
        }
        world.Frame();
    }
    ASSERT_EQ(flights.size(), 30u);
    for (const auto& [coin, flight] : flights) {
        const float path = glm::length(target - flight.Burst);
        // The allowance grows with the flight: a coin whose burst ended 400 units from the counter
        // may be last seen less than 0.15 * 400 + 1 = 61 units away.
        EXPECT_LT(glm::length(flight.Last - target), 0.15f * path + 1.0f);
    }
    ASSERT_TRUE(world.RunUntil([this] { return world.Shown<CoinUIEntity>().empty(); }, "the coins are in"));
    EXPECT_NE(Showing(), nullptr) << "the form stays until 1.5 s after next";
    ASSERT_TRUE(WaitPresentationGone());
    EXPECT_EQ(GameEntry::User->GoldCount(), gold + 150);
}

TEST_F(RewardShowing, TheGoldFlightClosesItsOwnShowingOnlyNotTheNextReward) {
    ASSERT_TRUE(StartHome());
    int firstCloses = 0;
    ASSERT_TRUE(Show(200, [&firstCloses] { ++firstCloses; }));
    ASSERT_TRUE(world.PressButton("NextBtn"));
    // The next reward asks while the gold is in flight; it is shown once the gold's showing has gone.
    RewardData helmet;
    helmet.DataId = 12007;
    QueuedFormOpener::Instance().Open(UIFormId::RewardForm, helmet);
    // One second is less than the 1.5 seconds the form stays after next, so the gold must still be
    // showing and the helmet still waiting.
    world.Run(1.0);
    ASSERT_NE(Showing(), nullptr);
    EXPECT_EQ(Showing()->Data.DataId, 200) << "the gold stays up while its coins fly";
    ASSERT_TRUE(world.RunUntil([this] { return Showing() != nullptr && Showing()->Data.DataId == 12007; },
                               "the helmet follows"));
    EXPECT_EQ(firstCloses, 1);
    // Longer than those 1.5 seconds, so a delayed close left over from the gold would fire within
    // this time and take the helmet's showing with it.
    world.Run(2.0);
    ASSERT_NE(Showing(), nullptr) << "nothing left over closes the helmet's showing";
    EXPECT_EQ(Showing()->Data.DataId, 12007);
}

// The map box reward.
class BoxReward : public Rewards {
protected:
    // A stand-alone box entity's data, with the id of the box table row that decides what it pays.
    static std::shared_ptr<MapRewardEntityData> Box(int rowId) {
        auto box = std::make_shared<MapRewardEntityData>(EntityTypeIds::MapRewardBox);
        box->ShopItemId = rowId;
        return box;
    }
    GetRewardForm* Form() {
        return dynamic_cast<GetRewardForm*>(UIExtension::GetUIForm(world.Game().UI(), UIFormId::GetRewardForm));
    }
    // The id check tells a new box's form from the previous one, which can still be fading out
    // when the next is awaited.
    bool WaitForm(int rowId) {
        return world.RunUntil(
            [this, rowId] {
                // Transform's Find returns the coin label even when it is hidden, as for a box
                // without gold, whereas FindUI gives null for it.
                return Form() != nullptr && world.FindUI("GetRewardButton") != nullptr &&
                       Form()->GetGameObject().GetTransform().Find("CoinLabel") && OpenedFor() == rowId;
            },
            "the box reward shows");
    }
    // Stays 0 until TrackBoxes has been called and a box form has opened, so WaitForm depends on
    // that call having come first.
    int OpenedFor() { return m_Shown; }
    void TrackBoxes() {
        world.Game().UI().OpenUIFormSuccess.Add([this](const platform::OpenUIFormSuccessArgs& e) {
            // Recognises a box form by the type of its payload; other forms carry something else
            // and leave the id as it was.
            if (const auto* box = std::any_cast<std::shared_ptr<MapRewardEntityData>>(&e.UserData)) {
                m_Shown = (*box)->ShopItemId;
            }
        });
    }
    // Replaces the loaded box table, so call it once the game has started. A row begins with a tab
    // because the first column, headed by the # sign, is left empty. ASSERT_TRUE needs a function
    // returning void, and a failure leaves just this helper.
    void UseBoxTable(const std::string& rows) {
        platform::DataTableManager& tables = *GameEntry::DataTable;
        tables.DestroyDataTable<DRMapRewardBox>();
        ASSERT_TRUE(tables
                        .LoadDataTableFromText<DRMapRewardBox>("MapRewardBox",
                                                               "#\tId\tComment\tLevel\tCoin\tPreviewImagePath\n" + rows)
                        .Ok);
    }

private:
    int m_Shown = 0;
};

TEST_F(BoxReward, GoldIsGrantedOnceEvenWhenTheButtonIsPressedAgainDuringTheFade) {
    ASSERT_TRUE(StartHome());
    TrackBoxes();
    const int gold = GameEntry::User->GoldCount();
    GetRewardForm::Open(Box(2));
    ASSERT_TRUE(WaitForm(2));
    const auto* label = world.FindUI("CoinLabel")->GetComponent<platform::Text>();
    EXPECT_EQ(label->GetText(), "+140 gold");
    const float light = Form()->LightRotateZ();
    // The light turns by 2 per frame, so exactly one frame is run between the two readings.
    world.Frame();
    EXPECT_FLOAT_EQ(Form()->LightRotateZ(), light + 2.0f);

    ASSERT_TRUE(world.PressButton("GetRewardButton"));
    ASSERT_NE(Form(), nullptr) << "fading out";
    // The first press has paid and the form is fading; this one must add neither a second 140 gold
    // nor a second entry for box 2.
    ASSERT_TRUE(world.PressButton("GetRewardButton"));
    ASSERT_TRUE(world.RunUntil([this] { return Form() == nullptr; }, "the box reward closes"));
    EXPECT_EQ(GameEntry::User->GoldCount(), gold + 140);
    const std::vector<int>& opened = GameEntry::User->Data().MapRewards;
    EXPECT_EQ(std::count(opened.begin(), opened.end(), 2), 1);
    ASSERT_TRUE(world.SavedUser().has_value());
    EXPECT_EQ(world.SavedUser()->MapRewards, opened);
}

TEST_F(BoxReward, ABoxWithoutGoldGrantsTheItemItsIdNames) {
    ASSERT_TRUE(StartHome());
    TrackBoxes();
    // 10005 is a shop skin, 20006 bricks, 12004 a helmet, 777 nothing at all.
    UseBoxTable(
        "\t10005\tskin\t5\t0\tMapReward/Chest1\n\t20006\tbricks\t10\t0\tMapReward/Chest2\n"
        "\t12004\thelmet\t15\t0\tMapReward/Chest3\n\t777\tbroken\t20\t0\tMapReward/Chest1\n");
    const int gold = GameEntry::User->GoldCount();

    // 10005 also falls in the helmet range used for card rewards, yet from a box it has to arrive
    // as a player skin.
    GetRewardForm::Open(Box(10005));
    ASSERT_TRUE(WaitForm(10005));
    EXPECT_EQ(world.FindUI("CoinLabel"), nullptr) << "no gold, no amount";
    ASSERT_TRUE(world.PressButton("GetRewardButton"));
    EXPECT_EQ(GameEntry::User->Data().SkinID, 10005);
    const auto skin = std::find_if(GameEntry::User->PlayerSkinInfo().begin(), GameEntry::User->PlayerSkinInfo().end(),
                                   [](const ItemSetting& i) { return i.Id == 10005; });
    ASSERT_NE(skin, GameEntry::User->PlayerSkinInfo().end());
    EXPECT_EQ(*skin, (ItemSetting{10005, UnlockType::LevelUnlock, UnlockStatue::Unlock, 1, 1}));

    // Opened without waiting for the skin's form to go; WaitForm holds on until this box's own id
    // has been shown.
    GetRewardForm::Open(Box(20006));
    ASSERT_TRUE(WaitForm(20006));
    ASSERT_TRUE(world.PressButton("GetRewardButton"));
    EXPECT_TRUE(Owns(GameEntry::User->Data().BricksList, 20006));

    GetRewardForm::Open(Box(12004));
    ASSERT_TRUE(WaitForm(12004));
    ASSERT_TRUE(world.PressButton("GetRewardButton"));
    EXPECT_EQ(GameEntry::User->Data().CapSkinID, 12004);

    const UserSetting before = GameEntry::User->Data();
    // As a card reward 777 would be gold by its range. A box takes gold from its table row, here
    // 0, and the id names no item, so the error is logged and nothing is granted.
    GetRewardForm::Open(Box(777));
    ASSERT_TRUE(WaitForm(777));
    ASSERT_TRUE(world.PressButton("GetRewardButton"));
    EXPECT_TRUE(world.Log().ContainsText("reward data error."));
    const UserSetting& after = GameEntry::User->Data();
    // The value from before the first box, so none of the four may have paid any gold.
    EXPECT_EQ(after.GoldCount, gold);
    EXPECT_EQ(after.HelmetList, before.HelmetList);
    EXPECT_EQ(after.BricksList, before.BricksList);
    EXPECT_EQ(after.PlayerSkinInfo, before.PlayerSkinInfo);
    EXPECT_EQ(after.SkinID, before.SkinID);
    EXPECT_NE(std::find(after.MapRewards.begin(), after.MapRewards.end(), 777), after.MapRewards.end())
        << "recorded as opened all the same";
}

TEST_F(BoxReward, TwoBoxesOpenedCloseTogetherBothPayOut) {
    ASSERT_TRUE(StartHome());
    TrackBoxes();
    const int gold = GameEntry::User->GoldCount();
    GetRewardForm::Open(Box(1));
    world.Run(0.5);
    GetRewardForm::Open(Box(3));
    // The first request is no longer pending, so the one counted here is box 3, held back behind
    // it.
    EXPECT_EQ(QueuedFormOpener::Instance().PendingCount(UIFormId::GetRewardForm), 1u);
    ASSERT_TRUE(WaitForm(1));
    ASSERT_TRUE(world.PressButton("GetRewardButton"));
    ASSERT_TRUE(WaitForm(3));
    ASSERT_TRUE(world.PressButton("GetRewardButton"));
    ASSERT_TRUE(world.RunUntil([this] { return Form() == nullptr; }, "the second box reward closes"));
    // Rows 1 and 3 pay 100 and 180. A lost second request would leave the total at gold + 100.
    EXPECT_EQ(GameEntry::User->GoldCount(), gold + 100 + 180);
    EXPECT_EQ(GameEntry::User->Data().MapRewards, (std::vector<int>{1, 3}));
}

TEST(CoinFlight, EasesFromStartToEndAndLandsExactlyAtTheDuration) {
    const glm::vec3 start(10.0f, 20.0f, 0.0f);
    const glm::vec3 end(110.0f, -80.0f, 0.0f);
    struct Case {
        platform::Ease Ease;
        float Tick;
        float Progress;
    };
    // Halfway, InOutSine gives 0.5 and the point (60, -30, 0). InBack first pulls away from the
    // target: at half its time the progress is -0.0877, which puts the coin at about (1.23, 28.77,
    // 0), behind the start. A tick of 0.4 in a 0.3 flight must stay at the end.
    const Case cases[] = {
        {platform::Ease::InOutSine, 0.0f, 0.0f},    {platform::Ease::InOutSine, 0.15f, 0.5f},
        {platform::Ease::InOutSine, 0.3f, 1.0f},    {platform::Ease::InOutSine, 0.4f, 1.0f},
        {platform::Ease::InBack, 0.35f, -0.08770f}, {platform::Ease::InBack, 0.7f, 1.0f},
    };
    for (const Case& c : cases) {
        const float duration = c.Ease == platform::Ease::InOutSine ? 0.3f : 0.7f;
        const glm::vec3 at = CoinUIEntity::EaseBetween(start, end, c.Tick, duration, c.Ease);
        const glm::vec3 expected = start + (end - start) * c.Progress;
        EXPECT_NEAR(at.x, expected.x, 1e-3f) << c.Tick;
        EXPECT_NEAR(at.y, expected.y, 1e-3f) << c.Tick;
        // At or past the duration the result must equal the end exactly, not just within the
        // tolerance, so that rounding in the curve cannot leave a coin beside its target.
        if (c.Tick >= duration) {
            EXPECT_EQ(at, end);
        }
    }
}

}  // namespace
}  // namespace arena::testing
