/*
 * Checks bullets from show to removal, the scatter of archer shots, and the small scene components
 * used with builds. The bullet tests show a bullet through Fire, move time on with the fixture's
 * frames and read its state, position and the hits its receiver recorded. With the fixture's
 * values a bullet flies 0.5 s and stays another 0.5 s after landing, and the waits in the tests
 * are chosen around these two spans. The component tests need no fixture and call Start, OnEnable
 * and Update by hand.
 */
#include "BuildsFixture.h"

#include <nlohmann/json.hpp>

#include "actors/builds/ArcherEntity.h"
#include "actors/builds/BulletEntity.h"
#include "actors/builds/IgnoreComponent.h"
#include "actors/builds/SourceTrigger.h"
#include "actors/builds/StarComponent.h"
#include "actors/common/IDamage.h"
#include "entity/BulletEntityData.h"
#include "entity/EntityDataFactory.h"
#include "entity/EntityExtension.h"
#include "platform/scene/ComponentRegistry.h"

namespace arena::testing {
namespace {

// A target that records forced damage.
class DamageTarget : public Entity, public IDamage {
public:
    // Counts are signed as they arrive: a bullet of power 3 is recorded as -3.
    std::vector<std::pair<int, CampType>> Hits;
    void DamageReduce(int count, CampType camp) override { Hits.emplace_back(count, camp); }
};

class BulletTest : public BuildsFixture {
protected:
    void SetUp() override {
        // The base goes first, as it clears the globals and sets up the entity manager that the
        // extra logic is then registered with.
        BuildsFixture::SetUp();
        m_Entities.LogicRegistry().Register<DamageTarget>("DamageTarget");
    }

    DamageTarget* ShowDamageTarget(const glm::vec3& position) {
        auto data = std::make_shared<DefaultEntityData>(1);
        data->SetPosition(position);
        m_Entities.ShowEntity(data->Id(), "DamageTarget", "Target", std::string(EntityGroups::Default), 0,
                              std::any(std::shared_ptr<EntityData>(data)));
        Frame(0.0f);
        return dynamic_cast<DamageTarget*>(m_Entities.GetEntity(data->Id())->Logic());
    }

