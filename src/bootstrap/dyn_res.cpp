/*
 * Runs the start-up as a chain of coroutines that ends in the game's entry module. Boot awaits the
 * server's list, then the package, then the module. Preparing the package is a chain of its own:
 * InitPackage, RequestPackageVersion, UpdatePackageManifest and Download, where each awaits the
 * next only after succeeding. A failure there returns to Boot, which still tries the module. The
 * later steps share the package pointer that InitPackage sets, and report to the loading window.
 */
#include "bootstrap/dyn_res.hpp"

#include "engine/core/device.hpp"
#include "engine/host/host.hpp"
#include "engine/package/module.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/templates/attributes.hpp"

namespace AOTDynRes {

using namespace engine;

REGISTER_BEHAVIOUR(DynRes);

namespace {

namespace AOTGenericReferences {
constexpr std::array PatchedAOTAssemblyList{"FrameWork.Runtime.dll", "OtherTemp.dll", "Engine.Core.dll",
                                            "Library.Core.dll"};
}

constexpr int further_download_tries = 3;
constexpr std::string_view entry_module = "Assets/HotUpdateDll/HotUpdate.dll.bytes";

} // namespace

void DynRes::configure(const Attributes& attributes) {
    GlobalConfig = DynResConfig::from_settings(attributes.integer("content-version"));
}

Routine DynRes::Boot() {
    log::contain(LoadMetadataForAOTAssemblies);
    // An app version of 1.4 with content version 12 reads "V 1.4.R 12.0".
    window_->SetVersionInfo(fmt::format("V {0}.R {1}.0", device().app_version, GlobalConfig.manifest.version));
    co_await RequestResInfo();
    co_await InitPackage();
    co_await LoadHotUpdateAssembly();
}

void DynRes::LoadMetadataForAOTAssemblies() {
    for (const char* name : AOTGenericReferences::PatchedAOTAssemblyList) {
        // A refused image is only logged, and the loop goes on to the next name.
        const bool loaded = load_supplementary_metadata(ReadAllBytes(name)) == MetadataResult::OK;
        log::info("LoadMetadataForAOTAssembly:{0}. ret:{1}", name, loaded ? "OK" : "BAD_IMAGE");
    }
}

std::string DynRes::ReadAllBytes(const std::string& abName) {
    log::info("ReadAllBytes name: {}", abName);
    // Without a host there is nothing to read from, and the caller gets an empty text.
    return host() ? host()->call("currentActivity", "getFromAssets", {abName}) : "";
}

Routine DynRes::RequestResInfo() {
    // Offline, the request is skipped, and m_RemoteManifest and m_ResUrl stay unset.
    if (device().network_reachable)
        co_await InitResInfo(preferences().get_string("WK_Game_User_Id", "063385865682957"));
}

Routine DynRes::InitResInfo(std::string userID) {
    Task<std::optional<GetResInfoRespData>> request = GetResInfoRequest(GlobalConfig, std::move(userID));
    const auto data = co_await request;
    if (!data)
        co_return;
    // emplace() starts from a fresh manifest. Its version is the local one, since the reply
    // carries versions only for single resources.
    m_RemoteManifest.emplace().version = GlobalConfig.manifest.version;
    m_RemoteManifest->ResetResInfos(data->resInfos);
    m_ResUrl = data->rootDownloadUrl;
    log::info("检测热更配置文件初始化完成");
}

Routine DynRes::InitPackage() {
    package = &packages().create("DefaultPackage");
    const PackageResult result = co_await package->initialise();
    if (!result.succeeded())
        co_return log::error("资源包初始化失败：{}", result.error);
    log::info("资源包初始化成功！");
    co_await RequestPackageVersion();
}

Routine DynRes::RequestPackageVersion() {
    const PackageResult version = co_await package->request_version();
    if (!version.succeeded())
        co_return log::error("{}", version.error);
    log::info("Request package Version : {}", version.text);
    co_await UpdatePackageManifest(version.text);
}

// The version is held by value, so it lives in the coroutine's frame while the update is awaited.
Routine DynRes::UpdatePackageManifest(std::string packageVersion) {
    const PackageResult result = co_await package->update_manifest(packageVersion);
    if (!result.succeeded())
        co_return log::error("{}", result.error);
    co_await Download();
}

Routine DynRes::Download() {
    // Returning here leaves the bar where it was; LoadHotUpdateAssembly runs it up to full later.
    if (package->files_to_download().empty())
        co_return log::info("没有需要下载的文件");
    // The callbacks live in this coroutine's frame, so they last for the whole awaited download.
    const DownloadCallbacks callbacks{
        [](const std::string& file, const std::string& error) { log::warning("'{}'下载失败，原因：{}", file, error); },
        [this](int, int, long long total, long long current) {
            // The total comes before the current amount. 25 of 100 gives 0.25, and a total of 0
            // counts as done instead of dividing by zero.
            window_->SetLoadingProgress(total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 1);
        },
        [this](const std::string& file) { window_->SetLoadingText("Loading:" + file); }};
    const PackageResult result = co_await package->download(further_download_tries, callbacks);
    if (result.succeeded())
        log::info("资源下载成功");
    else
        log::warning("资源下载失败");
}

Routine DynRes::LoadHotUpdateAssembly() {
    const PackageResult asset = co_await package->load(entry_module);
    // Without the module there is nothing to enter, so the loading window is left standing.
    if (!asset.succeeded())
        co_return log::error("the game's entry is refused: {}; ./run builds it again", asset.error);
    const Module::Method entry = Module::load(asset.text).find_method("FrameWork.GameEntry", "LoadGameRoot");
    // The call also starts the closing animation, which lasts closing_seconds; waiting as long
    // lets the bar fill before the entry runs. A full bar costs no wait.
    if (window_->IsLoadingAnimShow())
        co_await real_seconds(LoadingWindow::closing_seconds);
    if (entry)
        entry();
    window_->DisAppear();
}

} // namespace AOTDynRes
