#pragma once

#include <string>

namespace OrvSDK {

// The purchase calls of the native plug-in.
class IIAPPlatform {
public:
    virtual ~IIAPPlatform() = default;

    virtual void BuyProduct(const std::string& productID, const std::string& ext) = 0;
    virtual void NotifyProductResult(const std::string& orderId) = 0;
    virtual void GetFailedOrders() = 0;
};

}  // namespace OrvSDK
