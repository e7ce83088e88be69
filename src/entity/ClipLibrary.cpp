/*
 * Animates the character and box models with formulas instead of stored keyframes. Each clip pairs
 * part names with functions that turn a phase from 0 to 1 into a PartPose, and those functions are
 * built from a few shared curves such as Wave, Smooth and Bump. The pose functions keep no state,
 * so a phase can be sampled in any order. The looping clips return to their first pose at phase 1,
 * while the death clips end in a fallen pose. Sets() builds both sets once and hands out the same
 * list afterwards.
 */
#include "entity/ClipLibrary.h"

#include <algorithm>
#include <cmath>

namespace arena {

using platform::AnimationClip;
using platform::ClipSet;
using platform::EulerTurn;
using platform::PartPose;

namespace {

constexpr float Pi = 3.14159265f;
constexpr float Tau = 2.0f * Pi;

// Whole cycles keep a looping clip seamless whatever the shift.
float Wave(float phase, float cycles = 1.0f, float shift = 0.0f) {
    // The shift is a fraction of a cycle, not radians: 0.25 starts the wave at its peak, so
    // BreathHead begins at 3 degrees.
    return std::sin(Tau * (cycles * phase + shift));
}

// Eased ramp from 0 to 1 that is flat at both ends and clamped outside them, so ramps can be
// chained without a jerk. from must be less than to, as equal values divide by zero. Smooth(0,
// 0.6, 0.15) has t = 0.25 and gives about 0.16.
float Smooth(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// 0 outside [from, to], a half sine inside.
float Bump(float phase, float from, float to) {
    if (phase <= from || phase >= to) {
        return 0.0f;
    }
    return std::sin(Pi * (phase - from) / (to - from));
}

// Overshoots a little before settling at 1.
float EaseOutBack(float t) {
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.0f;
    const float u = t - 1.0f;
    // Gives 0 at t = 0 and 1 at t = 1, with a peak of about 1.1 near t = 0.58.
    return 1.0f + c3 * u * u * u + c1 * u * u;
}

// A knock that peaks early and fades back to rest by the end of the clip.
float Impact(float phase) {
    // Both branches give 1 at 0.15, so the curve has no jump there.
    return phase < 0.15f ? Smooth(0.0f, 0.15f, phase) : 1.0f - Smooth(0.15f, 1.0f, phase);
}

// Angles are taken in degrees and converted here. The defaults are no turn and unit scale, so a
// caller names only what moves.
PartPose Pose(glm::vec3 offset, glm::vec3 degrees = glm::vec3(0.0f), glm::vec3 scale = glm::vec3(1.0f)) {
    return PartPose{offset, EulerTurn(degrees), scale};
}

PartPose Turn(float x, float y = 0.0f, float z = 0.0f) {
    return Pose(glm::vec3(0.0f), {x, y, z});
}

// ---- shared by the standing clips ----

PartPose BreathBody(float p) {
    // Width and depth shrink by half of what the height gains, which keeps the volume nearly
    // constant: at w = 1 it is 0.99 * 1.02 * 0.99, about 0.9997.
    const float w = Wave(p);
    return Pose({0.0f, 0.015f * w, 0.0f}, {}, {1.0f - 0.01f * w, 1.0f + 0.02f * w, 1.0f - 0.01f * w});
}
PartPose BreathHead(float p) {
    return Turn(3.0f * Wave(p, 1.0f, 0.25f));
}

// Arms up and back, holding the stack of food.
constexpr float CarryArm = 150.0f;  // [Units: degrees]

// ---- Ani_Idle / Ani_Idle2 ----

PartPose IdleArmL(float p) {
    return Turn(0.0f, 0.0f, -4.0f * Wave(p));
}
PartPose IdleArmR(float p) {
    return Turn(0.0f, 0.0f, 4.0f * Wave(p));
}
PartPose CarryArmL(float p) {
    // Both carrying arms add the same wave, so they swing together between 147 and 153 degrees.
    // Only the sideways angle is mirrored.
    return Turn(CarryArm + 3.0f * Wave(p), 0.0f, -10.0f);
}
PartPose CarryArmR(float p) {
    return Turn(CarryArm + 3.0f * Wave(p), 0.0f, 10.0f);
}

// ---- Ani_Run / Ani_Run2: one stride per loop ----

PartPose RunBody(float p) {
    // The absolute value turns one wave into two hops per stride, highest at p = 0.25 and 0.75,
    // just when the legs are spread furthest. The twist follows the plain wave and so goes once to
    // each side.
    return Pose({0.0f, 0.06f * std::abs(Wave(p)), 0.0f}, {10.0f + 2.0f * Wave(p, 2.0f), 6.0f * Wave(p), 0.0f});
}
PartPose CarryRunBody(float p) {
    return Pose({0.0f, 0.05f * std::abs(Wave(p)), 0.0f}, {6.0f + 2.0f * Wave(p, 2.0f), 4.0f * Wave(p), 0.0f});
}
PartPose RunHead(float p) {
    // Keeps the eyes ahead while the body leans.
    return Turn(-7.0f + 3.0f * Wave(p, 2.0f));
}
// Ani_Run and Ani_Run2 share the leg and head functions, so a change here shows in both.
PartPose RunLegL(float p) {
    return Turn(-35.0f * Wave(p));
}
PartPose RunLegR(float p) {
    return Turn(35.0f * Wave(p));
}
PartPose RunArmL(float p) {
    // Opposite in sign to the leg on the same side: at p = 0.25 the left arm is at 40 degrees and
    // the left leg at -35.
    return Turn(40.0f * Wave(p), 0.0f, -6.0f);
}
PartPose RunArmR(float p) {
    return Turn(-40.0f * Wave(p), 0.0f, 6.0f);
}
PartPose CarryRunArmL(float p) {
    return Turn(CarryArm + 5.0f * Wave(p, 2.0f), 0.0f, -10.0f);
}
PartPose CarryRunArmR(float p) {
    return Turn(CarryArm + 5.0f * Wave(p, 2.0f), 0.0f, 10.0f);
}

// ---- Ani_Hit: squash and a knock back, at rest again when it ends ----

PartPose HitFigure(float p) {
    const float e = Impact(p);
    return Pose({0.0f, 0.0f, -0.15f * e}, {-14.0f * e, 0.0f, 0.0f});
}
// The squash is on Body rather than on the whole figure, so the legs, which do not list Body in
// the part table, are not squashed with it.
PartPose HitBody(float p) {
    const float e = Impact(p);
    return Pose(glm::vec3(0.0f), {}, {1.0f + 0.18f * e, 1.0f - 0.22f * e, 1.0f + 0.18f * e});
}
PartPose HitHead(float p) {
    return Turn(-18.0f * Impact(p));
}
PartPose HitArmL(float p) {
    return Turn(0.0f, 0.0f, -35.0f * Impact(p));
}
PartPose HitArmR(float p) {
    return Turn(0.0f, 0.0f, 35.0f * Impact(p));
}

// ---- Ani_Attack: wind up, strike, recover ----

float Swing(float p, float windUp, float strike) {
    // Three ramps, from 0 to windUp, on to strike, then back to 0. Neighbours agree at 0.35 and
    // 0.55, so those limits must be changed in pairs. For AttackArmR the angle is 120 at p = 0.35,
    // 25 at 0.45, -70 at 0.55 and 0 at the end.
    if (p < 0.35f) {
        return windUp * Smooth(0.0f, 0.35f, p);
    }
    if (p < 0.55f) {
        return windUp + (strike - windUp) * Smooth(0.35f, 0.55f, p);
    }
    return strike * (1.0f - Smooth(0.55f, 1.0f, p));
}
PartPose AttackBody(float p) {
    // The lean starts at 0.35, together with the strike, so the wind-up is a pure twist.
    return Turn(8.0f * Bump(p, 0.35f, 0.9f), Swing(p, -15.0f, 20.0f), 0.0f);
}
PartPose AttackArmR(float p) {
    return Turn(Swing(p, 120.0f, -70.0f), 0.0f, 6.0f * Bump(p, 0.0f, 1.0f));
}
// WeaponPoint lists Body, not ArmR, in the part table, so it needs a swing of its own. Using the
// same Swing limits keeps it in time with the arm.
PartPose AttackWeapon(float p) {
    return Turn(Swing(p, -60.0f, 80.0f));
}

// ---- Ani_Death (backwards) / Ani_Death2 (face down): the last pose is held ----

float Fall(float p) {
    // Hits the ground at 0.6 and bounces once.
    return Smooth(0.1f, 0.6f, p) + 0.06f * Bump(p, 0.6f, 0.85f);
}
PartPose DeathFigure(float p) {
    // Reaches 1 at p = 0.6, rises to 1.06 at 0.725 and stays at 1 from 0.85 on.
    const float f = Fall(p);
    // The Bump term first rocks the figure 6 degrees the other way, peaking at p = 0.1, exactly
    // where the fall begins. The figure ends at -88 degrees and 0.3 up.
    return Pose({0.0f, 0.3f * f, 0.0f}, {6.0f * Bump(p, 0.0f, 0.2f) - 88.0f * f, 0.0f, 0.0f});
}
// The ramps of both death clips are finished by p = 0.9, so nothing is still moving when the last
// pose is held. A ramp that ran past 1 would freeze halfway.
PartPose DeathHead(float p) {
    return Turn(-20.0f * Smooth(0.2f, 0.8f, p));
}
PartPose DeathArmL(float p) {
    return Turn(0.0f, 0.0f, -60.0f * Smooth(0.1f, 0.7f, p));
}
PartPose DeathArmR(float p) {
    return Turn(0.0f, 0.0f, 60.0f * Smooth(0.1f, 0.7f, p));
}
PartPose DeathLegL(float p) {
    return Turn(-15.0f * Smooth(0.3f, 0.8f, p));
}
PartPose Death2Figure(float p) {
    const float f = Fall(p);
    // The positive x angle tips the figure the opposite way from DeathFigure, and the z angle adds
    // a slight roll.
    return Pose({0.0f, 0.3f * f, 0.0f}, {85.0f * f, 0.0f, 10.0f * f});
}
PartPose Death2Head(float p) {
    return Turn(20.0f * Smooth(0.2f, 0.8f, p), 25.0f * Smooth(0.4f, 0.9f, p), 0.0f);
}

// ---- Ani_Cheering: two jumps per loop, arms up ----

PartPose CheerFigure(float p) {
    // Leaves the ground twice per loop, at its highest at p = 0.25 and 0.75 and back down at 0,
    // 0.5 and 1. CheerBody and CheerLeg use the same curve, so the stretch and the leg bend peak
    // with the jump.
    return Pose({0.0f, 0.35f * std::abs(Wave(p)), 0.0f});
}
PartPose CheerBody(float p) {
    const float h = std::abs(Wave(p));
    return Pose(glm::vec3(0.0f), {}, {1.0f - 0.03f * h, 1.0f + 0.06f * h, 1.0f - 0.03f * h});
}
PartPose CheerHead(float /*p*/) {
    return Turn(-10.0f);
}
PartPose CheerArmL(float p) {
    return Turn(0.0f, 0.0f, -150.0f + 15.0f * Wave(p, 2.0f));
}
PartPose CheerArmR(float p) {
    return Turn(0.0f, 0.0f, 150.0f - 15.0f * Wave(p, 2.0f));
}
PartPose CheerLeg(float p) {
    return Turn(-20.0f * std::abs(Wave(p)));
}

// ---- Ani_IdelArrow / Ani_Shoot: bow at the ready, draw and release ----

PartPose ReadyBow(float p) {
    return Turn(0.0f, 0.0f, 4.0f * Wave(p));
}
PartPose ReadyHead(float p) {
    return Turn(0.0f, 10.0f * Wave(p, 1.0f, 0.25f), 0.0f);
}
// Before 0.6 the second factor is 1 and after it the first one is, so the product is a slow pull
// followed by a quick release: 0.5 at p = 0.3, 1 at 0.6, 0.5 again at 0.65 and 0 from 0.7.
float Draw(float p) {
    return Smooth(0.0f, 0.6f, p) * (1.0f - Smooth(0.6f, 0.7f, p));
}
PartPose ShootBody(float p) {
    // The recoil starts at 0.6, the moment Draw begins to drop, and is gone at the end of the
    // clip. ShootBow times its kick the same way.
    return Turn(-6.0f * Draw(p) + 4.0f * Bump(p, 0.6f, 1.0f));
}
PartPose ShootHead(float p) {
    return Turn(-5.0f * Draw(p));
}
PartPose ShootBow(float p) {
    return Pose({0.0f, 0.0f, -0.08f * Draw(p) + 0.04f * Bump(p, 0.6f, 1.0f)});
}
PartPose ShootLimb(float p) {
    return Pose(glm::vec3(0.0f), {}, {1.0f, 1.0f - 0.08f * Draw(p), 1.0f});
}
PartPose ShootWeapon(float p) {
    return Pose({0.0f, 0.0f, -0.1f * Draw(p)}, {-10.0f * Draw(p), 0.0f, 0.0f});
}

// ---- box: Ani_Idle rattles, Ani_Open throws the lid back, Ani_Stop stands open ----

constexpr float LidOpen = -110.0f;  // [Units: degrees] about the back hinge

PartPose BoxIdleChest(float p) {
    const float w = Wave(p);
    return Pose(glm::vec3(0.0f), {}, {1.0f + 0.03f * w, 1.0f - 0.05f * w, 1.0f + 0.03f * w});
}
PartPose BoxIdleLid(float p) {
    // Cutting off the negative half keeps the lid from turning below its closed position. The
    // fourth power then shortens each peek: half a wave gives only about 0.4 of the 6 degrees. Two
    // peeks fit in one loop.
    const float peek = std::max(0.0f, Wave(p, 2.0f));
    return Turn(-6.0f * peek * peek * peek * peek);
}
PartPose BoxIdleLock(float p) {
    return Turn(0.0f, 0.0f, 6.0f * Wave(p, 2.0f));
}
PartPose BoxOpenChest(float p) {
    // The chest squashes most at p = 0.15, when the lock starts to drop and just before the lid
    // moves at 0.2.
    const float squash = Bump(p, 0.0f, 0.3f);
    return Pose(glm::vec3(0.0f), {}, {1.0f + 0.06f * squash, 1.0f - 0.12f * squash, 1.0f + 0.06f * squash});
}
PartPose BoxOpenLid(float p) {
    // EaseOutBack carries the lid to about -121 degrees before it settles at LidOpen, which it
    // reaches at p = 0.7.
    return Turn(LidOpen * EaseOutBack(Smooth(0.2f, 0.7f, p)));
}
// Shared by Ani_Open and Ani_Stop so that the lock hangs in the same place when one follows the
// other: 0.25 lower, 0.05 forward and turned 35 degrees at t = 1.
PartPose DroppedLock(float t) {
    return Pose({0.0f, -0.25f * t, 0.05f * t}, {0.0f, 0.0f, 35.0f * t});
}
PartPose BoxOpenLock(float p) {
    return DroppedLock(Smooth(0.15f, 0.45f, p));
}
PartPose BoxStopLid(float p) {
    // The wave is 0 at p = 0, so the lid starts at exactly the angle where Ani_Open left it.
    return Turn(LidOpen + 2.0f * Wave(p));
}
PartPose BoxStopLock(float /*p*/) {
    return DroppedLock(1.0f);
}

constexpr std::string_view Figure = ClipSet::FigurePart;

// Apart from Figure, a part named in a clip must also be in the part list with the same spelling.
// Both are plain strings, so the compiler does not catch a mismatch.
ClipSet MakeCharacterSet() {
    ClipSet set;
    set.Name = "Character";
    // Joints sit at the ends of the primitive limbs: hips under the body, neck under the head, shoulders and
    // hips at the top of arms and legs.
    set.Parts = {
        {"Body", {0.0f, -0.5f, 0.0f}, {}},
        {"Head", {0.0f, -0.25f, 0.0f}, {"Body"}},
        {"ArmL", {0.0f, 0.27f, 0.0f}, {"Body"}},
        {"ArmR", {0.0f, 0.27f, 0.0f}, {"Body"}},
        {"LegL", {0.0f, 0.26f, 0.0f}, {}},
        {"LegR", {0.0f, 0.26f, 0.0f}, {}},
        {"Bow", {0.0f, 0.0f, 0.0f}, {"Body"}},
        {"Bow/Limb", {0.0f, 0.0f, 0.0f}, {}},
        {"WeaponPoint", {0.0f, 0.0f, 0.0f}, {"Body"}},
        {"Cappoint", {0.0f, 0.0f, 0.0f}, {"Head"}},
        {"Hood", {0.0f, 0.0f, 0.0f}, {"Head"}},
        {"Cape", {0.0f, 0.0f, 0.0f}, {"Body"}},
        {"FirePoint", {0.0f, 0.0f, 0.0f}, {"Bow", "WeaponPoint", "ArmR"}},
    };
    // The clips marked true are built from whole wave cycles or constants, so they can repeat
    // without a jump; a part function added to one must keep to that. A clip lists just the parts
    // it moves.
    set.Clips = {
        {"Ani_Idle", 1.2f, true, {{"Body", BreathBody}, {"Head", BreathHead}, {"ArmL", IdleArmL}, {"ArmR", IdleArmR}}},
        {"Ani_Idle2",
         1.2f,
         true,
         {{"Body", BreathBody}, {"Head", BreathHead}, {"ArmL", CarryArmL}, {"ArmR", CarryArmR}}},
        {"Ani_Run",
         0.6f,
         true,
         {{"Body", RunBody},
          {"Head", RunHead},
          {"ArmL", RunArmL},
          {"ArmR", RunArmR},
          {"LegL", RunLegL},
          {"LegR", RunLegR}}},
        {"Ani_Run2",
         0.6f,
         true,
         {{"Body", CarryRunBody},
          {"Head", RunHead},
          {"ArmL", CarryRunArmL},
          {"ArmR", CarryRunArmR},
          {"LegL", RunLegL},
          {"LegR", RunLegR}}},
        {"Ani_Hit",
         0.7f,
         false,
         {{Figure, HitFigure}, {"Body", HitBody}, {"Head", HitHead}, {"ArmL", HitArmL}, {"ArmR", HitArmR}}},
        {"Ani_Attack", 0.7f, false, {{"Body", AttackBody}, {"ArmR", AttackArmR}, {"WeaponPoint", AttackWeapon}}},
        {"Ani_Death",
         1.2f,
         false,
         {{Figure, DeathFigure}, {"Head", DeathHead}, {"ArmL", DeathArmL}, {"ArmR", DeathArmR}, {"LegL", DeathLegL}}},
        {"Ani_Death2", 1.2f, false, {{Figure, Death2Figure}, {"Head", Death2Head}}},
        {"Ani_Cheering",
         1.5f,
         true,
         {{Figure, CheerFigure},
          {"Body", CheerBody},
          {"Head", CheerHead},
          {"ArmL", CheerArmL},
          {"ArmR", CheerArmR},
          {"LegL", CheerLeg},
          {"LegR", CheerLeg}}},
        {"Ani_IdelArrow", 1.0f, true, {{"Body", BreathBody}, {"Head", ReadyHead}, {"Bow", ReadyBow}}},
        {"Ani_Shoot",
         0.5f,
         false,
         {{"Body", ShootBody},
          {"Head", ShootHead},
          {"Bow", ShootBow},
          {"Bow/Limb", ShootLimb},
          {"WeaponPoint", ShootWeapon}}},
    };
    return set;
}

ClipSet MakeBoxSet() {
    ClipSet set;
    set.Name = "Box";
    set.Parts = {
        {"Chest", {0.0f, -0.5f, 0.0f}, {}},
        {"Lid", {0.0f, -0.2f, -0.65f}, {"Chest"}},  // the back hinge
        {"Lock", {0.0f, 0.0f, 0.0f}, {"Chest"}},
    };
    // Ani_Stop leaves the chest out because its squash in Ani_Open is over by p = 0.3 and it is
    // back at rest.
    set.Clips = {
        {"Ani_Idle", 1.2f, true, {{"Chest", BoxIdleChest}, {"Lid", BoxIdleLid}, {"Lock", BoxIdleLock}}},
        {"Ani_Open", 0.8f, false, {{"Chest", BoxOpenChest}, {"Lid", BoxOpenLid}, {"Lock", BoxOpenLock}}},
        {"Ani_Stop", 1.0f, true, {{"Lid", BoxStopLid}, {"Lock", BoxStopLock}}},
    };
    return set;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<ClipSet>& ClipLibrary::Sets() {
    static const std::vector<ClipSet> sets = {MakeCharacterSet(), MakeBoxSet()};
    return sets;
}

// Of these names, only FirePoint, Cappoint and WeaponPoint are also parts of the Character set.
const std::vector<std::string>& ClipLibrary::ReadNodes() {
    // Every name the entities Find under their own objects; only some sit in animated models today.
    static const std::vector<std::string> names = {
        "FirePoint",     "Cappoint",           "HandNode",        "HUDNode",   "WeaponPoint",   "BulletNode",
        "Tower",         "PositionNode",       "HideNode",        "Hammer",    "Stonethrower1", "Stonethrower2",
        "Stonethrower3", "StonethrowerCircle", "TowerBuildNodes", "EnemyNode", "FX_ArrowGas"};
    return names;
}

}  // namespace arena
