/*
 * Checks the delivery rules of platform::EventPool with two small event types. Fire queues an
 * event until Update, while FireNow delivers it inside the call. Both take the event as a
 * unique_ptr, and handlers get it by reference together with the sender pointer. Handlers write
 * into captured locals, which the tests then compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/event/EventPool.h"

namespace {

class PingEvent : public platform::GameEvent<PingEvent> {
public:
    int Value = 0;
    // Wipes the payload, so a Clear that ran between two handlers would show up as a recorded 0.
    void Clear() override { Value = 0; }
};

class PongEvent : public platform::GameEvent<PongEvent> {
public:
    void Clear() override {}
};

std::unique_ptr<PingEvent> Ping(int value) {
    auto e = std::make_unique<PingEvent>();
    e->Value = value;
    return e;
}

}  // namespace

TEST(EventPool, IdsAreStablePerTypeAndDistinct) {
    EXPECT_EQ(PingEvent::EventId(), PingEvent().Id());
    EXPECT_NE(PingEvent::EventId(), PongEvent::EventId());
    EXPECT_EQ(platform::StableEventId("abc"), platform::StableEventId("abc"));
}

TEST(EventPool, FireWaitsForUpdateFireNowDoesNot) {
    platform::EventPool pool;
    std::vector<int> seen;
    pool.Subscribe<PingEvent>([&](const void*, PingEvent& e) { seen.push_back(e.Value); });
    pool.Fire(nullptr, Ping(1));
    EXPECT_TRUE(seen.empty());
    pool.FireNow(nullptr, Ping(2));
    EXPECT_EQ(seen, std::vector<int>{2});
    pool.Update();
    // The queued 1 comes last although it was fired first: FireNow does not flush the queue.
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
}

TEST(EventPool, EventsFiredWhileDeliveringWaitForTheNextUpdate) {
    platform::EventPool pool;
    int count = 0;
    pool.Subscribe<PingEvent>([&](const void*, PingEvent& e) {
        ++count;
        // Each Update delivers one link of the chain 1, 2, 3; the handler fires nothing at 3, so
        // the fourth Update adds nothing.
        if (e.Value < 3) {
            pool.Fire(nullptr, Ping(e.Value + 1));
        }
    });
    pool.Fire(nullptr, Ping(1));
    pool.Update();
    EXPECT_EQ(count, 1);
    pool.Update();
    pool.Update();
    EXPECT_EQ(count, 3);
    pool.Update();
    EXPECT_EQ(count, 3);
}

TEST(EventPool, ClearRunsAfterTheLastHandler) {
    platform::EventPool pool;
    std::vector<int> seen;
    auto e = std::make_unique<PingEvent>();
    PingEvent* raw = e.get();
    raw->Value = 7;
    pool.Subscribe<PingEvent>([&](const void*, PingEvent& ev) { seen.push_back(ev.Value); });
    pool.Subscribe<PingEvent>([&](const void*, PingEvent& ev) { seen.push_back(ev.Value); });
    pool.FireNow(nullptr, std::move(e));
    EXPECT_EQ(seen, (std::vector<int>{7, 7}));
}

TEST(EventPool, UnsubscribeDuringDeliverySkipsTheRemovedHandler) {
    platform::EventPool pool;
    int owner = 0;
    int second = 0;
    // Declared before the first handler, which captures it by reference and reads the id assigned
    // afterwards.
    platform::EventPool::SubscriptionId b = 0;
    pool.Subscribe<PingEvent>([&](const void*, PingEvent&) { pool.Unsubscribe(PingEvent::EventId(), b); });
    b = pool.Subscribe<PingEvent>([&](const void*, PingEvent&) { ++second; }, &owner);
    pool.FireNow(nullptr, Ping(1));
    EXPECT_EQ(second, 0);
    EXPECT_EQ(pool.Count(PingEvent::EventId()), 1);
}

TEST(EventPool, UnsubscribeAllByOwnerAndSenderIsPassed) {
    platform::EventPool pool;
    int ownerA = 0, ownerB = 0, sender = 0;
    const void* gotSender = nullptr;
    pool.Subscribe<PingEvent>([&](const void* s, PingEvent&) { gotSender = s; }, &ownerA);
    pool.Subscribe<PongEvent>([&](const void*, PongEvent&) {}, &ownerA);
    pool.Subscribe<PingEvent>([&](const void*, PingEvent&) {}, &ownerB);
    pool.FireNow(&sender, Ping(1));
    EXPECT_EQ(gotSender, &sender);
    // ownerA holds one Ping and one Pong subscription, so the call returns 2 across both types and
    // leaves ownerB's handler.
    EXPECT_EQ(pool.UnsubscribeAll(&ownerA), 2);
    EXPECT_EQ(pool.Count(PingEvent::EventId()), 1);
    EXPECT_EQ(pool.Count(PongEvent::EventId()), 0);
}
