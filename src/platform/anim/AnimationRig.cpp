/*
 * Poses the children of an object procedurally from the state and time of its Animator. Bind
 * records the rest pose of each part in a slot and LinkSlots ties slots to pivots, leaders and
 * clip channels. Pose then samples the current clip, blends it with the outgoing one during a
 * transition, and Apply turns the result into local transforms, leaders before followers, and
 * writes them. Slots are addressed by index throughout, and the pose buffers hold one extra entry
 * at the end for the figure as a whole. Bind must come first, because Pose does nothing without a
 * set.
 */
#include "platform/anim/AnimationRig.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/ReadParts.h"
#include "platform/base/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace {

float Phase(float normalizedTime, bool loop) {
    // A NaN or infinite time would otherwise reach the pose functions. When looping, 2.25 gives
    // 0.25 and -0.25 gives 0.75; a one-shot at 2.25 stays at 1.
    if (!std::isfinite(normalizedTime)) {
        return 0.0f;
    }
    return loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
}

bool AtRest(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& restPosition,
            const glm::quat& restRotation, const glm::vec3& scale) {
    // The comparison is exact on purpose of skipping work only when nothing differs; scale is the
    // pose's own factor, so 1 means the rest scale.
    return position == restPosition && rotation == restRotation && scale == glm::vec3(1.0f);
}

// A part's own pose about its pivot, in the parent's space.
void LocalOf(const auto& slot, const PartPose& pose, glm::vec3& position, glm::quat& rotation) {
    const glm::vec3& pivot = slot.RestPivot;
    // Unscaled (the common case), the pivot moves nowhere: the very same vector.
    const glm::vec3 moved =
        pose.Scale == glm::vec3(1.0f) ? pivot : slot.RestRotation * (slot.Pivot * slot.RestScale * pose.Scale);
    // Keeps the pivot point fixed while the part turns or scales around it. With rest position
    // (0,1,0), pivot (0,0.5,0) and a half turn about z, y becomes 1 + 0.5 + 0.5 = 2.
    position = slot.RestPosition + pose.Offset + pivot - pose.Rotation * moved;
    rotation = pose.Rotation * slot.RestRotation;
}

bool IsIdentity(const PartPose& pose) {
    return pose.Offset == glm::vec3(0.0f) && pose.Rotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) &&
           pose.Scale == glm::vec3(1.0f);
}

}  // namespace

// Existing slots survive a second Bind, so their rest poses stay the ones first read and not
// whatever pose the rig has written since. Clearing m_Started makes the next Pose begin its clip
// without a fade.
void AnimationRig::Bind(const std::vector<ClipSet>* library, const ClipSet* set, const Animator& animator) {
    m_Library = library;
    m_Set = set;
    m_StateCount = animator.States.size();
    m_Started = false;
    m_FadeSource = FadeSource::None;
    m_Clip = -1;
    m_Dirty = true;
    Rescan();
    LinkSlots(animator);
    for (const std::string& part : m_Missing) {
        Log::Debug("Animation of '{0}': no part '{1}', left still.", GetGameObject().Name(), part);
    }
}

void AnimationRig::Rescan() {
    Transform& root = GetTransform();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        Transform& child = *root.GetChild(i);
        // Among children sharing a name the first gets the slot, and a known name is left alone so
        // that its rest pose is not read again from an animated transform.
        if (FindSlot(child.GetGameObject().Name()) < 0) {
            AddSlot(child, child.GetGameObject().Name(), {i});
        }
    }
    // Pose compares against this count to decide when to scan again.
    m_ChildCount = root.ChildCount();
    if (m_Set == nullptr) {
        return;
    }
    for (const RigPart& part : m_Set->Parts) {
        // Names without a slash are direct children, already handled above; only nested paths need
        // a lookup.
        if (part.Name.find('/') == std::string_view::npos || FindSlot(part.Name) >= 0) {
            continue;
        }
        Transform* found = root.Find(part.Name);
        if (found == nullptr) {
            continue;
        }
        std::vector<std::size_t> indices;
        // Climbing from the part to the root collects sibling indices deepest first, hence the
        // reversal. The resulting path can be followed downwards without comparing names.
        for (Transform* t = found; t != &root; t = t->Parent()) {
            indices.push_back(static_cast<std::size_t>(t->GetSiblingIndex()));
        }
        std::reverse(indices.begin(), indices.end());
        AddSlot(*found, std::string(part.Name), std::move(indices));
    }
}

