#pragma once

#include <cstddef>

namespace arena {

// Common base of every manager singleton, so the registry can clear and destroy them without knowing their types.
class SingletonBase {
public:
    SingletonBase() = default;
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;
    virtual ~SingletonBase() = default;

    // Resets the per-match state; managers override it (the base keeps nothing).
    virtual void ClearAllCached() {}
};

// Every live singleton, in the order it registered. ResetAll gives each test (and a restarted session) a clean world.
class SingletonRegistry {
public:
    // Called with the object whose static instance pointer must be dropped.
    using Forget = void (*)(SingletonBase*);

    // Records a registered instance. Owned instances were created on first use and are destroyed by ResetAll;
    // the others belong to whoever created them and are only forgotten. Tracking an object twice is harmless.
    static void Track(SingletonBase* instance, Forget forget, bool owned);
    // Called by a singleton's destructor.
    static void Untrack(SingletonBase* instance);

    // Forgets every instance (newest first) and destroys those created on first use. Singletons that a destructor
    // creates on the way are reset as well.
    static void ResetAll();

    static std::size_t LiveCount();
    static bool IsTracked(const SingletonBase* instance);
};

}  // namespace arena
