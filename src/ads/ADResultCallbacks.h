#pragma once

#include <functional>

#include "ads/ADResult.h"

namespace arena {

using ADResultCallback = std::function<void(const ADResult&)>;

// What a caller wants to hear about one ad; any callback may be empty.
struct ADResultCallbacks {
    ADResultCallback onShowCallback;
    ADResultCallback onFailCallback;
    ADResultCallback onCloseCallback;
    ADResultCallback onClickCallback;
    ADResultCallback onReceiveSuccessCallback;
    ADResultCallback onReceiveFailedCallback;

    ADResultCallbacks() = default;
    ADResultCallbacks(ADResultCallback show, ADResultCallback fail, ADResultCallback close, ADResultCallback click)
        : onShowCallback(std::move(show)),
          onFailCallback(std::move(fail)),
          onCloseCallback(std::move(close)),
          onClickCallback(std::move(click)) {}
    ADResultCallbacks(ADResultCallback show, ADResultCallback close, ADResultCallback click)
        : onShowCallback(std::move(show)), onCloseCallback(std::move(close)), onClickCallback(std::move(click)) {}
    ADResultCallbacks(ADResultCallback show, ADResultCallback close, ADResultCallback click,
                      ADResultCallback receiveSuccess, ADResultCallback receiveFailed)
        : onShowCallback(std::move(show)),
          onCloseCallback(std::move(close)),
          onClickCallback(std::move(click)),
          onReceiveSuccessCallback(std::move(receiveSuccess)),
          onReceiveFailedCallback(std::move(receiveFailed)) {}
    ADResultCallbacks(ADResultCallback close, ADResultCallback click)
        : onCloseCallback(std::move(close)), onClickCallback(std::move(click)) {}
    explicit ADResultCallbacks(ADResultCallback close) : onCloseCallback(std::move(close)) {}

    // Calls a callback of the bundle when it is set. The callback is copied first: it may replace the bundle.
    static void Call(const ADResultCallback& callback, const ADResult& result) {
        if (callback) {
            ADResultCallback copy = callback;
            copy(result);
        }
    }
};

}  // namespace arena
