#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A configuration value the game asked for is missing or can not be read as the asked type.
// The game supplies no defaults for configuration, so this is a fault in the shipped data.
class ConfigError : public std::runtime_error {
public:
    explicit ConfigError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
