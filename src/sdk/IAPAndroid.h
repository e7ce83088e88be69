#pragma once

#include "sdk/IIAPPlatform.h"
#include "sdk/OrvJavaClass.h"

namespace OrvSDK {

// Purchase calls as static calls on the plug-in's Java class.
class IAPAndroid final : public IIAPPlatform {
public:
    explicit IAPAndroid(IJavaBridge* bridge) : javaClass(bridge) {}

    void BuyProduct(const std::string& productID, const std::string& ext) override;
    void NotifyProductResult(const std::string& orderId) override;
    void GetFailedOrders() override;

private:
    OrvJavaClass javaClass;
};

}  // namespace OrvSDK
