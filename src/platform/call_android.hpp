#pragma once

#include "engine/host/host.hpp"
#include "game/prelude.hpp"

namespace game {

/// The bridge to the host: calls out by method name, and the messages that come back.
class CallAndroid : public Behaviour, public engine::HostListener {
public:
    static Ref<CallAndroid> Instance() { return instance; }

    /// The callback runs once, when the host says that the video was watched to its end.
    void showVideoForAndroid(Action callBack, int nRewardType);
    /// Starts paying for the diamond pack that the product stands for; the pack is granted when the host says so.
    void CallPay(int payPlatform, const std::string& productId, const std::string& amount,
                 const std::string& description, const std::string& title, const std::string& ext,
                 const std::string& orderid);
    bool payment_pending() const { return awaiting_payment_; }
    /// The store's identifier of a diamond pack.
    static std::string product_id(int pack);
    /// And the one that the bridge and the payment service know it by.
    static std::string bridge_product(int pack);
    /// Grants a pack's diamonds and tells the open screens.
    static void grant_pack(int pack, bool restored);

    static void Call_AppQuit();
    static void callAndroideshowcomment();
    static void GetShopPrice();
    static void callAndroidOppoMoreGame();
    static void Call_Login(Action afterLogin, Action faildLogin);
    static void showInterstitialForAndroid();
    static void Call_Logout();
    static void payForDiamond(int nIndex, int nDiamondCount, int nCostRmb);
    static void payForDiamond(int nIndex, int nDiamondCount, int nCostRmb, const std::string& str_orderID);
    static void ShakePhone();
    static void loginByQQ();
    static void loginByWX();
    static void RestartApk() {}
    static void DelayedLoad() {}
    static void Call_PayAilPay() {}
    static void ShowFeedBack(const std::string& /*data*/) {}

    bool on_host_message(std::string_view method, const std::string& argument) override;

private:
    void on_create() override;
    void PayCallback(const std::string& isSuccess);

    static inline Ref<CallAndroid> instance;
    Action androidVideoCallback;
    Action act_afterLogin, act_faildLogin;
    std::optional<int> pack_being_paid_;
    bool awaiting_payment_ = false;
};

} // namespace game
