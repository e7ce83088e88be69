#pragma once

#include "entity/SingletonRegistry.h"

namespace arena {

// Process-wide singleton base of every manager: `class TimeManager : public SingletonMono<TimeManager>`.
//
// Instance() returns the registered instance; when there is none, a T is created, owned by the registry, and woken,
// so managers come into being on first use. An object created elsewhere (a scene component, a test fixture)
// becomes the instance when its Awake runs; the latest object woken wins. SingletonRegistry::ResetAll forgets all
// of them and destroys the ones created on first use.
template <typename T>
class SingletonMono : public SingletonBase {
public:
    static T& Instance() {
        if (s_Self == nullptr) {
            T* created = new T();
            s_Self = created;
            SingletonRegistry::Track(created, &ForgetInstance, true);
            created->Awake();
        }
        return static_cast<T&>(*s_Self);
    }

    static bool HasInstance() { return s_Self != nullptr; }

    // The wake handler: registers this object as the instance. Overrides call it first.
    virtual void Awake() {
        s_Self = this;
        SingletonRegistry::Track(this, &ForgetInstance, false);
    }

    ~SingletonMono() override {
        if (s_Self == this) {
            s_Self = nullptr;
        }
        SingletonRegistry::Untrack(this);
    }

private:
    static void ForgetInstance(SingletonBase* instance) {
        if (s_Self == instance) {
            s_Self = nullptr;
        }
    }

    // Kept as the base type: comparing against `this` while a T is being destroyed must not convert a T pointer.
    inline static SingletonMono* s_Self = nullptr;
};

}  // namespace arena
