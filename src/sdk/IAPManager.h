/*
 * Connects game code that wants purchase results with the platform wrapper that makes the calls.
 * Listeners register first and keep the returned id, then a purchase call goes out through the
 * wrapper, and the answering message is handed to one of the callback methods, which invokes the
 * listeners. The handler lists belong to the manager, not to the wrapper, so they outlive a
 * platform or bridge change.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/CallbackList.h"
#include "sdk/IIAPPlatform.h"
#include "sdk/IJavaBridge.h"
#include "sdk/SDKPlatform.h"

namespace OrvSDK {

// Purchases of the native plug-in and the payment messages that answer them.
class IAPManager {
public:
    using HandlerId = std::uint64_t;
    using PurchaseHandler = std::function<void(const std::string& first, const std::string& productId)>;
    using TextHandler = std::function<void(const std::string& json)>;
    using NotifyFailedHandler =
        std::function<void(const std::string& errorMsg, const std::string& errorCode, const std::string& message)>;

    // Keys of the payment messages.
    std::string codeStr = "code";
    // The key names are ordinary members read while a message is handled, so a changed value
    // applies from the next message on.
    std::string orvOrderNoStr = "orvOrderNo";
    std::string prodIdStr = "prodId";
    std::string errorCodeStr = "errorCode";
    std::string errorMsgStr = "errorMsg";
    // An array under this key is what makes a successful failed-orders message go out with the
    // number 1 as its code.
    std::string FailedOrderListStr = "FailedOrderList";
    std::string orderNoStr = "orderNo";
    std::string platStatusStr = "platStatus";
    std::string clientStatusStr = "clientStatus";

    // The bridge is not owned. It may be null, in which case Android calls are logged and dropped.
    IAPManager(SDKPlatform platform, IJavaBridge* bridge);
    ~IAPManager();
    // A copy could not share the owned wrapper, and the shared instance pointer refers to one
    // particular object.
    IAPManager(const IAPManager&) = delete;
    IAPManager& operator=(const IAPManager&) = delete;

    // Null before a manager is constructed and after the registered one is destroyed, so callers
    // must check it.
    static IAPManager* Instance() { return s_Instance; }

    // Picks the wrappers the calls go through; a bridge change takes effect here.
    void UsePlatform(SDKPlatform platform, IJavaBridge* bridge);

    // (order number, product id)
    HandlerId AddOnPurchaseSucceed(PurchaseHandler h) { return m_OnPurchaseSucceed.Add(std::move(h)); }
    // Takes the id that the matching Add returned; each list is separate, so an id must go back to
    // the list it came from.
    bool RemoveOnPurchaseSucceed(HandlerId id) { return m_OnPurchaseSucceed.Remove(id); }
    // (error message, product id)
    HandlerId AddOnPurchaseFailed(PurchaseHandler h) { return m_OnPurchaseFailed.Add(std::move(h)); }
    bool RemoveOnPurchaseFailed(HandlerId id) { return m_OnPurchaseFailed.Remove(id); }
    // The handler receives the whole message as JSON text, not single fields, and has to parse it
    // itself.
    HandlerId AddOnFailedOrderCallBack(TextHandler h) { return m_OnFailedOrderCallBack.Add(std::move(h)); }
    bool RemoveOnFailedOrderCallBack(HandlerId id) { return m_OnFailedOrderCallBack.Remove(id); }
    HandlerId AddNotifyResultSucceed(std::function<void()> h) { return m_NotifyResultSucceed.Add(std::move(h)); }
    bool RemoveNotifyResultSucceed(HandlerId id) { return m_NotifyResultSucceed.Remove(id); }
    HandlerId AddNotifyResultFailed(NotifyFailedHandler h) { return m_NotifyResultFailed.Add(std::move(h)); }
    bool RemoveNotifyResultFailed(HandlerId id) { return m_NotifyResultFailed.Remove(id); }

    void BuyProduct(const std::string& productID, const std::string& ext);
    void NotifyProductResult(const std::string& orderId);
    void GetFailedOrders();

    // These three names are also the message names: OrvSDKManager builds its routing table from
    // the method names, so renaming one changes which message it receives.
    void onPayResultCallback(const std::string& data);
    void getFailedOrdersByPlatCallback(const std::string& data);
    void onNotifyResultCallback(const std::string& data);

private:
    static inline IAPManager* s_Instance = nullptr;

    // Set in the constructor and only ever replaced by another wrapper, so the forwarding calls
    // use it without a null check.
    std::unique_ptr<IIAPPlatform> m_Platform;
    platform::CallbackList<const std::string&, const std::string&> m_OnPurchaseSucceed;
    platform::CallbackList<const std::string&, const std::string&> m_OnPurchaseFailed;
    platform::CallbackList<const std::string&> m_OnFailedOrderCallBack;
    platform::CallbackList<> m_NotifyResultSucceed;
    platform::CallbackList<const std::string&, const std::string&, const std::string&> m_NotifyResultFailed;
};

}  // namespace OrvSDK
