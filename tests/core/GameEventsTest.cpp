/*
 * Checks the event classes that travel through the event pool: their ids differ, a payload filled
 * by Create reaches a subscriber unchanged, and Clear puts the fields back to their empty values.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/CameraScaleEvent.h"
#include "core/GameKillEvent.h"
#include "core/GameReviveEvent.h"
#include "core/LoadPlayerEvent.h"
#include "core/StartGameEvent.h"
#include "platform/event/EventPool.h"

namespace arena {
namespace {

TEST(GameEvents, EachTypeHasItsOwnId) {
    const std::set<int> ids = {StartGameEvent::EventId(), LoadPlayerEvent::EventId(), GameKillEvent::EventId(),
                               GameReviveEvent::EventId(), CameraScaleEvent::EventId()};
    // A set drops duplicates, so two types sharing an id would leave fewer than five entries.
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(LoadPlayerEvent().Id(), LoadPlayerEvent::EventId());
}

TEST(GameEvents, PayloadArrivesAndClearResetsIt) {
    platform::EventPool pool;
    int seen = 0;
    pool.Subscribe<LoadPlayerEvent>([&](const void*, LoadPlayerEvent& e) {
        EXPECT_EQ(e.Index, 2);
        EXPECT_EQ(e.Name, "Rex");
        EXPECT_EQ(e.CampType, CampType::Camp3);
        ++seen;
    });
    pool.FireNow(nullptr, LoadPlayerEvent::Create(2, "Rex", CampType::Camp3));
    // FireNow has to run the handler before it returns, since the count is read straight after.
    EXPECT_EQ(seen, 1);

    auto load = LoadPlayerEvent::Create(2, "Rex", CampType::Camp3);
    load->Clear();
    EXPECT_EQ(load->Index, 0);
    EXPECT_TRUE(load->Name.empty());
    EXPECT_EQ(load->CampType, CampType::Public);

    auto scale = CameraScaleEvent::Create(1.5f, 4, CampType::Camp1);
    EXPECT_FLOAT_EQ(scale->Scale, 1.5f);
    scale->Clear();
    EXPECT_FLOAT_EQ(scale->Scale, 0.0f);
    EXPECT_EQ(scale->Level, 0);
    EXPECT_EQ(scale->CampType, CampType::Public);

    auto revive = GameReviveEvent::Create(true);
    revive->Clear();
    EXPECT_FALSE(revive->Revive);

    int dummy = 0;
    // The address of an int only serves as a non-null pointer; it must not be dereferenced as a
    // PlayerEntity.
    auto kill = GameKillEvent::Create(nullptr, reinterpret_cast<PlayerEntity*>(&dummy));
    EXPECT_EQ(kill->KillerOwner, nullptr);
    kill->Clear();
    EXPECT_EQ(kill->SlainOwner, nullptr);
}

}  // namespace
}  // namespace arena
