#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

// A dynamic_cast to T that remembers, per concrete type met, whether it succeeds. Systems that sift every live
// component of a scene after each structure change use it: a cast through a deep hierarchy costs far more than a
// look through the few types a scene holds.
template <typename T>
class CachedCast {
public:
    template <typename Base>
    T* operator()(Base& object) {
        const std::type_info* type = &typeid(object);
        for (const auto& [known, is] : m_Known) {
            if (known == type) {
                return is ? static_cast<T*>(&object) : nullptr;
            }
        }
        T* cast = dynamic_cast<T*>(&object);
        m_Known.emplace_back(type, cast != nullptr);
        return cast;
    }

private:
    std::vector<std::pair<const std::type_info*, bool>> m_Known;
};

}  // namespace platform