    // Shows one bullet of power 3 from Camp3. The aimed target and the receiver of forced damage
    // are separate arguments, so a test can let one vanish and keep the other.
    BulletEntity* Fire(int bulletId, const glm::vec3& from, Entity* target, bool forced, IDamage* damage,
                       const glm::vec3& offset = glm::vec3(0.0f)) {
        auto data =
            EntityDataFactory::BulletEntityData(bulletId, from, LogicRef<Entity>::From(target), 3, CampType::Camp3,
                                                offset, forced, LogicRef<IDamage>::From(damage));
        // Read before the data is moved away below; afterwards the pointer is empty.
        const int id = data->Id();
        EXPECT_TRUE(EntityExtension::ShowEntity(m_Entities, BulletEntity::LogicTypeName, EntityGroups::Bullet, 0,
                                                std::move(data)));
        // Completes the show without a whole Frame, so timers, tweens and sites do not advance and
        // the test sees the bullet as it is right after its show.
        m_Entities.CompletePendingShows(0.0f);
        platform::EntityInstance* shown = m_Entities.GetEntity(id);
        return shown != nullptr ? dynamic_cast<BulletEntity*>(shown->Logic()) : nullptr;
    }
};

TEST_F(BulletTest, FliesItsArcAndLandsAtTheAimPoint) {
    Entity* target = ShowTarget({10.0f, 0.0f, 4.0f});
    // The aim point is target plus offset: (10, 0, 4) + (1, 0.2, -1) = (11, 0.2, 3), which the
    // landing is compared with.
    BulletEntity* bullet = Fire(3001, {0.0f, 3.0f, 0.0f}, target, false, nullptr, {1.0f, 0.2f, -1.0f});
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(bullet->CanUse());
    EXPECT_EQ(bullet->AttrackPower(), 3);
    EXPECT_EQ(bullet->GetCampType(), CampType::Camp3);
    float top = 0.0f;
    while (bullet->CurrentState() == BulletState::BulletAttrack) {
        Frame();
        top = std::max(top, bullet->CachedTransform().Position().y);
    }
    const glm::vec3 landed = bullet->CachedTransform().Position();
    EXPECT_NEAR(landed.x, 11.0f, 0.5f);
    EXPECT_NEAR(landed.z, 3.0f, 0.3f);
    // Higher than the start height of 3, so the path really rises before it falls.
    EXPECT_GT(top, 3.0f);
    EXPECT_FALSE(bullet->CanUse());
    // The id is kept because the bullet must not be touched once it is removed. The 0.6 s that
    // follow are longer than BulletKeepTime, 0.5 s.
    const int id = bullet->Id();
    Run(0.6f);
    EXPECT_FALSE(m_Entities.HasEntity(id));
}

TEST_F(BulletTest, ATargetGoneAtShowLandsAtOnceAndStillDamages) {
    DamageTarget* receiver = ShowDamageTarget({5.0f, 0.0f, 0.0f});
    Entity* gone = ShowTarget({5.0f, 0.0f, 0.0f});
    // Hidden before the shot, so the bullet finds no target at its show. No frame runs before the
    // checks, which proves that landing and damage happen within the show itself.
    gone->HideSelf();
    BulletEntity* bullet = Fire(3001, {0.0f, 2.0f, 0.0f}, gone, true, receiver);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->CurrentState(), BulletState::BulletRecory);
    EXPECT_FALSE(bullet->CanUse());
    EXPECT_EQ(receiver->Hits, (std::vector<std::pair<int, CampType>>{{-3, CampType::Camp3}}));
}

TEST_F(BulletTest, FromBelowItsTargetItLandsOnTheFirstFrameWhereItStarted) {
    Entity* target = ShowTarget({10.0f, 5.0f, 0.0f});
    BulletEntity* bullet = Fire(3001, {0.0f, 0.0f, 0.0f}, target, false, nullptr);
    Frame();
    EXPECT_EQ(bullet->CurrentState(), BulletState::BulletRecory);
    EXPECT_NEAR(bullet->CachedTransform().Position().x, 0.0f, 0.5f);
    // The height snaps to that of the target, 5, while x has hardly left its start.
    EXPECT_FLOAT_EQ(bullet->CachedTransform().Position().y, 5.0f);
}

TEST_F(BulletTest, OnlyRangeBulletsStayUsableAfterAHit) {
    Entity* target = ShowTarget({10.0f, 0.0f, 0.0f});
    BulletEntity* single = Fire(3001, {0.0f, 3.0f, 0.0f}, target, false, nullptr);
    BulletEntity* range = Fire(3002, {0.0f, 3.0f, 0.0f}, target, false, nullptr);
    // Reports a hit by hand. The range bullet gets two, to show that repeated hits do not use it
    // up either.
    single->ColliderFadeBack();
    range->ColliderFadeBack();
    range->ColliderFadeBack();
    EXPECT_FALSE(single->CanUse());
    EXPECT_TRUE(range->CanUse());
}

TEST_F(BulletTest, ForcedDamageOnArrivalGoesToTheReceiverWhereverItIs) {
    DamageTarget* receiver = ShowDamageTarget({4.0f, 0.0f, 0.0f});
    BulletEntity* bullet = Fire(3001, {0.0f, 3.0f, 0.0f}, receiver, true, receiver);
    // Moved 36 units away in mid-flight: the hit must come from the arrival, not from touching the
    // receiver.
    receiver->CachedTransform().SetPosition({40.0f, 0.0f, 0.0f});
    // Longer than the flight of 0.5 s but shorter than flight and keep time together, 1.0 s, so
    // the bullet can still be read.
    Run(0.6f);
    EXPECT_EQ(bullet->CurrentState(), BulletState::BulletRecory);
    EXPECT_EQ(receiver->Hits.size(), 1u);
}

TEST_F(BulletTest, ArcherShotsScatterWiderAroundTheLocalPlayer) {
    DinoBuildComponent& site = MakeSite(CampType::Camp2);
    // Four foods pass the first UpgradeCount of 3, so the tower stands and has archers to shoot.
    for (int i = 0; i < 4; ++i) {
        site.GetTowerRender()->ChangeBuildCount(1, CampType::Camp2);
    }
    Run(1.0f);
    DinoEntity& tower = *site.GetTowerRender();
    Entity* me = ShowTarget({3.0f, 0.0f, 0.0f});
    Entity* rival = ShowTarget({3.0f, 0.0f, 0.0f});
    // Returns the largest sideways offset, on x or z, over twelve volleys at one target. The
    // target is in Camp1, a rival of the site's Camp2, and 3 units away, well within the range.
    auto spread = [&](Entity* target, bool mine) {
        m_Actors.Players = {{target, CampType::Camp1, mine}};
        Run(2.0f);  // earlier bullets have landed and gone
        float widest = 0.0f;
        for (int volley = 0; volley < 12; ++volley) {
            // The timer is zeroed and a full AttrackSpeed passed in, so each volley starts from
            // the same state.
            tower._attrackTimeAdd1 = 0.0f;
            tower.AttrackPlayer(tower.AttrackSpeed());
            // Six frames are 0.1 s, less than the flight, so new bullets are still loaded when
            // inspected. Seeing one twice does no harm to a maximum.
            for (int f = 0; f < 6; ++f) {
                Frame();
                for (platform::EntityInstance* e : m_Entities.GetAllLoadedEntities()) {
                    if (auto* bullet = dynamic_cast<BulletEntity*>(e->Logic())) {
                        const glm::vec3& offset = bullet->Data->TargetPosOffset;
                        EXPECT_FLOAT_EQ(offset.y, 0.2f);
                        widest = std::max({widest, std::abs(offset.x), std::abs(offset.z)});
                        EXPECT_FALSE(bullet->Data->ForeceDamage);
                    }
                }
            }
            Run(1.0f);
        }
        return widest;
    };
    const float mine = spread(me, true);
    const float others = spread(rival, false);
    // More than 1 can only come from the wider scatter, since shots at others stay within 1.
    EXPECT_GT(mine, 1.0f);
    EXPECT_LE(mine, 5.0f);
    EXPECT_LE(others, 1.0f);
}

TEST(BuildComponentsTest, SceneComponentsAreCreatedByTypeName) {
    platform::ComponentRegistry registry;
    RegisterBuildComponents(registry);
    RegisterBuildComponents(registry);  // a second call keeps the first registrations
    for (const char* name : {"DinoBuildComponent", "CannonBuildComponent", "StarComponent", "SourceTrigger",
                             "IgnoreComponent", "ArcherGroupManager"}) {
        EXPECT_TRUE(registry.Has(name)) << name;
    }
    std::vector<std::string> errors;
    // Fields are set from JSON by name, the enumeration as text and the id as a number.
    auto component =
        registry.Create("DinoBuildComponent", nlohmann::json{{"_campType", "Camp3"}, {"DinoBuildId", 1002}}, errors);
    ASSERT_NE(component, nullptr) << (errors.empty() ? "" : errors.front());
    auto* site = dynamic_cast<DinoBuildComponent*>(component.get());
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->GetCampType(), CampType::Camp3);
    EXPECT_EQ(site->DinoBuildId, 1002);
    // An unknown camp name makes the whole creation fail with null instead of falling back to a
    // default camp.
    EXPECT_EQ(registry.Create("DinoBuildComponent", nlohmann::json{{"_campType", "Camp9"}}, errors), nullptr);
    auto ignore = registry.Create("IgnoreComponent");
    EXPECT_NE(dynamic_cast<IIgnore*>(ignore.get()), nullptr);
}

