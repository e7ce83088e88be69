/*
 * Drives a small door state machine and checks the order in which it calls its states. A
 * RecordingState appends its name and the callback to Door::Calls, so a whole run can be compared
 * as one list of strings. States come in through AddState, become current through ChangeState, and
 * then receive updates and fired events until the next change; Shutdown exits the current state
 * and destroys them all. The keyed data store and the warnings for duplicate and unknown keys are
 * covered too. Tests often clear Calls after the setup, so that only the step under test is
 * listed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/KivFSM.h"
#include "platform/base/Log.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

enum class DoorState { Closed = 0, Opening = 1, Open = 2, Locked = 3 };

// Supplies the names shown in the machine's warnings. It must stay in the namespace of DoorState:
// KivFSM.h is included earlier, so its template code can find this function only through
// argument-dependent lookup.
std::string_view ToString(DoorState state) {
    switch (state) {
        case DoorState::Closed:
            return "Closed";
        case DoorState::Opening:
            return "Opening";
        case DoorState::Open:
            return "Open";
        case DoorState::Locked:
            return "Locked";
    }
    // Reached only by a value outside the four enumerators.
    return "?";
}

// An enumeration without a name function: the warnings show its number.
enum class BareState { First = 7 };

// Owner type of the machine under test. The trace lives here because the callbacks are all handed
// the owner.
struct Door {
    std::vector<std::string> Calls;
};

using DoorFsm = KivSpace::Fsm::KivFSM<Door, DoorState>;
using DoorStateBase = KivSpace::Fsm::KivFSMState<Door, DoorState>;

class RecordingState : public DoorStateBase {
public:
    explicit RecordingState(std::string name) : m_Name(std::move(name)) {}

    void OnInit(Door* owner, DoorFsm* fsm) override {
        // The base call stores the owner and machine that CachedOwner and CachedFsm return, so an
        // override must not leave it out.
        DoorStateBase::OnInit(owner, fsm);
        owner->Calls.push_back(m_Name + ".Init");
    }
    void OnEnter(Door* owner, DoorFsm* fsm) override {
        owner->Calls.push_back(m_Name + ".Enter");
        if (EnterGoesTo) {
            // This change runs nested inside the callback. EnterDone is written after it returns,
            // which shows whether the inner change was finished by then.
            ChangeState(fsm, *EnterGoesTo);
            owner->Calls.push_back(m_Name + ".EnterDone");
        }
    }
    void OnUpdate(Door* owner, DoorFsm* /*fsm*/, float dt) override {
        // to_string prints six decimals and the first four characters are kept, so 0.25 goes from
        // "0.250000" to "0.25".
        owner->Calls.push_back(m_Name + ".Update " + std::to_string(dt).substr(0, 4));
    }
    void OnExit(Door* owner, DoorFsm* /*fsm*/, bool isShutdown) override {
        owner->Calls.push_back(m_Name + (isShutdown ? ".ExitShutdown" : ".Exit"));
    }
    void OnDestroy(Door* owner, DoorFsm* fsm) override {
        DoorStateBase::OnDestroy(owner, fsm);
        owner->Calls.push_back(m_Name + ".Destroy");
    }

    Door* CachedOwner() const { return _cachedOwner; }
    DoorFsm* CachedFsm() const { return _cachedFsm; }

    // Empty means stay in this state; a test sets it to make OnEnter move on at once.
    std::optional<DoorState> EnterGoesTo;

private:
    std::string m_Name;
};

class KivFSMTest : public ::testing::Test {
protected:
    // Hands ownership to the machine and returns a raw pointer for later comparisons. With a
    // duplicate key the machine keeps the earlier state, so the returned pointer must not be used
    // then.
    RecordingState* Add(DoorState key, std::string name) {
        auto state = std::make_unique<RecordingState>(std::move(name));
        RecordingState* raw = state.get();
        fsm.AddState(key, std::move(state));
        return raw;
    }

    Door door;
    // Members are built top down and destroyed in reverse, so the door exists before the machine
    // takes its address and outlives it.
    DoorFsm fsm{&door};
    LogCapture log;
};

