/*
 * Passes purchase calls to the platform object chosen for the device and turns the plug-in's JSON
 * answers into game events. Calls go out through m_Platform; answers come back separately through
 * the three callback methods, which parse the message, check its code and invoke the matching
 * event. An empty code is logged as an error and raises no event.
 */
#include "sdk/IAPManager.h"

#include "platform/base/Log.h"
#include "sdk/CallbackData.h"
#include "sdk/IAPAndroid.h"
#include "sdk/IAPIOS.h"

namespace OrvSDK {

IAPManager::IAPManager(SDKPlatform platform, IJavaBridge* bridge) {
    // The platform is set before s_Instance is published, so a caller coming through s_Instance
    // finds m_Platform filled.
    UsePlatform(platform, bridge);
    s_Instance = this;
}

void IAPManager::UsePlatform(SDKPlatform platform, IJavaBridge* bridge) {
    if (platform == SDKPlatform::IOS) {
        m_Platform = std::make_unique<IAPIOS>();
    } else {
        // Every platform other than IOS gets the Java implementation, which works through the
        // given bridge.
        m_Platform = std::make_unique<IAPAndroid>(bridge);
    }
}

IAPManager::~IAPManager() {
    // A manager created later takes over s_Instance, so an older one must not clear it when
    // destroyed.
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

void IAPManager::BuyProduct(const std::string& productID, const std::string& ext) {
    m_Platform->BuyProduct(productID, ext);
}

void IAPManager::NotifyProductResult(const std::string& orderId) {
    m_Platform->NotifyProductResult(orderId);
}

void IAPManager::GetFailedOrders() {
    m_Platform->GetFailedOrders();
}

void IAPManager::onPayResultCallback(const std::string& data) {
    const CallbackData dic =
        CallbackData::Parse(data, CallbackData::DefaultMapLogPrefix, CallbackData::Payload::Withheld);
    const std::string code = dic.GetString(codeStr);
    const std::string orderNo = dic.GetString(orvOrderNoStr);
    const std::string errorMsg = dic.GetString(errorMsgStr);
    const std::string prodId = dic.GetString(prodIdStr);
    platform::Log::Info("购买回调Code: " + code);
    if (code.empty()) {
        platform::Log::Error("callback data invalid");
        return;
    }
    if (code == "0") {
        m_OnPurchaseSucceed.Invoke(orderNo, prodId);
    } else if (code == "-1") {
        // Codes other than "0" and "-1" are logged above but raise neither event.
        m_OnPurchaseFailed.Invoke(errorMsg, prodId);
    }
}

void IAPManager::getFailedOrdersByPlatCallback(const std::string& data) {
    CallbackData dic = CallbackData::Parse(data, CallbackData::DefaultMapLogPrefix, CallbackData::Payload::Withheld);
    const std::string code = dic.GetString(codeStr);
    platform::Log::Info("获得失败订单数据回调Code: " + code);
    if (code.empty()) {
        platform::Log::Error("callback data invalid");
        return;
    }
    // Tested on the text read earlier, before the code in the message may be rewritten below.
    if (code != "0") {
        return;
    }
    // The receiver tells a message that carries orders by the number 1 in "code".
    if (dic.Contains(FailedOrderListStr) && dic.GetMap()[FailedOrderListStr].is_array()) {
        dic.GetMap()[codeStr] = 1;
    }
    // Also invoked when the message has no order array; the code then goes out as it came in.
    m_OnFailedOrderCallBack.Invoke(dic.Dump());
}

void IAPManager::onNotifyResultCallback(const std::string& data) {
    const CallbackData dic =
        CallbackData::Parse(data, CallbackData::DefaultMapLogPrefix, CallbackData::Payload::Withheld);
    const std::string code = dic.GetString(codeStr);
    const std::string errorCode = dic.GetString(errorCodeStr);
    const std::string errorMsg = dic.GetString(errorMsgStr);
    platform::Log::Info("通知平台回调Code: " + code);
    if (code.empty()) {
        platform::Log::Error("callback data invalid");
        return;
    }
    if (code == "0") {
        m_NotifyResultSucceed.Invoke();
    } else if (code == "-1") {
        m_NotifyResultFailed.Invoke(errorMsg, errorCode, errorMsg);
    }
}

}  // namespace OrvSDK