TEST(BuildComponentsTest, SourceTriggerProtectsOnlyAtTheStart) {
    platform::GameObject object("Source");
    SourceTrigger& trigger = object.AddComponent<SourceTrigger>();
    trigger.Start();
    EXPECT_TRUE(trigger.UseProtected);
    // Still protected at 0.3 s and no longer at 0.6 s, so the protection ends somewhere between.
    // The long step after that shows it does not come back.
    trigger.Update(0.3f);
    EXPECT_TRUE(trigger.UseProtected);
    trigger.Update(0.3f);
    EXPECT_FALSE(trigger.UseProtected);
    trigger.Update(10.0f);
    EXPECT_FALSE(trigger.UseProtected);
}

TEST(BuildComponentsTest, StarsPulseWithASineOfTheirOwnPhase) {
    platform::Random::Shared().Seed(7);
    platform::GameObject object("Star");
    StarComponent& star = object.AddComponent<StarComponent>();
    star.OnEnable();
    EXPECT_EQ(star._rot, std::floor(star._rot));
    EXPECT_GE(star._maxSize, 0.5f);
    EXPECT_LT(star._maxSize, 1.3f);
    // Copied before Update, which may advance the phase. With a phase of 2 and a size of 1, the
    // scale after 0.25 s would be sin(2.25), about 0.78.
    const float rot = star._rot;
    star.Update(0.25f);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, std::sin(rot + 0.25f) * star._maxSize, 1e-5f);
}

}  // namespace
}  // namespace arena::testing
