#pragma once

#include <string_view>
#include <vector>

#include "entry/GameEntry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace arena {

// Components of named objects of the loaded scenes (GameEntry::Scene), added where missing.
class CompUtility {
public:
    // The T of the object named selfName, or nullptr when no loaded scene has such an object.
    template <typename T>
    static T* AddComponentToSelf(std::string_view selfName) {
        platform::GameObject* self = FindObject(selfName);
        return self != nullptr ? &GetOrAdd<T>(*self) : nullptr;
    }

    // The T of every direct child of that object, in child order; empty when there is no such object.
    template <typename T>
    static std::vector<T*> AddComponentToSelfChilds(std::string_view selfName) {
        std::vector<T*> components;
        platform::GameObject* self = FindObject(selfName);
        if (self == nullptr) {
            return components;
        }
        const std::vector<platform::Transform*> children = self->GetTransform().Children();
        components.reserve(children.size());
        for (platform::Transform* child : children) {
            components.push_back(&GetOrAdd<T>(child->GetGameObject()));
        }
        return components;
    }

private:
    static platform::GameObject* FindObject(std::string_view name) { return GameEntry::Scene->FindObject(name); }

    template <typename T>
    static T& GetOrAdd(platform::GameObject& object) {
        if (T* existing = object.GetComponent<T>()) {
            return *existing;
        }
        return object.AddComponent<T>();
    }
};

}  // namespace arena