int AnimationRig::AddSlot(Transform& part, std::string name, std::vector<std::size_t> indices) {
    Slot slot;
    // The leaf name lets Walk verify where an index path ends: "Body/Arm" keeps "Arm". It must be
    // taken before name is moved from.
    const std::size_t cut = name.rfind('/');
    slot.Leaf = cut == std::string::npos ? name : name.substr(cut + 1);
    slot.Name = std::move(name);
    slot.RootChild = indices.size() == 1;
    slot.Indices = std::move(indices);
    // The one moment the rest pose is read: from here on the rig owns these transforms.
    slot.RestPosition = part.LocalPosition();
    slot.RestRotation = part.LocalRotation();
    slot.RestScale = part.LocalScale();
    m_Slots.push_back(std::move(slot));
    return static_cast<int>(m_Slots.size()) - 1;
}

int AnimationRig::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        if (m_Slots[i].Name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::uint64_t AnimationRig::StructureVersion() const {
    const Scene* scene = GetGameObject().GetScene();
    // Zero stands for no scene, and Resolve and MaskFor then never trust their caches.
    return scene != nullptr ? scene->StructureVersion() : 0;
}

Transform* AnimationRig::Resolve(Slot& slot, std::uint64_t version) {
    // Versions never repeat and renaming changes them, so an unchanged one means the very same children, under the
    // same names, as at the last walk.
    if (version != 0 && slot.FoundVersion == version && slot.Found != nullptr) {
        return slot.Found;
    }
    // A part that was not found is not cached as such, so it is searched for again at each call
    // until it turns up.
    slot.Found = Walk(slot);
    slot.FoundVersion = version;
    return slot.Found;
}

Transform* AnimationRig::Walk(Slot& slot) {
    Transform& root = GetTransform();
    Transform* t = &root;
    for (std::size_t index : slot.Indices) {
        t = t->GetChild(index);
        if (t == nullptr) {
            break;
        }
    }
    // The stored indices are tried first, and the name check catches a different sibling now
    // sitting at that position.
    if (t != nullptr && t->GetGameObject().Name() == slot.Leaf) {
        return t;
    }
    // Moved among its siblings, or gone.
    Transform* found = nullptr;
    if (slot.RootChild) {
        for (Transform* child : root.Children()) {
            if (child->GetGameObject().Name() == slot.Name) {
                found = child;
                break;
            }
        }
    } else {
        found = root.Find(slot.Name);
    }
    if (found == nullptr) {
        return nullptr;
    }
    // Refreshes the path so that the next walk succeeds by index again. When nothing was found,
    // the old path is kept.
    slot.Indices.clear();
    for (Transform* up = found; up != &root; up = up->Parent()) {
        slot.Indices.push_back(static_cast<std::size_t>(up->GetSiblingIndex()));
    }
    std::reverse(slot.Indices.begin(), slot.Indices.end());
    return found;
}

// Rebuilds everything derived from the slot list, so it must run after each Rescan: new slots
// shift the index reserved for the figure and may supply leaders or channels that were absent
// before.
void AnimationRig::LinkSlots(const Animator& animator) {
    const std::size_t count = m_Slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        Slot& slot = m_Slots[i];
        const RigPart* part = m_Set != nullptr ? m_Set->FindPart(slot.Name) : nullptr;
        slot.Pivot = part != nullptr ? part->Pivot : glm::vec3(0.0f);
        slot.Leader = -1;
        slot.Leads = false;
        slot.Settled = false;
        slot.RestPivot = slot.RestRotation * (slot.Pivot * slot.RestScale);
        // The position and rotation of an unmoved part are computed once by the same formula as a
        // moving one, so Apply can reuse them.
        LocalOf(slot, PartPose{}, slot.StillPosition, slot.StillRotation);
        slot.RestUnturn = glm::inverse(slot.RestRotation);
        // Following is computed in the root's space, so both follower and leader have to be direct
        // children of it.
        if (part == nullptr || !slot.RootChild) {
            continue;
        }
        // The leaders are alternatives in order of preference: the first one present wins.
        for (std::string_view leader : part->Leaders) {
            const int index = FindSlot(leader);
            if (index >= 0 && index != static_cast<int>(i) && m_Slots[static_cast<std::size_t>(index)].RootChild) {
                slot.Leader = index;
                break;
            }
        }
    }
    // Leaders first. A chain longer than the slot count is a loop in the table: cut it.
    std::vector<std::size_t> depth(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        for (int at = m_Slots[i].Leader; at >= 0; at = m_Slots[static_cast<std::size_t>(at)].Leader) {
            // With two slots that lead each other, the walk from slot 0 reaches depth 3, more than
            // 2, so slot 0 loses its leader. Slot 1 then ends at depth 1, behind slot 0.
            if (++depth[i] > count) {
                m_Slots[i].Leader = -1;
                depth[i] = 0;
                break;
            }
        }
    }
    // Needs a second loop because a leader may have a higher index than its follower, and its
    // RestUnturn has to be ready.
    for (Slot& slot : m_Slots) {
        if (slot.Leader < 0) {
            continue;
        }
        Slot& leader = m_Slots[static_cast<std::size_t>(slot.Leader)];
        leader.Leads = true;
        slot.StillRelative = leader.RestUnturn * (slot.StillPosition - leader.RestPosition);
    }
    m_Order.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        m_Order[i] = static_cast<int>(i);
    }
    // A leader is less deep than its followers, so sorting by depth lets Apply finish each leader
    // first. Equal depths keep slot order.
    std::stable_sort(m_Order.begin(), m_Order.end(), [&depth](int a, int b) {
        return depth[static_cast<std::size_t>(a)] < depth[static_cast<std::size_t>(b)];
    });

    m_ChannelSlots.clear();
    m_Missing.clear();
    if (m_Set != nullptr) {
        for (const AnimationClip& clip : m_Set->Clips) {
            std::vector<int>& map = m_ChannelSlots.emplace_back();
            for (const ClipChannel& channel : clip.Channels) {
                // The index one past the last slot means the whole figure, and -1 means a part
                // that does not exist, which Sample skips.
                map.push_back(channel.Part == ClipSet::FigurePart ? static_cast<int>(count) : FindSlot(channel.Part));
            }
        }
        // Only clips that the animator's states use are checked for missing parts, and each name
        // is listed once.
        for (const AnimatorState& state : animator.States) {
            const AnimationClip* clip = m_Set->FindClip(state.Name);
            if (clip == nullptr) {
                continue;
            }
            const std::vector<int>& map = m_ChannelSlots[static_cast<std::size_t>(clip - m_Set->Clips.data())];
            for (std::size_t k = 0; k < clip->Channels.size(); ++k) {
                const std::string name(clip->Channels[k].Part);
                if (map[k] < 0 && std::find(m_Missing.begin(), m_Missing.end(), name) == m_Missing.end()) {
                    m_Missing.push_back(name);
                }
            }
        }
    }
    m_Poses.resize(count + 1);
    m_From.resize(count + 1);
    m_Locals.resize(count);
}

