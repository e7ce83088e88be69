/*
 * Forwards each purchase call to a static Java method through a lazily made object; when that
 * object cannot be made, the call is dropped after the log entry and the caller gets no result.
 */
#include "sdk/IAPAndroid.h"

namespace OrvSDK {

void IAPAndroid::BuyProduct(const std::string& productID, const std::string& ext) {
    if (JavaObject* java = javaClass.Get()) {
        java->CallStatic("buyProduct", productID, ext);
    }
}

void IAPAndroid::NotifyProductResult(const std::string& orderId) {
    if (JavaObject* java = javaClass.Get()) {
        java->CallStatic("notifyProductResult", orderId);
    }
}

void IAPAndroid::GetFailedOrders() {
    if (JavaObject* java = javaClass.Get()) {
        java->CallStatic("getFailedOrders");
    }
}

}  // namespace OrvSDK
