#pragma once

#include "framework/singletons.hpp"

// The bridges to iOS and to a mini-game platform. The game runs on neither, so they do nothing, only log, or give fixed
// answers; they keep the names that native code would be linked against.

namespace QVSDK {

/// The maker's facade for advertising, rating and payment on iOS.
class QVTools : public FrameWork::MonoSingleton<QVTools> {
public:
    using Text = std::string_view;

    engine::Action kOnShowVideoComplete;

    static void Init(Text /*qvKey*/) { engine::log::info("初始化IOS广告QuorvinKEy:"); }
    static bool IsIOSVideoAvaliable() { return false; }
    static int IOSAZIsVideoAvaliable(Text /*zoneId*/) { return 0; }
    static int IOSAZPresentVideo(Text /*zoneId*/) { return 0; }
    static std::string GetParamOf(Text /*onlineKey*/) { return "null"; }
    static std::string IOSQVSdkgetParamOf(Text /*key*/) { return "null"; }
    static bool IOSQVSdkisCanRate() { return false; }
    static bool SystemVersionAllowShowMJDrainage() { return true; }
    static std::string CHTToCHS(std::string strGet) { return strGet; }
    static void IOSQVSdkInit(Text /*objectName*/, Text /*appId*/, Text /*qvKey*/, Text /*qvChannel*/) {}
    static void IOSQVSdkInitAdSdk() {}
    static void IOSQVSdkrateWithTip(Text /*objectName*/, Text /*title*/, Text /*message*/, Text /*yesButton*/,
                                    Text /*noButton*/, Text /*rateSuccessMessage*/) {}
    static void IOSQVSdkrateWithUrl(Text /*objectName*/, Text /*rateSuccessMessage*/) {}
    static void IOSQVSdkreviewPort() {}
    static void IOSAZLoadRemoteConfig() {}
    static void IOSPAY(Text /*goodsName*/, Text /*goodsTag*/, Text /*tradeNo*/, Text /*transmitArgs*/,
                       bool /*isChina*/) {}

private:
    void RegisterInstance() override;
};

} // namespace QVSDK

namespace game {

/// The native features of iOS.
class ProtogenesisSDK : public MonoSingleton<ProtogenesisSDK> {
public:
    using Text = std::string_view;
    using Callback = const engine::Action&;

    static std::string GetBuildNum() { return {}; }
    static std::string CompressTexture(Text /*imagePath*/) { return {}; }
    static void UpdateLvName() {}
    static void GetIDFA() {}
    static void IDFACallBack(Text /*str*/) {}
    static void GetBattery() {}
    static void BatteryCallBack(Text /*str*/) {}
    static void BatteryChargingState(Text /*str*/) {}
    static void MessageCallBack(Text /*str*/) {}
    static void MessageCallBack() {}
    static void ShowOnlyMessage(Text /*title*/) {}
    static void ShowMessage(Text /*title*/) {}
    static void ShowMessage(Text /*title*/, Text /*ok*/) {}
    static void ShowMessage(Text /*title*/, Text /*message*/, Text /*ok*/) {}
    static void CopyTextToiOS(Text /*message*/) {}
    static void StartShake(int /*level*/) {}
    static void InitShanYanSDK() {}
    static void GetShanYanPhoneNum(Text /*titleStr*/) {}
    static void CallBackShanYanPhoneNum(Text /*str*/) {}
    static void CallBackShanYanOperators(Text /*str*/) {}
    static void GetIOSPhotos() {}
    static void IOSOpenCamera() {}
    static void FullScreenshots() {}
    static void SaveImageToPhotosAlbum() {}
    static void SaveImageToPhotosAlbum(Text /*textureName*/, Text /*texture*/, Callback /*saveCallBack*/) {}
    static void SaveImageToPhotosAlbumCallBack(Text /*str*/) {}
    static void SelectIOSPhotosCallBack(Text /*pathInfo*/) {}
    static void NoHavePhotoJurisdiction(Text /*str*/) {}
    static void StartNetWorkChecker() {}
    static void NetWorkCheckerFinishCallBack(Text /*str*/) {}
    static void InitNoNetWorkListener() {}
    static void ChangeNoNetWorkCallBack(Text /*str*/) {}
    static void DetectionFeedBackCount() {}
    static void FeedBackCountCallBack(Text /*str*/) {}
    static void PrimordialEvaluate() {}
    static void PrimordialEvaluateByMac() {}
    static void OpenIOSAppStore(Text /*appID*/) {}
};

/// Videos and sharing on a mini-game platform.
class WXSDK : public Singleton_<WXSDK> {
public:
    engine::Action OnVideoCompleteCallBack, ShareCompleteCallBack;
    /// The share under way.
    std::string Urltemp, Texttemp, ShardID, Image_ID;

    static void init() { engine::log::info("WXSDK init begin"); }
    void ShowAdVideo(const engine::Action& CallBack);
    void OnShareClick(std::string PosID) { start(share(std::move(PosID))); }
    /// Only the platform could resolve it.
    static engine::Future<bool> Share(int /*id*/) { return {}; }
    static void GotoMoreGameApp(std::string_view /*_appID*/) {}
    static void GotoWXRate() {}

private:
    void on_start() override { init(); }
    engine::Routine share(std::string PosID);
};

} // namespace game
