#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace KivSpace::Fsm {

template <typename TOwner, typename TState>
class KivFSM;

// Handler of a machine event: (machine, sender, user data).
template <typename TOwner, typename TState>
using FSMEventHandler = std::function<void(KivFSM<TOwner, TState>* fsm, void* sender, const std::any& userData)>;

// Base of every actor state. Derived states call the base OnInit first so the owner and machine are cached.
// Use together with core/KivFSM.h, which completes the machine type.
template <typename TOwner, typename TState>
class KivFSMState {
public:
    using Fsm = KivFSM<TOwner, TState>;
    using Handler = FSMEventHandler<TOwner, TState>;
    // Returned by SubscribeEvent; a std::function cannot be compared, so removal goes by this id.
    using HandlerId = std::uint64_t;

    explicit KivFSMState(bool isGolbalState = false) : IsGolbalState(isGolbalState) {}
    KivFSMState(const KivFSMState&) = delete;
    KivFSMState& operator=(const KivFSMState&) = delete;
    virtual ~KivFSMState() = default;

    virtual void OnInit(TOwner* owner, Fsm* fsm) {
        _cachedOwner = owner;
        _cachedFsm = fsm;
    }
    virtual void OnEnter(TOwner* /*owner*/, Fsm* /*fsm*/) {}
    virtual void OnUpdate(TOwner* /*owner*/, Fsm* /*fsm*/, float /*dt*/) {}
    virtual void OnExit(TOwner* /*owner*/, Fsm* /*fsm*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(TOwner* /*owner*/, Fsm* /*fsm*/) { _fSMEventHandlers.clear(); }

    // Adds a handler to the list of eventId (the earlier handlers stay and run first).
    HandlerId SubscribeEvent(int eventId, Handler handler) {
        const HandlerId id = _nextHandlerId++;
        _fSMEventHandlers[eventId].push_back({id, std::move(handler)});
        return id;
    }

    // Removes the handler if the event id is known; false when nothing was removed.
    bool UnsubscribeEvent(int eventId, HandlerId handler) {
        auto it = _fSMEventHandlers.find(eventId);
        if (it == _fSMEventHandlers.end()) {
            return false;
        }
        auto& list = it->second;
        for (auto entry = list.begin(); entry != list.end(); ++entry) {
            if (entry->Id == handler) {
                list.erase(entry);
                return true;
            }
        }
        return false;
    }

    void UnsubscribeAllEvent() { _fSMEventHandlers.clear(); }

    bool HasEventHandler(int eventId) const {
        auto it = _fSMEventHandlers.find(eventId);
        return it != _fSMEventHandlers.end() && !it->second.empty();
    }

    // Called by the machine's FireEvent while this state is current.
    void OnEvent(Fsm* fsm, void* sender, int eventId, const std::any& userData) {
        auto it = _fSMEventHandlers.find(eventId);
        if (it == _fSMEventHandlers.end()) {
            return;
        }
        // A handler may subscribe or unsubscribe; run the list as it was when the event arrived.
        const std::vector<Entry> handlers = it->second;
        for (const Entry& entry : handlers) {
            entry.Callback(fsm, sender, userData);
        }
    }

    bool IsGolbalState = false;

protected:
    void ChangeState(Fsm* fsm, TState stateKey) { fsm->ChangeState(stateKey); }

    TOwner* _cachedOwner = nullptr;
    Fsm* _cachedFsm = nullptr;

private:
    struct Entry {
        HandlerId Id;
        Handler Callback;
    };

    std::map<int, std::vector<Entry>> _fSMEventHandlers;
    HandlerId _nextHandlerId = 1;
};

}  // namespace KivSpace::Fsm
