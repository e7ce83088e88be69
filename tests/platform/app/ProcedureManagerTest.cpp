/*
 * Runs two small procedures through a ProcedureManager and compares the hooks they log with the
 * expected order. First changes to Second on its first update, and Second can be told to attempt a
 * change while it is still being entered. The manager owns the procedures, and destroying it shuts
 * down the running one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/ProcedureManager.h"
#include "platform/base/Log.h"

namespace {

// Global because the last hooks run while the manager is being destroyed, when the procedures can
// no longer be asked. The fixture clears it before each test.
std::vector<std::string> g_Log;

// First::OnUpdate names Second as a template argument, so its body is placed after both classes
// are complete.
class Second;

class First : public platform::ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }

protected:
    void OnInit() override { g_Log.push_back("First.Init"); }
    void OnEnter() override { g_Log.push_back("First.Enter"); }
    void OnUpdate(float, float) override;
    void OnLeave(bool shutdown) override { g_Log.push_back(shutdown ? "First.Leave(shutdown)" : "First.Leave"); }
    void OnDestroy() override { g_Log.push_back("First.Destroy"); }
};

class Second : public platform::ProcedureBase {
public:
    bool UseNativeDialog() const override { return false; }
    bool TryChangeOnEnter = false;

protected:
    void OnEnter() override {
        g_Log.push_back("Second.Enter");
        // Runs while the manager is in the middle of a change, and logs whether the nested request
        // was accepted.
        if (TryChangeOnEnter) {
            g_Log.push_back(ChangeState<First>() ? "nested change ran" : "nested change refused");
        }
    }
    void OnUpdate(float, float) override { g_Log.push_back("Second.Update"); }
    void OnLeave(bool shutdown) override { g_Log.push_back(shutdown ? "Second.Leave(shutdown)" : "Second.Leave"); }
};

void First::OnUpdate(float, float) {
    g_Log.push_back("First.Update");
    ChangeState<Second>();
}

class ProcedureManagerTest : public ::testing::Test {
protected:
    void SetUp() override { g_Log.clear(); }
};

TEST_F(ProcedureManagerTest, StartChangeAndShutdownRunTheHooksInOrder) {
    {
        // The inner scope destroys the manager before the log is compared, so the shutdown hooks
        // are part of it.
        platform::ProcedureManager manager;
        manager.Add(std::make_unique<First>());
        manager.Add(std::make_unique<Second>());
        EXPECT_TRUE(manager.StartProcedure<First>());
        EXPECT_TRUE(manager.IsCurrent<First>());
        manager.Update(0.1f, 0.1f);
        EXPECT_TRUE(manager.IsCurrent<Second>());
        // The change happened within this update, and the new procedure's time starts at zero
        // without taking over the 0.1 s.
        EXPECT_FLOAT_EQ(manager.CurrentProcedureTime(), 0.0f);
        manager.Update(0.1f, 0.1f);
        EXPECT_FLOAT_EQ(manager.CurrentProcedureTime(), 0.1f);
    }
    // Second overrides neither OnInit nor OnDestroy, so only First shows those two. A normal
    // change passes false to OnLeave, the shutdown passes true.
    EXPECT_EQ(g_Log,
              (std::vector<std::string>{"First.Init", "First.Enter", "First.Update", "First.Leave", "Second.Enter",
                                        "Second.Update", "Second.Leave(shutdown)", "First.Destroy"}));
}

TEST_F(ProcedureManagerTest, UnknownOrDuplicateProceduresAreRefused) {
    platform::LogCapture log;
    platform::ProcedureManager manager;
    EXPECT_TRUE(manager.Add(std::make_unique<First>()));
    EXPECT_FALSE(manager.Add(std::make_unique<First>()));
    EXPECT_FALSE(manager.Add(nullptr));
    EXPECT_FALSE(manager.StartProcedure<Second>());
    EXPECT_EQ(manager.CurrentProcedure(), nullptr);
    manager.Update(0.1f, 0.1f);  // nothing running: harmless
    EXPECT_TRUE(manager.StartProcedure<First>());
    EXPECT_FALSE(manager.StartProcedure<First>());
    // The four refusals above are the duplicate, the null pointer, the unknown type and the second
    // start.
    EXPECT_GE(log.Entries().size(), 4u);
}

TEST_F(ProcedureManagerTest, ChangeFromInsideOnEnterIsRefused) {
    platform::LogCapture log;
    platform::ProcedureManager manager;
    manager.Add(std::make_unique<First>());
    auto second = std::make_unique<Second>();
    // Must be set before the move, after which this pointer is empty.
    second->TryChangeOnEnter = true;
    manager.Add(std::move(second));
    manager.StartProcedure<First>();
    manager.Update(0.0f, 0.0f);
    EXPECT_TRUE(manager.IsCurrent<Second>());
    EXPECT_NE(std::find(g_Log.begin(), g_Log.end(), "nested change refused"), g_Log.end());
}

}  // namespace
