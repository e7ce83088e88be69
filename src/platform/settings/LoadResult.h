#pragma once

#include <string>
#include <utility>

namespace platform {

// Outcome of loading a config or a dictionary; Message says what went wrong (empty on success).
struct LoadResult {
    bool Ok = false;
    std::string Message;

    static LoadResult Success() { return {true, {}}; }
    static LoadResult Failure(std::string message) { return {false, std::move(message)}; }
    explicit operator bool() const { return Ok; }
};

}  // namespace platform
