#pragma once

namespace arena {

class DRProp;

// The schedule of one prop kind: a first batch after StartRefreshTime, then a batch every RefreshTime.
class PropHelper {
public:
    // A missing row gives a helper that never queues anything.
    explicit PropHelper(int helperId);

    // Adds the frame time; queues the due batch with the prop manager.
    void Update(float elapseSeconds);

    int GetHelperId() const { return _helperID; }
    bool IsStartLoaded() const { return _startLoaded; }

private:
    int _helperID = 0;
    float _timeAdd = 0.0f;
    bool _startLoaded = false;
    bool _valid = false;
    float _startRefreshTime = 0.0f;
    int _startRefreshCount = 0;
    float _refreshTime = 0.0f;
    int _refreshCount = 0;
};

}  // namespace arena
