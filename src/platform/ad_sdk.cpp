/*
 * Hands rewarded videos and payments to the Android bridge and takes in the messages of the iOS
 * layer. ShowVideo gives its callback to CallAndroid, so the reward comes back through that bridge
 * and not through on_host_message here. A parameter reply goes on to OnlineParameterSDK, which
 * finds no value for any key.
 */
#include "platform/ad_sdk.hpp"

#include "engine/core/strings.hpp"
#include "framework/game_model.hpp"
#include "platform/call_android.hpp"
#include "platform/other_platforms.hpp"

#include <map>

namespace game {

REGISTER_BEHAVIOUR(ADSDK);

namespace {

const std::map<std::string_view, std::string_view> logged_messages{{"OnVideoLoadSuccess", "IOS视频加载完成"},
                                                                   {"OnVideoComplete", "IOS视频播放完成"},
                                                                   {"OnVideoClick", "视频被点击"},
                                                                   {"OnVideoClose", "视频被关闭"},
                                                                   {"OnVideoSkip", "视频被跳过"}};

} // namespace

void ADSDK::ShowVideo(Action completeCallback) {
    CallAndroid::Instance()->showVideoForAndroid(std::move(completeCallback), 0);
}

bool ADSDK::on_host_message(std::string_view method, const std::string& argument) {
    if (logged_messages.contains(method)) {
        log::info("{}", logged_messages.at(method));
        // Completion is the one message of the map that goes further than the log. The facade and
        // its callback may each be missing, so both are tested first; the callback is not cleared
        // here.
        if (const QVSDK::QVTools* facade = QVSDK::QVTools::Ins();
            method == "OnVideoComplete" && facade && facade->kOnShowVideoComplete)
            facade->kOnShowVideoComplete();
    } else if (method == "OnVideoDisplayError") {
        // The added comma provides the second part when the host sends no error text: "z1" becomes
        // "z1," and splits into "z1" and "". This counts on split keeping empty parts, since
        // parts[1] is read unchecked.
        const std::vector<std::string> parts = engine::split(argument + ',', ',');
        log::info("视频播放失败：zoneID:{},errorMsg{}", parts[0], parts[1]);
    } else if (method == "GetParamBack" && !argument.empty()) {
        log::info("在线参数获取成功 ：{}", argument);
        OnlineParameterSDK::OnGetParamSuccess(argument);
    } else if (method == "GetParamBack" || method == "GetParamError") {
        // An empty GetParamBack fails the test above and lands here with a fixed text, while
        // GetParamError brings its own.
        OnGetParamError(method == "GetParamBack" ? "获取在线参数值为空" : argument);
    } else {
        return false;
    }
    return true;
}

void ADSDK::OnGetParamError(std::string_view errorMsg) const {
    log::info("在线参数{},解析失败 errorMsg:{}", ParamKey, errorMsg);
}

std::optional<std::string> OnlineParameterSDK::GetParamOf(std::string_view onlineKey) {
    log::info("获取在线参数：{}", onlineKey);
    return std::nullopt;
}

void OnlineParameterSDK::OnGetParamSuccess(std::string_view msg) {
    log::info(" ------ 获取在线参数开始 ------ {} ", msg);
    // The version does not come from msg: GetParamOf returns nullopt, and that is what
    // OnlineVersion is given.
    Billiard::GameModel::Instance().OnlineVersion = GetParamOf("QVVersion");
    log::info("当前参数版本号： 解析在线完成 ------ ");
}

} // namespace game

void Billiard::PaymentSDK::Pay(const std::string& goodsName, const std::string&, const std::string&, const std::string&,
                               bool) {
    constexpr int pay_platform = 5;
    // CallPay compares goodsName with product_id to remember the pack, so the name must have
    // exactly that form for the payment to grant anything.
    game::CallAndroid::Instance()->CallPay(pay_platform, goodsName, "amount", "description", "title", "ext", "orderid");
}
