/*
 * Registers these bridges as behaviours and holds their few longer methods: the facade is kept
 * across scenes, and a share fills in its fields before it waits for an answer.
 */
#include "platform/other_platforms.hpp"

#include "engine/net/settings.hpp"
#include "game/prelude.hpp"

namespace QVSDK {

REGISTER_BEHAVIOUR(QVTools);

void QVTools::RegisterInstance() {
    MonoSingleton::RegisterInstance();
    object().keep_across_scenes();
}

} // namespace QVSDK

namespace game {

REGISTER_BEHAVIOUR(ProtogenesisSDK);
REGISTER_BEHAVIOUR(WXSDK);

void WXSDK::ShowAdVideo(const Action&) {
    log::info("qqq 播放视频");
    // The callback passed in is not kept, and one set earlier is dropped.
    OnVideoCompleteCallBack = nullptr;
}

Routine WXSDK::share(std::string PosID) {
    Urltemp = engine::settings().text("share_picture");
    Image_ID = engine::settings().text("share_picture_id");
    Texttemp = "有人@我，没有人能闯过第三关";
    ShardID = std::move(PosID);
    // ShareCompleteCallBack depends on this result, so it cannot run before the future is
    // resolved.
    const bool shared = co_await Share(0);
    log::info("{}", shared ? "qqq  分享回调监听" : "qqq  分享回调监听失败");
    if (shared && ShareCompleteCallBack)
        ShareCompleteCallBack();
    log::info("qqq  分享是否成功{}", shared ? "True" : "False");
}

} // namespace game
