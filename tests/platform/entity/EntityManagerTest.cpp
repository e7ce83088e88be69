/*
 * Runs EntityManager through the life of an entity: a show is queued, completed by a later Update,
 * hidden into its group's pool and reused for another id. The fixture swaps asset loading for a
 * callback that builds a small object tree, and TestLogic notes each callback it gets in counters
 * shared through a global. A show needs a Frame before the entity exists, while a hide takes
 * effect at once, and most checks rest on that difference. The tests at the end cover the serial
 * id generator and the parser for group settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/entity/EntityEvents.h"
#include "platform/entity/EntityManager.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace {

// What the TestLogic instances did, summed over all entities. Trace puts their callbacks into one
// list, so a test can check the order across entities and not just the totals.
struct Counters {
    int Inits = 0;
    int Shows = 0;
    int Hides = 0;
    int Recycles = 0;
    int Updates = 0;
    // Holds the flag of the latest hide only; earlier values are overwritten.
    bool LastShutdown = false;
    std::vector<std::string> Trace;
};
// The manager creates the logics itself, so they find the counters through this pointer. TestLogic
// uses it unchecked, so it must be set for as long as any of them can be called.
Counters* g_Counters = nullptr;

class TestLogic : public EntityLogic {
public:
    void OnInit(const std::any&) override { ++g_Counters->Inits; }
    // The pointer form of any_cast yields null for empty or other data instead of throwing. A show
    // without a string is therefore counted but leaves no "show" entry in the trace.
    void OnShow(const std::any& userData) override {
        ++g_Counters->Shows;
        if (const auto* text = std::any_cast<std::string>(&userData)) {
            g_Counters->Trace.push_back("show " + *text);
        }
    }
    // Id() must still give the id of the showing that ends, since the trace entry is built from
    // it.
    void OnHide(bool isShutdown, const std::any&) override {
        ++g_Counters->Hides;
        g_Counters->LastShutdown = isShutdown;
        g_Counters->Trace.push_back("hide " + std::to_string(Id()));
    }
    void OnRecycle() override { ++g_Counters->Recycles; }
    void OnUpdate(float, float) override {
        ++g_Counters->Updates;
        g_Counters->Trace.push_back("update " + std::to_string(Id()));
    }
    // Names the node the child really ended up under, which tells a found path from a fallback to
    // the parent's root.
    void OnAttached(EntityLogic* child, Transform* at, const std::any&) override {
        g_Counters->Trace.push_back("attached " + std::to_string(child->Id()) + " at " + at->GetGameObject().Name());
    }
    void OnAttachTo(EntityLogic* parent, Transform*, const std::any&) override {
        g_Counters->Trace.push_back("attach to " + std::to_string(parent->Id()));
    }
    void OnDetached(EntityLogic* child, const std::any&) override {
        g_Counters->Trace.push_back("detached " + std::to_string(child->Id()));
    }
    void OnDetachFrom(EntityLogic* parent, const std::any&) override {
        g_Counters->Trace.push_back("detach from " + std::to_string(parent->Id()));
    }
};

// A second logic type with no behaviour, for checks where the type must differ from TestLogic.
class OtherLogic : public EntityLogic {};

// Hides itself on its first update, the way bullets and effects end.
class SelfHidingLogic : public EntityLogic {
public:
    // Used unchecked in OnUpdate, so whoever creates the logic must set it before the first
    // update.
    EntityManager* Manager = nullptr;
    void OnUpdate(float, float) override { Manager->HideEntity(Id()); }
};

class EntityManagerTest : public ::testing::Test {
protected:
    EntityManagerTest() {
        g_Counters = &counters;
        // Stands in for loading a prefab. On failure it returns null and fills error, and that
        // text comes back to the caller in the ShowEntityFailure message.
        manager.SetInstantiator([this](const std::string& asset, Transform& parent, std::string& error) -> GameObject* {
            if (asset == "Missing") {
                error = "assets/Prefabs/Missing.json: file not found";
                return nullptr;
            }
            // Counts only real builds, so a number that stays put after a show proves the instance
            // came from the pool.
            ++instantiations;
            GameObject& root = parent.GetGameObject().CreateChild(asset);
            // The attach node sits two levels below the root, so finding it by its bare name takes
            // a search deeper than the direct children.
            root.CreateChild("Body").CreateChild("Cappoint");
            return &root;
        });
        manager.LogicRegistry().Register<TestLogic>("TestLogic");
        manager.LogicRegistry().Register<OtherLogic>("OtherLogic");
        // Room for 8 pooled instances keeps the Player tests clear of the limit; Bullet keeps just
        // 1, so a second hidden instance already exceeds it.
        manager.AddEntityGroup("Player", 8);
        manager.AddEntityGroup("Bullet", 1);
        manager.ShowEntitySuccess.Add([this](const ShowEntitySuccessArgs& e) {
            successes.push_back(e.ShownEntity.Id());
            // The logic must already know its entity when the success event is raised.
            EXPECT_EQ(e.Logic.GetEntity(), &e.ShownEntity);
        });
        manager.ShowEntityFailure.Add([this](const ShowEntityFailureArgs& e) {
            failures.push_back(std::to_string(e.EntityId) + " " + e.EntityAssetName + " " + e.EntityGroupName + ": " +
                               e.ErrorMessage);
        });
    }
    // Shutdown still calls OnHide and OnRecycle, which write to the counters, so the pointer may
    // be cleared only afterwards. One test shuts down by itself, so a second Shutdown must do no
    // harm.
    ~EntityManagerTest() override {
        manager.Shutdown();
        g_Counters = nullptr;
    }
    void Frame() { manager.Update(1.0f / 60.0f, 1.0f / 60.0f); }
    // The default data is wrapped as std::string on purpose: a bare literal would be stored as
    // const char* and OnShow would not recognise it.
    bool Show(int id, const std::string& asset = "Hero", const std::string& group = "Player", int priority = 0,
              std::any data = std::string("data")) {
        return manager.ShowEntity(id, "TestLogic", asset, group, priority, std::move(data));
    }

    // The log and the counters are declared before the manager and so outlive it, whatever its
    // destructor still reports.
    LogCapture log;
    Counters counters;
    EntityManager manager;
    int instantiations = 0;
    std::vector<int> successes;
    std::vector<std::string> failures;
};

TEST_F(EntityManagerTest, ShowCompletesOnNextUpdateNotImmediately) {
    ASSERT_TRUE(Show(-1));
    // Between the call and the next update the id counts as loading, not as present.
    EXPECT_TRUE(manager.IsLoadingEntity(-1));
    EXPECT_FALSE(manager.HasEntity(-1));
    EXPECT_EQ(counters.Shows, 0);
    EXPECT_TRUE(successes.empty());
    Frame();
    EXPECT_FALSE(manager.IsLoadingEntity(-1));
    ASSERT_TRUE(manager.HasEntity(-1));
    EXPECT_EQ(successes, std::vector<int>{-1});
    EXPECT_EQ(counters.Trace.front(), "show data");
    EntityInstance* entity = manager.GetEntity(-1);
    EXPECT_TRUE(entity->Logic()->Available());
    EXPECT_TRUE(entity->Handle()->ActiveInHierarchy());
    EXPECT_EQ(entity->GetEntityGroup()->Name(), "Player");
    // The logic is a component on the entity's object, so both ways lead to the same pointer.
    EXPECT_EQ(entity->Handle()->GetComponent<TestLogic>(), entity->Logic());
}

TEST_F(EntityManagerTest, HideWhileShowPendingCancelsCleanly) {
    Show(-1);
    // The id is still pending, so this cancels the show: no event of either kind, no instance
    // built, and no warning about an unknown entity.
    manager.HideEntity(-1);
    EXPECT_FALSE(manager.IsLoadingEntity(-1));
    Frame();
    Frame();
    EXPECT_FALSE(manager.HasEntity(-1));
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(instantiations, 0);
    // None of the counts can be negative, so a sum of zero means each one is zero.
    EXPECT_EQ(counters.Inits + counters.Shows + counters.Hides, 0);
    EXPECT_FALSE(log.ContainsText("Can not find entity"));
    // The id is free again.
    Show(-1);
    Frame();
    EXPECT_EQ(successes, std::vector<int>{-1});
}

TEST_F(EntityManagerTest, PooledInstanceInitsOnceAndShowsManyTimes) {
    for (int round = 0; round < 5; ++round) {
        // Each round uses a new id, -1 to -5, yet all five share one instance. OnInit belongs to
        // the instance, OnShow to each showing.
        const int id = -1 - round;
        Show(id);
        Frame();
        ASSERT_TRUE(manager.HasEntity(id));
        manager.HideEntity(id);
        EXPECT_FALSE(manager.HasEntity(id));
    }
    EXPECT_EQ(instantiations, 1);
    EXPECT_EQ(counters.Inits, 1);
    EXPECT_EQ(counters.Shows, 5);
    EXPECT_EQ(counters.Hides, 5);
    EXPECT_FALSE(counters.LastShutdown);
    EXPECT_EQ(manager.GetEntityGroup("Player")->PooledCount(), 1);
}

TEST_F(EntityManagerTest, ReshownInstanceHasItsTransformReset) {
    Show(-1);
    Frame();
    Transform& first = manager.GetEntity(-1)->Handle()->GetTransform();
    // Leaves scale, position and rotation changed, so the next showing proves that all three are
    // reset.
    first.SetLocalScale({3, 3, 3});
    first.SetLocalPosition({4, 5, 6});
    first.SetLocalEulerAngles({0, 90, 0});
    // Fetched before the hide, because afterwards the id no longer leads to the instance.
    GameObject* handle = manager.GetEntity(-1)->Handle();
    manager.HideEntity(-1);
    Show(-2);
    Frame();
    ASSERT_EQ(manager.GetEntity(-2)->Handle(), handle) << "the pooled instance is reused";
    const Transform& again = handle->GetTransform();
    EXPECT_EQ(again.LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(again.LocalPosition(), glm::vec3(0.0f));
    // glm::quat takes w first, so this is the identity rotation.
    EXPECT_EQ(again.LocalRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(EntityManagerTest, StaleReferenceResolvesToNothingEvenWhenInstanceIsReused) {
    Show(-1);
    Frame();
    const EntityRef ref = manager.GetEntity(-1)->Ref();
    EXPECT_EQ(manager.Resolve(ref), manager.GetEntity(-1));
    EXPECT_NE(manager.ResolveLogic<TestLogic>(ref), nullptr);
    // The reference is valid here, but a logic of another type gives null rather than a wrong
    // cast.
    EXPECT_EQ(manager.ResolveLogic<OtherLogic>(ref), nullptr);
    manager.HideEntity(-1);
    EXPECT_EQ(manager.Resolve(ref), nullptr);
    // Same id and same pooled instance, new showing: the old reference stays stale.
    Show(-1);
    Frame();
    ASSERT_TRUE(manager.HasEntity(-1));
    // The id and the object match again, so the reference must also tell one showing from the
    // next.
    EXPECT_EQ(manager.Resolve(ref), nullptr);
    EXPECT_EQ(manager.Resolve(EntityRef{}), nullptr);
}

TEST_F(EntityManagerTest, RefusedAndFailedShowsReportOnNextUpdate) {
    Show(-1);
    Frame();
    struct Case {
        int id;
        const char* asset;
        const char* group;
        const char* logic;
        const char* failure;
    };
    // The first four rows are refused for their arguments; the last gets as far as the
    // instantiator and carries its error text. Id -1 was shown above, which makes the first row a
    // duplicate.
    const Case cases[] = {
        {-1, "Hero", "Player", "TestLogic", "-1 Hero Player: Entity id '-1' is already exist."},
        {-2, "Hero", "Nowhere", "TestLogic", "-2 Hero Nowhere: Entity group 'Nowhere' is not exist."},
        {-3, "", "Player", "TestLogic", "-3  Player: Entity asset name is invalid."},
        {-4, "Hero", "Player", "NoSuchLogic", "-4 Hero Player: Entity logic type 'NoSuchLogic' is not registered."},
        {-5, "Missing", "Player", "TestLogic", "-5 Missing Player: assets/Prefabs/Missing.json: file not found"},
    };
    for (const Case& c : cases) {
        failures.clear();
        manager.ShowEntity(c.id, c.logic, c.asset, c.group);
        EXPECT_TRUE(failures.empty()) << "reported later, not inside ShowEntity";
        Frame();
        EXPECT_EQ(failures, std::vector<std::string>{c.failure});
        // Only -1 may exist, from the show before the loop; the other ids must leave nothing
        // behind.
        EXPECT_FALSE(manager.HasEntity(c.id) && c.id != -1);
    }
    EXPECT_TRUE(manager.HasEntity(-1)) << "a refused duplicate leaves the shown entity alone";
    // Here the duplicate meets a pending show, not a shown entity, which gives a different
    // message. The first request still completes.
    Show(-6);
    failures.clear();
    Show(-6);
    Frame();
    EXPECT_EQ(failures, std::vector<std::string>{"-6 Hero Player: Entity '-6' is already being loaded."});
    EXPECT_TRUE(manager.HasEntity(-6));
}

TEST_F(EntityManagerTest, HigherPriorityCompletesFirstWhenShowsAreLimited) {
    manager.SetMaxShowsPerFrame(1);
    // Asked for first but with priority 0, so with one show per frame it waits until -2, with
    // priority 90, is done.
    Show(-1, "Hero", "Player", 0);
    Show(-2, "Hero", "Player", 90);
    Frame();
    EXPECT_EQ(successes, std::vector<int>{-2});
    Frame();
    EXPECT_EQ(successes, (std::vector<int>{-2, -1}));
}

TEST_F(EntityManagerTest, LogicsUpdateInShowOrderAndSelfHideIsSafe) {
    // Registered with a factory because the logic needs its manager pointer before it is first
    // updated.
    manager.LogicRegistry().Register("SelfHiding", [this] {
        auto logic = std::make_unique<SelfHidingLogic>();
        logic->Manager = &manager;
        return logic;
    });
    Show(-1);
    // Placed between two others: if its removal shifted the list during the loop, -3 would miss
    // its update.
    manager.ShowEntity(-2, "SelfHiding", "Shot", "Bullet");
    Show(-3);
    Frame();
    // Drops the entries of the frame that completed the shows; the next list holds updates alone.
    counters.Trace.clear();
    Frame();
    EXPECT_FALSE(manager.HasEntity(-2));
    EXPECT_EQ(counters.Trace, (std::vector<std::string>{"update -1", "update -3"}));
    counters.Trace.clear();
    Frame();
    EXPECT_EQ(counters.Trace, (std::vector<std::string>{"update -1", "update -3"}));
    const auto all = manager.GetAllLoadedEntities();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Id(), -1);
    EXPECT_EQ(all[1]->Id(), -3);
}

TEST_F(EntityManagerTest, AttachUnderNamedChildAndParentHideTakesChildAlong) {
    Show(-1);
    Show(-2, "Helmet");
    Frame();
    counters.Trace.clear();
    ASSERT_TRUE(manager.AttachEntity(-2, -1, "Cappoint"));
    EntityInstance* parent = manager.GetEntity(-1);
    // Still used after the hide below. That works because the instance goes back to its pool,
    // which has room, and is not destroyed.
    EntityInstance* child = manager.GetEntity(-2);
    EXPECT_EQ(child->Handle()->GetTransform().Parent()->GetGameObject().Name(), "Cappoint");
    EXPECT_EQ(manager.GetParentEntity(-2), parent);
    EXPECT_EQ(manager.GetChildEntities(-1), std::vector<EntityInstance*>{child});
    // One call hides both entities: the attached child goes with its parent.
    manager.HideEntity(-1);
    EXPECT_FALSE(manager.HasEntity(-2));
    // The child is detached before its own hide handler runs, and hides before its parent.
    EXPECT_EQ(counters.Trace, (std::vector<std::string>{"attached -2 at Cappoint", "attach to -1", "detached -2",
                                                        "detach from -1", "hide -2", "hide -1"}));
    // Back in its group's pool, not under the old parent.
    EXPECT_EQ(child->Handle()->GetTransform().Parent(), &manager.GetEntityGroup("Player")->Root()->GetTransform());
}

TEST_F(EntityManagerTest, AttachRefusalsAndMissingPath) {
    Show(-1);
    Show(-2);
    Frame();
    // Refused in turn: an entity attached to itself, an unknown child and an unknown parent.
    EXPECT_FALSE(manager.AttachEntity(-1, -1));
    EXPECT_FALSE(manager.AttachEntity(-9, -1));
    EXPECT_FALSE(manager.AttachEntity(-1, -9));
    // An unknown path is no refusal: the child lands on the parent's own transform, with a
    // warning, and the call returns true.
    ASSERT_TRUE(manager.AttachEntity(-2, -1, "NoSuchNode"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can not find transform path 'NoSuchNode' from parent entity '-1'."));
    EXPECT_EQ(manager.GetEntity(-2)->Handle()->GetTransform().Parent(),
              &manager.GetEntity(-1)->Handle()->GetTransform());
    // Entity -2 hangs below -1 at this point, so the reverse attach would close a loop in the
    // transform tree.
    EXPECT_FALSE(manager.AttachEntity(-1, -2)) << "a parent can not go below its own child";
    EXPECT_TRUE(manager.DetachEntity(-2));
    EXPECT_EQ(manager.GetParentEntity(-2), nullptr);
}

TEST_F(EntityManagerTest, GroupCapacityLimitsThePool) {
    manager.ShowEntity(-1, "TestLogic", "Shot", "Bullet");
    manager.ShowEntity(-2, "TestLogic", "Shot", "Bullet");
    Frame();
    manager.HideEntity(-1);
    manager.HideEntity(-2);
    // The first hidden instance fills the single place, so the second is recycled instead of
    // pooled.
    EXPECT_EQ(manager.GetEntityGroup("Bullet")->PooledCount(), 1);
    EXPECT_EQ(counters.Recycles, 1);
}

TEST_F(EntityManagerTest, ReleaseIdleInstancesKeepsOnlyWhatWasShownSinceTheLastRelease) {
    // A busy match: three heroes at once and a knight.
    Show(-1);
    Show(-2);
    Show(-3);
    Show(-4, "Knight");
    Frame();
    manager.HideAllLoadedEntities();
    // Three heroes and the knight are now pooled, and this call also starts a new period for
    // judging what is idle.
    EXPECT_EQ(manager.ReleaseIdleInstances(), 0) << "all four were shown since the pools were last trimmed";
    EXPECT_EQ(manager.GetEntityGroup("Player")->PooledCount(), 4);

    // A quiet one: two heroes, one still shown when it ends; no knight.
    Show(-5);
    Show(-6);
    Frame();
    manager.HideEntity(-5);
    // Two of the three pooled heroes were taken for -5 and -6. After -5 is hidden the pool holds
    // its hero, the unused hero and the knight; the last two go and one stays.
    EXPECT_EQ(manager.ReleaseIdleInstances(), 2) << "the spare hero and the knight";
    EXPECT_EQ(manager.GetEntityGroup("Player")->PooledCount(), 1);
    EXPECT_EQ(counters.Recycles, 2);
    ASSERT_NE(manager.GetEntity(-6), nullptr);
    EXPECT_TRUE(manager.GetEntity(-6)->IsShown());

    // Nothing new is shown: the hero shown across the last release counts as used, the pooled one does not.
    manager.HideEntity(-6);
    // The pool holds two heroes now. The one from -6 was on screen at the last release and stays;
    // the one from -5 has been idle since and goes.
    EXPECT_EQ(manager.ReleaseIdleInstances(), 1);
    EXPECT_EQ(manager.GetEntityGroup("Player")->PooledCount(), 1);
    Show(-7);
    Frame();
    // Four builds in all, three heroes and a knight from the first match; nothing was built after
    // that.
    EXPECT_EQ(instantiations, 4) << "the kept instance is reused";
    EXPECT_EQ(manager.ReleaseIdleInstances(), 0);
}

TEST_F(EntityManagerTest, OtherLogicOnPooledInstanceReplacesTheOldOne) {
    Show(-1);
    Frame();
    manager.HideEntity(-1);
    // Same asset and group as the hidden entity but another logic type, so the pooled object is
    // reused while its logic is not.
    manager.ShowEntity(-2, "OtherLogic", "Hero", "Player");
    Frame();
    EntityInstance* entity = manager.GetEntity(-2);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(instantiations, 1);
    // Only the old TestLogic was recycled; the object itself was kept, as the single instantiation
    // shows.
    EXPECT_EQ(counters.Recycles, 1);
    EXPECT_NE(dynamic_cast<OtherLogic*>(entity->Logic()), nullptr);
    // The old logic must be gone from the object, or two logics would sit on one entity.
    EXPECT_EQ(entity->Handle()->GetComponents<EntityLogic>().size(), 1u);
}

TEST_F(EntityManagerTest, ShutdownHidesWithShutdownFlagAndUnknownHideWarns) {
    Show(-1);
    Frame();
    // Unlike cancelling a pending show, hiding an id that is neither loading nor shown is
    // reported.
    manager.HideEntity(-42);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can not find entity '-42'."));
    manager.Shutdown();
    // The flag lets a logic tell the end of the manager from an ordinary hide, for which the pool
    // test expects false.
    EXPECT_TRUE(counters.LastShutdown);
    EXPECT_EQ(counters.Recycles, 1);
    EXPECT_EQ(manager.EntityCount(), 0);
}

TEST_F(EntityManagerTest, InstanceDestroyedFromOutsideIsForgotten) {
    Show(-1);
    Frame();
    EntityInstance* entity = manager.GetEntity(-1);
    // Copied while the instance is alive; the entity pointer is not used again once its object is
    // destroyed.
    const EntityRef ref = entity->Ref();
    // Goes past HideEntity altogether. The manager has to forget the entity right away, as the
    // checks below run before any Frame.
    GameObject::DestroyImmediate(entity->Handle());
    EXPECT_FALSE(manager.HasEntity(-1));
    EXPECT_EQ(manager.Resolve(ref), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Entity '-1' was destroyed outside the entity manager."));
    // An update must get through with the destroyed instance gone from the lists.
    Frame();
    Show(-2);
    Frame();
    EXPECT_TRUE(manager.HasEntity(-2));
}

TEST_F(EntityManagerTest, TemplateShowUsesTheTypeDirectly) {
    // Names the logic by its type, so no registered name is passed.
    manager.ShowEntity<TestLogic>(-1, "Hero", "Player", 0, std::string("typed"));
    Frame();
    ASSERT_TRUE(manager.HasEntity(-1));
    EXPECT_NE(dynamic_cast<TestLogic*>(manager.GetEntity(-1)->Logic()), nullptr);
}

// A success handler that hides other entities still pending (the level giving up on its players): those shows
// are cancelled, and the batch being completed goes on safely.
TEST_F(EntityManagerTest, HideOfPendingShowsFromInsideASuccessHandlerCancelsThem) {
    // Added after the fixture's own success listener, which goes on recording ids.
    manager.ShowEntitySuccess.Add([this](const ShowEntitySuccessArgs& e) {
        if (e.ShownEntity.Id() == -1) {
            manager.HideEntity(-2);
            manager.HideEntity(-3);
            // Catches -4, the one pending show not cancelled by id above.
            manager.HideAllLoadingEntities();
        }
    });
    // Priority 9 makes this one complete first, while the other three are still waiting in the
    // same batch.
    Show(-1, "Hero", "Player", 9);
    Show(-2);
    Show(-3);
    Show(-4);
    Frame();
    EXPECT_EQ(successes, std::vector<int>{-1});
    // A cancelled show raises no failure event; it just never happens.
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(manager.GetAllLoadingEntityIds().empty());
    EXPECT_EQ(instantiations, 1);
    Frame();
    EXPECT_EQ(manager.EntityCount(), 1);
}

TEST_F(EntityManagerTest, EventPoolMirrorsShowSuccessFailureAndHide) {
    EventPool pool;
    manager.SetEventPool(&pool);
    std::vector<std::string> pooled;
    pool.Subscribe<ShowEntitySuccessEventArgs>([&](const void* sender, ShowEntitySuccessEventArgs& e) {
        EXPECT_EQ(sender, &manager);
        EXPECT_EQ(manager.Resolve(e.Ref), e.ShownEntity) << "valid while the handler runs";
        EXPECT_EQ(e.ShownEntity->Logic(), e.Logic);
        // This form of any_cast throws on any other type, so the show below has to pass a
        // std::string.
        pooled.push_back("shown " + std::to_string(e.ShownEntity->Id()) + " " + std::any_cast<std::string>(e.UserData));
    });
    pool.Subscribe<ShowEntityFailureEventArgs>([&](const void*, ShowEntityFailureEventArgs& e) {
        pooled.push_back("failed " + std::to_string(e.EntityId) + " " + e.EntityLogicType + " " + e.EntityAssetName +
                         " " + e.EntityGroupName + ": " + e.ErrorMessage);
    });
    pool.Subscribe<HideEntityCompleteEventArgs>([&](const void*, HideEntityCompleteEventArgs& e) {
        pooled.push_back("hidden " + std::to_string(e.EntityId) + " " + e.EntityAssetName + " " + e.Group->Name());
    });
    Show(-1, "Hero", "Player", 0, std::string("p1"));
    Show(-2, "Missing");
    Show(-3, "Hero", "Nowhere");
    Frame();
    manager.HideEntity(-1);
    // The refused -3 comes first although it was asked for last: refusals are reported before the
    // pending shows are completed. The other two follow in the order of their requests, and the
    // hide comes last.
    const std::vector<std::string> expected = {
        "failed -3 TestLogic Hero Nowhere: Entity group 'Nowhere' is not exist.",
        "shown -1 p1",
        "failed -2 TestLogic Missing Player: assets/Prefabs/Missing.json: file not found",
        "hidden -1 Hero Player",
    };
    EXPECT_EQ(pooled, expected);
    // The "hidden" entry arrived without another Frame, so the events are delivered at once and
    // nothing waits in the pool's queue.
    EXPECT_EQ(pool.QueuedCount(), 0u);
}

TEST(SerialIdGenerator, CountsDownFromMinusOneAndNeverRepeats) {
    SerialIdGenerator ids;
    // Zero means that no id was handed out yet; the first real one is -1.
    EXPECT_EQ(ids.Last(), 0);
    EXPECT_EQ(ids.Next(), -1);
    EXPECT_EQ(ids.Next(), -2);
    EXPECT_EQ(ids.Next(), -3);
    std::vector<int> seen;
    // Three ids are already used, so these thousand run from -4 to -1003.
    for (int i = 0; i < 1000; ++i) {
        seen.push_back(ids.Next());
    }
    // Sorting puts equal ids side by side, which adjacent_find relies on, and brings the lowest id
    // to the front.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(seen.front(), -1003);
    EXPECT_EQ(ids.Last(), -1003);
}

TEST_F(EntityManagerTest, GeneratedIdsShowSideBySide) {
    const int first = manager.GenerateSerialId();
    const int second = manager.GenerateSerialId();
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -2);
    Show(first);
    Show(second);
    Frame();
    // With equal priorities, shows complete in the order they were asked for.
    EXPECT_EQ(successes, (std::vector<int>{-1, -2}));
}

// The game's group list as it ships in a settings file: every name the game shows entities in.
TEST(EntityGroupSettings, GameGroupListCreatesEveryGroup) {
    const std::string text = R"([
        {"name": "Default", "instanceCapacity": 16}, {"name": "Player", "instanceCapacity": 8, "priority": 90},
        {"name": "Enemy", "instanceCapacity": 64}, {"name": "Effect", "instanceCapacity": 64},
        {"name": "Foods", "instanceCapacity": 512}, {"name": "Bullet", "instanceCapacity": 128},
        {"name": "Dino"}, {"name": "Crossbow"}, {"name": "Archer"}, {"name": "Prop"}, {"name": "Cap"},
        {"name": "Theme", "instanceCapacity": 2}, {"name": "GuideTips"}, {"name": "UIPlayer", "instanceCapacity": 4}
    ])";
    std::vector<EntityGroupSettings> groups;
    std::vector<std::string> errors;
    // The message is only built when the parse fails, so a failing parse must leave at least one
    // error for front() to read.
    ASSERT_TRUE(ParseEntityGroupSettings(text, "Settings/EntityGroups.json", groups, errors)) << errors.front();
    EntityManager manager;
    // Returns how many groups were really added, not how many were listed.
    EXPECT_EQ(manager.AddEntityGroups(groups), 14);
    for (const char* name : {"Default", "Player", "Enemy", "Effect", "Foods", "Bullet", "Dino", "Crossbow", "Archer",
                             "Prop", "Cap", "Theme", "GuideTips", "UIPlayer"}) {
        EXPECT_TRUE(manager.HasEntityGroup(name)) << name;
    }
    EXPECT_EQ(manager.GetEntityGroup("Foods")->InstanceCapacity(), 512);
    EXPECT_EQ(manager.GetEntityGroup("Player")->Priority(), 90);
    // Dino names no capacity in the list, so this is the default.
    EXPECT_EQ(manager.GetEntityGroup("Dino")->InstanceCapacity(), 64);
    LogCapture log;
    // The name is taken, so nothing is added and the count is 0; the clash is only logged as a
    // warning.
    EXPECT_EQ(manager.AddEntityGroups({{"Player", 1, 0}}), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Entity group 'Player' is already exist."));
    EXPECT_EQ(manager.GetEntityGroup("Player")->InstanceCapacity(), 8) << "the first settings stay";
}

TEST(EntityGroupSettings, BadListsNameTheSourceAndTheEntry) {
    struct Case {
        const char* Text;
        const char* Expected;
    };
    // Entries are numbered from 1, so the bad second entry reads "entity group 2", and the name
    // joins the message once it is known. Broken JSON and a wrong top-level type share one
    // message.
    const Case cases[] = {
        {"{}", "G.json: expected a JSON list of entity groups"},
        {"[1, 2", "G.json: expected a JSON list of entity groups"},
        {R"([{"name": ""}])", "G.json: entity group 1: 'name' must be a non-empty string"},
        {R"([{"name": "A"}, 3])", "G.json: entity group 2: expected an object"},
        {R"([{"name": "A", "instanceCapacity": -1}])",
         "G.json: entity group 1 'A': 'instanceCapacity' must be a whole number from 0 to 1000000"},
        {R"([{"name": "A", "capacity": 4}])", "G.json: entity group 1 'A': unknown key 'capacity'"},
        {R"([{"name": "A"}, {"name": "A"}])", "G.json: entity group 2: group 'A' is listed twice"},
    };
    for (const Case& c : cases) {
        std::vector<EntityGroupSettings> groups;
        std::vector<std::string> errors;
        EXPECT_FALSE(ParseEntityGroupSettings(c.Text, "G.json", groups, errors)) << c.Text;
        // Has to be an ASSERT, since front() on an empty list is undefined. It ends the whole
        // test, so later rows are not tried.
        ASSERT_FALSE(errors.empty()) << c.Text;
        // Only the first error is compared; a list may give more.
        EXPECT_EQ(errors.front(), c.Expected);
    }
}

}  // namespace