TEST_F(KivFSMTest, AddStateRunsInitOnceAndCachesOwnerAndMachine) {
    RecordingState* closed = Add(DoorState::Closed, "Closed");
    EXPECT_EQ(door.Calls, (std::vector<std::string>{"Closed.Init"}));
    EXPECT_EQ(closed->CachedOwner(), &door);
    EXPECT_EQ(closed->CachedFsm(), &fsm);
    EXPECT_EQ(fsm.States().size(), 1u);
    EXPECT_EQ(fsm.CurrentState, nullptr);
    EXPECT_EQ(fsm.Owner, &door);
}

TEST_F(KivFSMTest, DuplicateKeyWarnsWithNameKeepsFirstAndSkipsInit) {
    RecordingState* first = Add(DoorState::Open, "First");
    // Drops First.Init, so an empty list afterwards proves that Second never got its OnInit.
    door.Calls.clear();
    Add(DoorState::Open, "Second");

    EXPECT_TRUE(door.Calls.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "State <color=#F8F868>Open</color> is already exist!!"));
    ASSERT_EQ(fsm.States().size(), 1u);
    EXPECT_EQ(fsm.States().at(DoorState::Open).get(), first);
}

TEST_F(KivFSMTest, FirstChangeEntersWithoutExitThenExitBeforeEnter) {
    RecordingState* closed = Add(DoorState::Closed, "Closed");
    RecordingState* open = Add(DoorState::Open, "Open");
    door.Calls.clear();

    fsm.LaunchWithState(DoorState::Closed);
    EXPECT_EQ(door.Calls, (std::vector<std::string>{"Closed.Enter"}));
    EXPECT_EQ(fsm.CurrentState, closed);
    // Stays null after the launch because no state was left.
    EXPECT_EQ(fsm.LastState, nullptr);
    EXPECT_EQ(fsm.CurrentStateKey(), DoorState::Closed);

    door.Calls.clear();
    fsm.ChangeState(DoorState::Open);
    EXPECT_EQ(door.Calls, (std::vector<std::string>{"Closed.Exit", "Open.Enter"}));
    EXPECT_EQ(fsm.CurrentState, open);
    EXPECT_EQ(fsm.LastState, closed);
    EXPECT_EQ(fsm.CurrentStateKey(), DoorState::Open);
}

TEST_F(KivFSMTest, ChangeToCurrentStateDoesNothing) {
    Add(DoorState::Closed, "Closed");
    fsm.ChangeState(DoorState::Closed);
    door.Calls.clear();

    fsm.ChangeState(DoorState::Closed);
    EXPECT_TRUE(door.Calls.empty());
    // Null shows that the repeated change did not touch LastState; otherwise it would now point at
    // Closed.
    EXPECT_EQ(fsm.LastState, nullptr);
}

TEST_F(KivFSMTest, UnknownKeyWarnsAndStays) {
    RecordingState* closed = Add(DoorState::Closed, "Closed");
    fsm.ChangeState(DoorState::Closed);
    door.Calls.clear();

    fsm.ChangeState(DoorState::Locked);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "State <color=#F8F868>Locked</color> Not Exist!!"));
    EXPECT_TRUE(door.Calls.empty());
    EXPECT_EQ(fsm.CurrentState, closed);
    // The key must not move to Locked when the lookup fails, or it would disagree with
    // CurrentState.
    EXPECT_EQ(fsm.CurrentStateKey(), DoorState::Closed);
}

TEST(KivFSMKeyName, EnumWithoutNameFunctionLogsItsNumber) {
    LogCapture log;
    struct Owner {};
    Owner owner;
    KivSpace::Fsm::KivFSM<Owner, BareState> fsm(&owner);
    fsm.ChangeState(BareState::First);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "State <color=#F8F868>7</color> Not Exist!!"));
}

