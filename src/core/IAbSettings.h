#pragma once

namespace arena {

// The A/B switches the core managers read: the A/B helper, as GameEntry::AbSettings.
class IAbSettings {
public:
    virtual ~IAbSettings() = default;
    virtual bool ABTest_ChampLevel() const = 0;
    virtual bool ABTest_Collection() const = 0;
};

}  // namespace arena
