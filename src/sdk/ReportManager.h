#pragma once

namespace OrvSDK {

// The SDK's reporting kit lives on the SDK object too; the game never calls it, it only registers itself.
class ReportManager {
public:
    ReportManager() { s_Instance = this; }
    ~ReportManager() {
        if (s_Instance == this) {
            s_Instance = nullptr;
        }
    }
    ReportManager(const ReportManager&) = delete;
    ReportManager& operator=(const ReportManager&) = delete;

    static ReportManager* Instance() { return s_Instance; }

private:
    static inline ReportManager* s_Instance = nullptr;
};

}  // namespace OrvSDK
