#pragma once

#include <any>
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/KivFSMState.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace KivSpace::Fsm {

// The name of a state key in the machine's warnings. A key type gets a readable name by declaring
// `std::string_view ToString(Key)` (or returning std::string) in its own namespace, found by argument-dependent
// lookup; without one an enumeration logs its number.
template <typename TState>
std::string StateKeyName(const TState& key) {
    if constexpr (requires {
                      { ToString(key) } -> std::convertible_to<std::string_view>;
                  }) {
        return std::string(std::string_view(ToString(key)));
    } else if constexpr (std::is_convertible_v<const TState&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_enum_v<TState>) {
        return platform::Format("{0}", static_cast<long long>(key));
    } else {
        return platform::Format("{0}", key);
    }
}

// The state machine of one actor. It owns its states; a concrete machine registers them in its constructor.
//
// States are kept alive until the machine itself is destroyed, even after Shutdown, so a state may shut the machine
// down from inside its own OnUpdate or OnEnter. Destroying the machine from inside one of its states is not safe:
// shut it down there and drop it afterwards.
template <typename TOwner, typename TState>
class KivFSM {
public:
    using State = KivFSMState<TOwner, TState>;
    using StateMap = std::map<TState, std::unique_ptr<State>>;

    explicit KivFSM(TOwner* owner) : Owner(owner) {}
    KivFSM(const KivFSM&) = delete;
    KivFSM& operator=(const KivFSM&) = delete;
    virtual ~KivFSM() = default;

    // A new key: the state's OnInit runs, then the state is stored. A taken key keeps the old state; the new one is
    // dropped without OnInit. Returns whether the state was added.
    bool AddState(TState stateKey, std::unique_ptr<State> state) {
        if (state == nullptr) {
            return false;
        }
        if (_states.find(stateKey) != _states.end()) {
            platform::Log::Warning("State <color=#F8F868>{0}</color> is already exist!!", StateKeyName(stateKey));
            return false;
        }
        State* raw = state.get();
        raw->OnInit(Owner, this);
        _states.emplace(stateKey, std::move(state));
        return true;
    }

    template <typename TConcrete, typename... Args>
    bool AddState(TState stateKey, Args&&... args) {
        return AddState(stateKey, std::make_unique<TConcrete>(std::forward<Args>(args)...));
    }

    void LaunchWithState(TState stateKey) { ChangeState(stateKey); }

    // Exit the current state, then enter the new one. A change to the current state does nothing; a change made
    // by the new state's OnEnter completes before this call returns.
    void ChangeState(TState stateKey) {
        auto it = _states.find(stateKey);
        if (it == _states.end()) {
            platform::Log::Warning("State <color=#F8F868>{0}</color> Not Exist!!", StateKeyName(stateKey));
            return;
        }
        State* next = it->second.get();
        if (next == CurrentState) {
            return;
        }
        if (CurrentState != nullptr) {
            CurrentState->OnExit(Owner, this, false);
        }
        LastState = CurrentState;
        CurrentState = next;
        _currentStateKey = stateKey;
        OnCurrentStateChanged();
        next->OnEnter(Owner, this);
    }

    void Update(float dt) {
        if (CurrentState != nullptr) {
            CurrentState->OnUpdate(Owner, this, dt);
        }
    }

    // Only the current state hears the event.
    void FireEvent(void* sender, int eventId, const std::any& userdata = {}) {
        if (CurrentState != nullptr) {
            CurrentState->OnEvent(this, sender, eventId, userdata);
        }
    }

    void SetData(const std::string& key, std::any value) { _data[key] = std::move(value); }

    // The value under key, or nullptr when absent.
    const std::any* GetData(const std::string& key) const {
        auto it = _data.find(key);
        return it == _data.end() ? nullptr : &it->second;
    }

    // The value under key as a T, or nullptr when absent or stored with another type.
    template <typename T>
    T* GetData(const std::string& key) {
        auto it = _data.find(key);
        return it == _data.end() ? nullptr : std::any_cast<T>(&it->second);
    }

    bool HasData(const std::string& key) const { return _data.find(key) != _data.end(); }

    // Exit the current state (as a shutdown), destroy every state, clear the maps and the blackboard.
    // CurrentState, LastState and CurrentStateKey keep their values.
    void Shutdown() {
        if (CurrentState != nullptr) {
            CurrentState->OnExit(Owner, this, true);
        }
        for (auto& [key, state] : _states) {
            state->OnDestroy(Owner, this);
        }
        for (auto& [key, state] : _states) {
            _retired.push_back(std::move(state));
        }
        for (auto& [key, state] : _globalStates) {
            _retired.push_back(std::move(state));
        }
        _states.clear();
        _globalStates.clear();
        _data.clear();
    }

    const StateMap& States() const { return _states; }
    const StateMap& GlobalStates() const { return _globalStates; }
    TState CurrentStateKey() const { return _currentStateKey; }

    TOwner* const Owner;
    State* CurrentState = nullptr;  // set only by ChangeState, which tells OnCurrentStateChanged
    State* LastState = nullptr;
    // Declared for the actors' code; nothing sets it.
    State* CurrentGlobalState = nullptr;

protected:
    // Right after CurrentState changed, before the new state's OnEnter.
    virtual void OnCurrentStateChanged() {}

private:
    StateMap _states;
    StateMap _globalStates;
    std::unordered_map<std::string, std::any> _data;
    TState _currentStateKey{};
    // States dropped by Shutdown live on until the machine goes, because Shutdown may run inside one of them.
    std::vector<std::unique_ptr<State>> _retired;
};

}  // namespace KivSpace::Fsm