TEST_F(KivFSMTest, ChangeInsideEnterCompletesBeforeOuterCallReturns) {
    RecordingState* opening = Add(DoorState::Opening, "Opening");
    RecordingState* open = Add(DoorState::Open, "Open");
    Add(DoorState::Closed, "Closed");
    opening->EnterGoesTo = DoorState::Open;
    fsm.ChangeState(DoorState::Closed);
    door.Calls.clear();

    fsm.ChangeState(DoorState::Opening);
    EXPECT_EQ(door.Calls, (std::vector<std::string>{"Closed.Exit", "Opening.Enter", "Opening.Exit", "Open.Enter",
                                                    "Opening.EnterDone"}));
    // Opening enters and asks for Open, so Opening exits and Open enters before Opening's OnEnter
    // resumes. The outer change must not write the current state after calling OnEnter, or it
    // would put Opening back over Open.
    EXPECT_EQ(fsm.CurrentState, open);
    EXPECT_EQ(fsm.LastState, opening);
    EXPECT_EQ(fsm.CurrentStateKey(), DoorState::Open);
}

TEST_F(KivFSMTest, UpdateReachesOnlyTheCurrentState) {
    Add(DoorState::Closed, "Closed");
    Add(DoorState::Open, "Open");
    fsm.Update(0.5f);  // no state yet
    fsm.ChangeState(DoorState::Open);
    door.Calls.clear();

    fsm.Update(0.25f);
    EXPECT_EQ(door.Calls, (std::vector<std::string>{"Open.Update 0.25"}));
}

TEST_F(KivFSMTest, ShutdownExitsCurrentOnlyThenDestroysAllAndClears) {
    Add(DoorState::Closed, "Closed");
    RecordingState* open = Add(DoorState::Open, "Open");
    fsm.ChangeState(DoorState::Closed);
    fsm.ChangeState(DoorState::Open);
    fsm.SetData("Target", 3);
    door.Calls.clear();

    fsm.Shutdown();
    ASSERT_EQ(door.Calls.size(), 3u);
    EXPECT_EQ(door.Calls[0], "Open.ExitShutdown");
    // The exit has to come first, but the order among the destroyed states is left open, so the
    // remaining entries are sorted before comparing.
    std::vector<std::string> destroyed(door.Calls.begin() + 1, door.Calls.end());
    std::sort(destroyed.begin(), destroyed.end());
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Closed.Destroy", "Open.Destroy"}));

    EXPECT_TRUE(fsm.States().empty());
    EXPECT_TRUE(fsm.GlobalStates().empty());
    EXPECT_EQ(fsm.GetData("Target"), nullptr);
    // The current state and key are kept.
    EXPECT_EQ(fsm.CurrentState, open);
    EXPECT_EQ(fsm.CurrentStateKey(), DoorState::Open);
}

TEST_F(KivFSMTest, ShutdownFromInsideAStateLeavesTheStateAlive) {
    class SelfStop : public DoorStateBase {
    public:
        void OnUpdate(Door* owner, DoorFsm* fsm, float) override {
            fsm->Shutdown();
            // Still a valid object: the machine keeps dropped states until it goes.
            owner->Calls.push_back(Tag);
        }
        // A data member, so reading it after Shutdown touches the state's own memory, which a
        // literal would not.
        std::string Tag = "after shutdown";
    };
    fsm.AddState(DoorState::Closed, std::make_unique<SelfStop>());
    fsm.ChangeState(DoorState::Closed);
    fsm.Update(0.1f);
    EXPECT_EQ(door.Calls, (std::vector<std::string>{"after shutdown"}));
}

TEST_F(KivFSMTest, DataStoreSetsReplacesAndTypesValues) {
    EXPECT_EQ(fsm.GetData("Ibuild"), nullptr);
    EXPECT_EQ(fsm.GetData<int>("Ibuild"), nullptr);

    fsm.SetData("BulletPower", 5);
    fsm.SetData("BulletPower", 9);
    ASSERT_NE(fsm.GetData<int>("BulletPower"), nullptr);
    EXPECT_EQ(*fsm.GetData<int>("BulletPower"), 9);
    // A value asked for with another type is not there for that caller.
    EXPECT_EQ(fsm.GetData<float>("BulletPower"), nullptr);
    EXPECT_TRUE(fsm.HasData("BulletPower"));

    Door other;
    fsm.SetData("Target", &other);
    // GetData returns a pointer to the stored value. The value here is itself a Door*, hence the
    // dereference before comparing it with the address.
    ASSERT_NE(fsm.GetData<Door*>("Target"), nullptr);
    EXPECT_EQ(*fsm.GetData<Door*>("Target"), &other);
}

