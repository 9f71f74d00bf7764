#pragma once

#include "bootstrap/manifest.hpp"
#include "engine/net/web_reply.hpp"
#include "engine/scene/routine.hpp"

namespace AOTDynRes {

struct DynResRemoteConfig {
    std::string baseUrl; ///< empty when no content server is set
    std::string getResInfoPath = "/getResInfos";
};

/// What the start-up knows of its content and of the server for it.
struct DynResConfig {
    std::string qvkey; ///< the app's key: never logged
    DynResManifest manifest;
    DynResRemoteConfig remoteConfig;

    static DynResConfig from_settings(int local_content_version);
};

struct GetResInfoRespData {
    std::vector<DynResInfo> resInfos;
    std::string rootDownloadUrl;
};

/// A real reply lists the package's files in some hundred bytes each: a few dozen files, or a few hundred.
inline constexpr engine::WebService content_server{"the content server", 256 << 10};

/// None when the reply reports a failure or has no data. Throws `engine::UnreadableReply`, whose message may be logged,
/// when it is not the server's reply.
std::optional<GetResInfoRespData> read_res_info_reply(const std::string& text);

/// Reports the local content version, and gives the server's resource list; nothing after any failure.
engine::Task<std::optional<GetResInfoRespData>> GetResInfoRequest(DynResConfig config, std::string userId);

} // namespace AOTDynRes
