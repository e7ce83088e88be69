#pragma once

#include <string>

namespace arena {

// The outcome of one ad: Code 0 is success (a rewarded video watched to the end), anything else a failure.
struct ADResult {
    int Tag = -1;
    int Code = 0;
    std::string Msg;
    // The caller's scene tag.
    std::string Scene;

    ADResult() = default;
    ADResult(int code, std::string msg, int tag) : Tag(tag), Code(code), Msg(std::move(msg)) {}
    ADResult(int code, std::string msg, int tag, std::string scene)
        : Tag(tag), Code(code), Msg(std::move(msg)), Scene(std::move(scene)) {}
};

}  // namespace arena
