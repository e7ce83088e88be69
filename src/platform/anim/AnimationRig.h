#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/ClipSet.h"
#include "platform/anim/PartPose.h"
#include "platform/scene/Component.h"

namespace platform {

class Animator;
class ReadParts;
class Transform;

// What the animation system keeps on an animated object: the rest pose of every part, captured the first time the
// object is posed and never again (so poses never drift), and the cross-fade between the clips the animator played.
// Added by AnimationSystem beside the Animator; it lives and dies with the object, pooled or not.
//
// Parts are found by walking child indices from the animator's object and checking the name at the end: a part
// destroyed, moved or renamed is simply not posed, and nothing dangles. The walk is kept until the scene's structure
// changes, which renaming does too.
class AnimationRig : public Component {
public:
    // Uses set for the clips (nullptr: poses nothing). Rest poses captured before are kept.
    void Bind(const std::vector<ClipSet>* library, const ClipSet* set, const Animator& animator);
    const std::vector<ClipSet>* Library() const { return m_Library; }
    const ClipSet* BoundSet() const { return m_Set; }
    std::size_t BoundStateCount() const { return m_StateCount; }

    // Samples the animator's current and previous clip and writes the parts' local transforms. Given a reader,
    // only the parts whose subtree it reads are written (and sampled, with the leaders they follow); those come
    // out exactly as a full pose writes them.
    void Pose(const Animator& animator, const ReadParts* reader = nullptr);

    // Parts named by the clips of the animator's states that the model does not have, in clip order.
    const std::vector<std::string>& MissingParts() const { return m_Missing; }
    // Weight of the current clip in the last pose: below 1 while a cross-fade runs.
    float CurrentWeight() const { return m_Weight; }

private:
    struct Slot {
        std::string Name;                  // the child's name, or a path "a/b"
        std::string Leaf;                  // the last name of the path
        std::vector<std::size_t> Indices;  // child indices from the animator's object
        Transform* Found = nullptr;        // where the indices led, as of FoundVersion
        std::uint64_t FoundVersion = 0;    // the scene's structure version at that walk; 0: walk again
        bool RootChild = false;
        glm::vec3 RestPosition{0.0f};
        glm::quat RestRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 RestScale{1.0f};
        glm::vec3 Pivot{0.0f};
        int Leader = -1;
        // What the formula gives for an unmoved pose, and the inverse rest turn: worked out once per link.
        glm::vec3 StillPosition{0.0f};
        glm::quat StillRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat RestUnturn{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 RestPivot{0.0f};      // the pivot in the parent's space at rest
        glm::vec3 StillRelative{0.0f};  // an unmoved follower's place in its leader's rest frame
        bool Leads = false;             // some other slot follows it
        bool Settled = false;           // last written with nothing moving it, so the same pose stands
    };
    struct Local {
        glm::vec3 Position{0.0f};
        glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 Scale{1.0f};
        // Set on leaders: away from the rest pose, and the turn it hands its followers (rest turn undone).
        glm::quat Carry{1.0f, 0.0f, 0.0f, 0.0f};
        bool Moves = false;
        bool Still = false;  // neither its clip, its leader nor the figure moves it
    };
    enum class FadeSource { None, Clip, Frozen };

    void Rescan();
    // Which slots the reader needs written and computed, as of the scene's structure version.
    void MaskFor(const ReadParts* reader, std::uint64_t version);
    int AddSlot(Transform& part, std::string name, std::vector<std::size_t> indices);
    int FindSlot(std::string_view name) const;
    std::uint64_t StructureVersion() const;
    Transform* Resolve(Slot& slot, std::uint64_t version);
    Transform* Walk(Slot& slot);
    void LinkSlots(const Animator& animator);
    void StartPlay(const Animator& animator);
    void Sample(int clip, float phase, std::vector<PartPose>& poses) const;
    void Apply();
    void Follow(const Slot& slot, std::size_t leaderIndex, bool unmoved, Local& local) const;
    static void Write(Transform& part, const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

    const std::vector<ClipSet>* m_Library = nullptr;
    const ClipSet* m_Set = nullptr;
    std::size_t m_StateCount = 0;
    std::size_t m_ChildCount = 0;
    std::vector<Slot> m_Slots;
    std::vector<int> m_Order;                      // leaders before their followers
    std::vector<std::vector<int>> m_ChannelSlots;  // per clip of the set, per channel: slot, figure or -1
    std::vector<std::string> m_Missing;
    std::vector<PartPose> m_Poses;  // one per slot, then the figure
    std::vector<PartPose> m_From;
    std::vector<Local> m_Locals;

    bool m_Started = false;
    std::uint32_t m_PlayCount = 0;
    int m_Clip = -1;
    bool m_Loop = true;
    float m_Time = 0.0f;  // the current state's normalised time at the last pose
    FadeSource m_FadeSource = FadeSource::None;
    int m_FromClip = -1;
    bool m_FromLoop = true;
    float m_FromStart = 0.0f;   // normalised time of the previous state when the fade began
    float m_Length = 1.0f;      // [Units: s] of the current state
    float m_FromLength = 1.0f;  // [Units: s]
    float m_Weight = 1.0f;
    float m_LastTransitionLeft = -1.0f;
    bool m_Dirty = true;

    // The reader's mask: empty for a full pose. Per slot: 1 computed (a written slot's leader), 2 also written.
    const ReadParts* m_MaskReader = nullptr;
    std::uint64_t m_MaskVersion = 0;
    std::vector<unsigned char> m_Mask;
};

}  // namespace platform
