/*
 * Keeps a clock over a list of named states. Play picks a state and sets the clock, CrossFade does
 * the same and then starts a fade countdown, and Advance moves both on by scaled time. The current
 * state is held by name and looked up again on each advance, so changing the list leaves no
 * dangling pointer. ReadFields fills the list and the default name, which Awake then starts.
 */
#include "platform/scene/Animator.h"

#include "platform/base/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"

namespace platform {

const AnimatorState* Animator::FindState(std::string_view name) const {
    for (const AnimatorState& state : States) {
        if (state.Name == name) {
            return &state;
        }
    }
    return nullptr;
}

void Animator::Awake() {
    // A state played before Awake is kept; the default only fills an empty slot.
    if (m_Current.empty() && !DefaultState.empty()) {
        Play(DefaultState);
    }
}

bool Animator::Play(std::string_view name, float normalizedTime) {
    if (FindState(name) == nullptr) {
        Log::Warning("Animator of '{0}' has no state '{1}'.", GetGameObject().Name(), std::string(name));
        return false;
    }
    m_Previous = m_Current;
    m_Current = std::string(name);
    m_NormalizedTime = normalizedTime;
    // A plain Play ends any running fade. CrossFade relies on this order: it calls Play first and
    // sets its own times afterwards.
    m_TransitionLeft = 0.0f;
    m_TransitionDuration = 0.0f;
    ++m_PlayCount;
    return true;
}

bool Animator::CrossFade(std::string_view name, float transitionSeconds, float normalizedTime) {
    if (!Play(name, normalizedTime)) {
        return false;
    }
    // A zero or negative duration becomes a hard cut, with IsInTransition false from the start.
    m_TransitionLeft = transitionSeconds > 0.0f ? transitionSeconds : 0.0f;
    m_TransitionDuration = m_TransitionLeft;
    return true;
}

void Animator::Advance(float elapseSeconds) {
    const AnimatorState* state = FindState(m_Current);
    if (state == nullptr) {
        return;
    }
    const float step = elapseSeconds * Speed;
    // The fade runs on scaled time too: at Speed 2, an elapsed 0.1 s takes 0.2 off what is left.
    m_TransitionLeft = m_TransitionLeft > step ? m_TransitionLeft - step : 0.0f;
    // A step of 0.5 s in a state 2 s long adds 0.25.
    m_NormalizedTime += step / state->Length;
    if (!state->Loop && m_NormalizedTime > 1.0f) {
        m_NormalizedTime = 1.0f;
    }
}

bool Animator::ReadFields(ComponentFields& fields) {
    if (const nlohmann::json* states = fields.Raw("states")) {
        if (!states->is_array()) {
            fields.Error("field 'states': expected a list of {\"name\", \"length\", \"loop\"}");
        } else {
            for (const auto& item : *states) {
                ComponentFields stateFields(item);
                AnimatorState state;
                // The object test comes first, so the name is read only from a real object. An
                // entry without a usable name is skipped, since later messages identify the state
                // by it.
                if (!item.is_object() || !stateFields.Read("name", state.Name) || state.Name.empty()) {
                    fields.Error("field 'states': every state needs a non-empty \"name\"");
                    continue;
                }
                stateFields.Read("length", state.Length);
                stateFields.Read("loop", state.Loop);
                for (const std::string& error : stateFields.Errors()) {
                    fields.Error("state '" + state.Name + "': " + error);
                }
                for (const std::string& key : stateFields.UnreadKeys()) {
                    fields.Error("state '" + state.Name + "': unknown field '" + key + "'");
                }
                if (state.Length <= 0.0f) {
                    fields.Error("state '" + state.Name + "': field 'length': must be above 0");
                }
                // Checked before the push, otherwise the state would find itself.
                if (FindState(state.Name) != nullptr) {
                    fields.Error("state '" + state.Name + "': defined twice");
                }
                States.push_back(std::move(state));
            }
        }
    }
    fields.Read("default", DefaultState);
    fields.Read("speed", Speed);
    // Runs after the states are read, so the order of keys in the asset does not matter. An empty
    // default is allowed and leaves Awake with nothing to play.
    if (!DefaultState.empty() && FindState(DefaultState) == nullptr) {
        fields.Error("field 'default': no state '" + DefaultState + "'");
    }
    if (Speed < 0.0f) {
        fields.Error("field 'speed': must not be negative");
    }
    return fields.Errors().empty();
}

}  // namespace platform
