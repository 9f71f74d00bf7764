#pragma once

#include "engine/host/host.hpp"
#include "framework/singletons.hpp"

namespace game {

/// The one entry for rewarded videos. It also takes the advertising messages of an iOS layer, which it only logs.
class ADSDK : public MonoSingleton<ADSDK>, public engine::HostListener {
public:
    std::string ParamKey;

    /// The callback runs once if the video is watched to its end, and not at all when its owner has gone by then.
    template <class Owner, class Callback>
    static void ShowVideo(Owner* owner, Callback completeCallback) {
        ShowVideo(engine::guarded(owner, std::move(completeCallback)));
    }
    /// For a callback that belongs to no screen.
    static void ShowVideo(engine::Action completeCallback);
    static void SDKInit() {}

    bool on_host_message(std::string_view method, const std::string& argument) override;

private:
    void OnGetParamError(std::string_view errorMsg) const;
};

/// There are no online parameters to be had.
namespace OnlineParameterSDK {
std::optional<std::string> GetParamOf(std::string_view onlineKey);
void OnGetParamSuccess(std::string_view msg);
} // namespace OnlineParameterSDK

} // namespace game

namespace Billiard::PaymentSDK {

/// Starts the host's payment for a product. The host is told nothing but the product.
void Pay(const std::string& goodsName, const std::string& goodsTag, const std::string& tradeNo,
         const std::string& transmitArgs, bool isChina);

} // namespace Billiard::PaymentSDK
