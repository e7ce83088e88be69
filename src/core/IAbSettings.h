#pragma once

namespace arena {

// The A/B switches the core managers read. The A/B helper implements it and registers itself in
// GameEntry::AbSettings; without one the managers keep their current values.
class IAbSettings {
public:
    virtual ~IAbSettings() = default;
    virtual bool ABTest_ChampLevel() const = 0;
    virtual bool ABTest_Collection() const = 0;
};

}  // namespace arena