void AnimationRig::StartPlay(const Animator& animator) {
    const AnimatorState* state = nullptr;
    for (const AnimatorState& candidate : animator.States) {
        if (candidate.Name == animator.CurrentState()) {
            state = &candidate;
            break;
        }
    }
    const AnimationClip* clip = state != nullptr ? m_Set->FindClip(state->Name) : nullptr;
    // Called before Pose updates m_Time, so m_Time and m_Poses still describe the last pose
    // sampled. The first play has nothing to fade from.
    if (m_Started && animator.TransitionDuration() > 0.0f) {
        if (m_FadeSource == FadeSource::None && m_Clip >= 0) {
            // The old clip plays on under the fade.
            m_FadeSource = FadeSource::Clip;
            m_FromClip = m_Clip;
            m_FromLoop = m_Loop;
            m_FromStart = m_Time;
            m_FromLength = m_Length;
        } else {
            // Cut into a running fade (or out of no clip): fade from what is on screen.
            m_FadeSource = FadeSource::Frozen;
            m_From = m_Poses;
        }
    } else {
        m_FadeSource = FadeSource::None;
    }
    m_Clip = clip != nullptr ? static_cast<int>(clip - m_Set->Clips.data()) : -1;
    m_Loop = state != nullptr ? state->Loop : true;
    // A length of zero or less becomes 1, because it is later used as a divisor when this clip is
    // the one fading out.
    m_Length = state != nullptr && state->Length > 0.0f ? state->Length : 1.0f;
    m_PlayCount = animator.PlayCount();
    m_Started = true;
}

