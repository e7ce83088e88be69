/*
 * Tests how SingletonMono creates, registers and destroys managers through SingletonRegistry. Two
 * small managers write to a shared list when they are destroyed, so the tests can see both whether
 * and in what order the registry deletes them. The registry outlives a single test, so the fixture
 * empties it before and after each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "entity/SingletonMono.h"

namespace arena {
namespace {

std::vector<const char*>& Destroyed() {
    static std::vector<const char*> list;
    return list;
}

class CounterManager : public SingletonMono<CounterManager> {
public:
    ~CounterManager() override { Destroyed().push_back("Counter"); }
    void Awake() override {
        // The base call registers the object as the instance; without it an object woken by hand
        // would stay unknown to the registry.
        SingletonMono<CounterManager>::Awake();
        ++Wakes;
    }
    void ClearAllCached() override { Count = 0; }
    int Count = 0;
    int Wakes = 0;
};

// Reaches for another manager while it is destroyed.
class NeedyManager : public SingletonMono<NeedyManager> {
public:
    ~NeedyManager() override {
        Destroyed().push_back("Needy");
        // Instance() creates a CounterManager if there is none, so a new manager can appear while
        // ResetAll is still running.
        CounterManager::Instance().Count = 99;
    }
};

class SingletonMonoTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        // Cleared after ResetAll, because destructors run by the reset add to the list.
        Destroyed().clear();
    }
    void TearDown() override { SingletonRegistry::ResetAll(); }
};

TEST_F(SingletonMonoTest, FirstUseCreatesAndWakesOneInstance) {
    // HasInstance only asks; it must not create the manager.
    EXPECT_FALSE(CounterManager::HasInstance());
    CounterManager& a = CounterManager::Instance();
    CounterManager& b = CounterManager::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.Wakes, 1);
    EXPECT_TRUE(CounterManager::HasInstance());
    EXPECT_EQ(SingletonRegistry::LiveCount(), 1u);
}

TEST_F(SingletonMonoTest, ResetAllDestroysCreatedInstancesAndTheNextUseStartsFresh) {
    CounterManager::Instance().Count = 5;
    SingletonRegistry::ResetAll();
    EXPECT_FALSE(CounterManager::HasInstance());
    EXPECT_EQ(Destroyed(), std::vector<const char*>{"Counter"});
    EXPECT_EQ(SingletonRegistry::LiveCount(), 0u);
    EXPECT_EQ(CounterManager::Instance().Count, 0);
}

TEST_F(SingletonMonoTest, AnObjectWokenElsewhereBecomesTheInstanceAndIsOnlyForgotten) {
    {
        CounterManager owned;
        EXPECT_FALSE(CounterManager::HasInstance()) << "registered only when it wakes";
        owned.Awake();
        EXPECT_EQ(&CounterManager::Instance(), &owned);
        // The object lives on the stack, so the registry may drop its pointer but not delete it.
        SingletonRegistry::ResetAll();
        EXPECT_FALSE(CounterManager::HasInstance());
        EXPECT_TRUE(Destroyed().empty()) << "the registry must not delete what it does not own";
        // Woken a second time so that the destructor at the end of the scope has a registration to
        // remove.
        owned.Awake();
        EXPECT_TRUE(SingletonRegistry::IsTracked(&owned));
    }
    // Its destructor unregistered it.
    EXPECT_FALSE(CounterManager::HasInstance());
    EXPECT_EQ(SingletonRegistry::LiveCount(), 0u);
}

TEST_F(SingletonMonoTest, ManagersRecreatedByADestructorAreResetToo) {
    NeedyManager::Instance();
    SingletonRegistry::ResetAll();
    EXPECT_FALSE(NeedyManager::HasInstance());
    EXPECT_FALSE(CounterManager::HasInstance());
    // Needy's destructor creates the counter during the reset, so one pass over the managers alive
    // at the start would leave it behind.
    EXPECT_EQ(Destroyed(), (std::vector<const char*>{"Needy", "Counter"}));
}

TEST_F(SingletonMonoTest, ClearAllCachedIsVirtualThroughTheBase) {
    CounterManager::Instance().Count = 3;
    SingletonBase& base = CounterManager::Instance();
    base.ClearAllCached();
    EXPECT_EQ(CounterManager::Instance().Count, 0);
}

}  // namespace
}  // namespace arena
