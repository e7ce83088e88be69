#pragma once

#include "sdk/IIAPPlatform.h"

namespace OrvSDK {

// The plug-in has no iOS side yet: every call does nothing.
class IAPIOS final : public IIAPPlatform {
public:
    void BuyProduct(const std::string&, const std::string&) override {}
    void NotifyProductResult(const std::string&) override {}
    void GetFailedOrders() override {}
};

}  // namespace OrvSDK