// Puts two handlers on the same event, so tests can check their order and remove one of them by
// the id that SubscribeEvent returned.
class ListeningState : public DoorStateBase {
public:
    void OnInit(Door* owner, DoorFsm* fsm) override {
        DoorStateBase::OnInit(owner, fsm);
        // The owner pointer is captured by value, since a reference to the parameter would dangle
        // once OnInit returns. any_cast throws unless the payload is exactly an int, so event 1
        // has to be fired with one.
        First = SubscribeEvent(1, [owner](DoorFsm*, void*, const std::any& data) {
            owner->Calls.push_back("first " + std::to_string(std::any_cast<int>(data)));
        });
        Second = SubscribeEvent(1, [owner](DoorFsm* machine, void* sender, const std::any&) {
            owner->Calls.push_back(std::string("second ") + (machine == nullptr ? "no fsm" : "fsm") +
                                   (sender == owner ? " from door" : ""));
        });
    }
    HandlerId First = 0;
    HandlerId Second = 0;
};

TEST_F(KivFSMTest, EventsReachOnlyTheCurrentStateInSubscriptionOrder) {
    auto listening = std::make_unique<ListeningState>();
    ListeningState* listener = listening.get();
    fsm.FireEvent(&door, 1, 4);  // before any state: nothing
    fsm.AddState(DoorState::Open, std::move(listening));
    Add(DoorState::Closed, "Closed");
    door.Calls.clear();

    fsm.ChangeState(DoorState::Closed);
    door.Calls.clear();
    fsm.FireEvent(&door, 1, 4);
    // Open has handlers for event 1 but is not current, so nothing arrives.
    EXPECT_TRUE(door.Calls.empty());

    fsm.ChangeState(DoorState::Open);
    door.Calls.clear();
    fsm.FireEvent(&door, 1, 4);
    fsm.FireEvent(&door, 2, 4);  // nobody listens to 2
    EXPECT_EQ(door.Calls, (std::vector<std::string>{"first 4", "second fsm from door"}));

    EXPECT_TRUE(listener->UnsubscribeEvent(1, listener->First));
    // An id counts only together with its event: under 99 nothing is removed, and the next fire
    // still reaches the second handler.
    EXPECT_FALSE(listener->UnsubscribeEvent(99, listener->Second));
    door.Calls.clear();
    fsm.FireEvent(&door, 1, 4);
    EXPECT_EQ(door.Calls, (std::vector<std::string>{"second fsm from door"}));

    listener->UnsubscribeAllEvent();
    door.Calls.clear();
    fsm.FireEvent(&door, 1, 4);
    EXPECT_TRUE(door.Calls.empty());
}

TEST_F(KivFSMTest, DestroyDropsEventHandlers) {
    auto listening = std::make_unique<ListeningState>();
    ListeningState* listener = listening.get();
    fsm.AddState(DoorState::Open, std::move(listening));
    EXPECT_TRUE(listener->HasEventHandler(1));
    fsm.Shutdown();
    // Reading the listener after Shutdown relies on the machine holding dropped states until it is
    // destroyed itself.
    EXPECT_FALSE(listener->HasEventHandler(1));
}

// The pattern of the actors: a concrete machine registers its states in its constructor.
class GateFsm : public DoorFsm {
public:
    explicit GateFsm(Door* owner) : DoorFsm(owner) {
        // This form of AddState builds the state from the arguments after the key. OnInit already
        // runs here, inside the constructor, so a state must not rely on anything the machine sets
        // up later.
        AddState<RecordingState>(DoorState::Closed, "Closed");
        AddState<RecordingState>(DoorState::Open, "Open");
    }
};

TEST(KivFSMSubclass, ConstructorRegistersStatesAndUnregisteredOnesCannotBeEntered) {
    LogCapture log;
    Door door;
    GateFsm gate(&door);
    EXPECT_EQ(door.Calls, (std::vector<std::string>{"Closed.Init", "Open.Init"}));
    gate.ChangeState(DoorState::Closed);
    gate.ChangeState(DoorState::Locked);
    EXPECT_EQ(log.Count("State <color=#F8F868>Locked</color> Not Exist!!"), 1);
    EXPECT_EQ(gate.CurrentStateKey(), DoorState::Closed);
}

}  // namespace
