/*
 * Carries an index, a name and a camp to whoever handles the event. Create fills a new instance
 * and hands its ownership to the caller; Clear puts back the same defaults the fields are declared
 * with.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/event/GameEventArgs.h"
#include "types/CampType.h"

namespace arena {

// One player is being put into the level (for the loading form).
class LoadPlayerEvent : public platform::GameEvent<LoadPlayerEvent> {
public:
    int Index = 0;
    std::string Name;
    ::arena::CampType CampType = ::arena::CampType::Public;

    static std::unique_ptr<LoadPlayerEvent> Create(int index, std::string name, ::arena::CampType camp) {
        auto e = std::make_unique<LoadPlayerEvent>();
        e->Index = index;
        e->Name = std::move(name);
        e->CampType = camp;
        return e;
    }

    void Clear() override {
        Index = 0;
        Name.clear();
        CampType = ::arena::CampType::Public;
    }
};

}  // namespace arena