// Marks which slots matter to the reader: 0 is skipped, 1 is computed but not written, 2 is
// computed and written. An empty mask means that every slot is handled.
void AnimationRig::MaskFor(const ReadParts* reader, std::uint64_t version) {
    if (reader == nullptr) {
        m_Mask.clear();
        m_MaskReader = nullptr;
        return;
    }
    const std::size_t count = m_Slots.size();
    if (reader == m_MaskReader && version != 0 && version == m_MaskVersion && m_Mask.size() == count) {
        return;
    }
    m_MaskReader = reader;
    m_MaskVersion = version;
    m_Mask.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        Transform* part = Resolve(m_Slots[i], version);
        if (part == nullptr || !reader->Reads(*part)) {
            continue;
        }
        m_Mask[i] = 2;
        // Followers need their leaders' motion even when nobody reads the leaders. If a read hand
        // follows an arm that follows a body, the hand gets 2 and the others 1; max keeps a 2
        // already given.
        for (int at = m_Slots[i].Leader; at >= 0; at = m_Slots[static_cast<std::size_t>(at)].Leader) {
            unsigned char& mark = m_Mask[static_cast<std::size_t>(at)];
            mark = std::max<unsigned char>(mark, 1);
        }
    }
}

// Slots without a channel are left untouched, so the caller first fills the buffer with default
// poses, which stand for rest. The figure's channel is sampled whatever the mask says.
void AnimationRig::Sample(int clip, float phase, std::vector<PartPose>& poses) const {
    if (clip < 0) {
        return;
    }
    const std::vector<ClipChannel>& channels = m_Set->Clips[static_cast<std::size_t>(clip)].Channels;
    const std::vector<int>& map = m_ChannelSlots[static_cast<std::size_t>(clip)];
    const std::size_t figure = m_Slots.size();
    for (std::size_t k = 0; k < channels.size(); ++k) {
        if (map[k] < 0) {
            continue;
        }
        const auto slot = static_cast<std::size_t>(map[k]);
        if (m_Mask.empty() || slot == figure || m_Mask[slot] != 0) {
            poses[slot] = channels[k].Pose(phase);
        }
    }
}

void AnimationRig::Pose(const Animator& animator, const ReadParts* reader) {
    if (m_Set == nullptr) {
        return;
    }
    // Slots have to be current before the mask is built, and the play started before m_Time is
    // overwritten below.
    if (GetTransform().ChildCount() != m_ChildCount) {
        Rescan();
        LinkSlots(animator);
        m_Dirty = true;
    }
    MaskFor(reader, StructureVersion());
    if (!m_Started || animator.PlayCount() != m_PlayCount) {
        StartPlay(animator);
        m_Dirty = true;
    }
    const float time = std::isfinite(animator.NormalizedTime()) ? animator.NormalizedTime() : 0.0f;
    const float left = animator.TransitionLeft();
    // A frozen animator (speed 0, or a one-shot that has ended) keeps the pose already written.
    if (!m_Dirty && time == m_Time && left == m_LastTransitionLeft) {
        return;
    }
    m_Dirty = false;
    m_Time = time;
    m_LastTransitionLeft = left;

    std::fill(m_Poses.begin(), m_Poses.end(), PartPose{});
    Sample(m_Clip, Phase(time, m_Loop), m_Poses);
    m_Weight = 1.0f;
    if (m_FadeSource != FadeSource::None) {
        const float duration = animator.TransitionDuration();
        if (left <= 0.0f || duration <= 0.0f) {
            m_FadeSource = FadeSource::None;
        } else {
            const float elapsed = duration - left;
            // The weight grows from 0 to 1 over the transition: with a duration of 0.2 and 0.05
            // left, it is 0.15 / 0.2 = 0.75.
            m_Weight = std::clamp(elapsed / duration, 0.0f, 1.0f);
            if (m_FadeSource == FadeSource::Clip) {
                std::fill(m_From.begin(), m_From.end(), PartPose{});
                // The outgoing clip advances at its own tempo: from phase 0.4 with a length of 2
                // s, 0.5 s later it is at 0.65. A frozen source keeps m_From as stored.
                Sample(m_FromClip, Phase(m_FromStart + elapsed / m_FromLength, m_FromLoop), m_From);
            }
            for (std::size_t i = 0; i < m_Poses.size(); ++i) {
                m_Poses[i] = BlendPoses(m_From[i], m_Poses[i], m_Weight);
            }
        }
    }
    Apply();
}

void AnimationRig::Apply() {
    const PartPose& figure = m_Poses[m_Slots.size()];
    const bool figureMoves = !IsIdentity(figure);
    // Own pose about the pivot, then the leader's motion: all in the parent's space.
    const bool masked = !m_Mask.empty();
    // First pass: computes local transforms without touching the scene, in leader-first order
    // because Follow reads the leader's finished result.
    for (int index : m_Order) {
        const auto i = static_cast<std::size_t>(index);
        if (masked && m_Mask[i] == 0) {
            continue;
        }
        const Slot& slot = m_Slots[i];
        const PartPose& pose = m_Poses[i];
        Local& local = m_Locals[i];
        const bool unmoved = IsIdentity(pose);
        if (unmoved) {
            local.Position = slot.StillPosition;
            local.Rotation = slot.StillRotation;
            local.Scale = slot.RestScale;
            local.Still = !figureMoves;
        } else {
            LocalOf(slot, pose, local.Position, local.Rotation);
            local.Scale = slot.RestScale * pose.Scale;
            local.Still = false;
        }
        if (slot.Leader >= 0) {
            Follow(slot, static_cast<std::size_t>(slot.Leader), unmoved, local);
        }
        if (slot.Leads) {
            local.Moves = !AtRest(local.Position, local.Rotation, slot.RestPosition, slot.RestRotation, pose.Scale);
            if (local.Moves) {
                // The leader's turn away from its rest rotation: resting at 30 degrees and now at
                // 50 about the same axis, it carries 20. Follow does not read it while Moves is
                // false.
                local.Carry = local.Rotation * slot.RestUnturn;
            }
        }
    }
    const std::uint64_t version = StructureVersion();
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        if (masked && m_Mask[i] != 2) {
            continue;
        }
        Slot& slot = m_Slots[i];
        const Local& local = m_Locals[i];
        // Nothing moves it and it already holds what the unmoved pose writes: no need to find it again.
        if (local.Still && slot.Settled) {
            continue;
        }
        // Cleared before the lookup, so a part that cannot be found now is still written once it
        // reappears.
        slot.Settled = false;
        Transform* part = Resolve(slot, version);
        if (part == nullptr) {
            continue;
        }
        // Nested parts inherit the figure's motion through their parents; applying it to them too
        // would double it.
        if (figureMoves && slot.RootChild) {
            Write(*part, figure.Offset + figure.Rotation * (figure.Scale * local.Position),
                  figure.Rotation * local.Rotation, figure.Scale * local.Scale);
        } else {
            Write(*part, local.Position, local.Rotation, local.Scale);
        }
        slot.Settled = local.Still;
    }
}

// Rides along with the leader's motion away from its rest.
void AnimationRig::Follow(const Slot& slot, std::size_t leaderIndex, bool unmoved, Local& local) const {
    const Local& led = m_Locals[leaderIndex];
    if (!led.Moves) {
        return;
    }
    const Slot& leader = m_Slots[leaderIndex];
    local.Still = false;
    const glm::vec3 relative =
        unmoved ? slot.StillRelative : leader.RestUnturn * (local.Position - leader.RestPosition);
    // The leader's own scale stretches the distance to the follower, not the follower itself. With
    // the leader at (0,1,0), an offset of (1,0,0) and a quarter turn about z, the follower lands
    // at (0,2,0).
    local.Position = led.Position + led.Rotation * (m_Poses[leaderIndex].Scale * relative);
    local.Rotation = led.Carry * local.Rotation;
}

void AnimationRig::Write(Transform& part, const glm::vec3& position, const glm::quat& rotation,
                         const glm::vec3& scale) {
    // Setters are called only for values that differ, so repeating a pose leaves the transform
    // untouched.
    if (part.LocalPosition() != position || part.LocalRotation() != rotation) {
        part.SetLocalPositionAndRotation(position, rotation);
    }
    if (part.LocalScale() != scale) {
        part.SetLocalScale(scale);
    }
}

}  // namespace platform
