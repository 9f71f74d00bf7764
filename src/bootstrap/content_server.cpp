/*
 * Asks the content server for its resource list and reads the reply. DynResConfig::from_settings
 * gathers the key, the address and the local version; GetResInfoRequest posts them, awaits the
 * reply and hands a good body to read_res_info_reply. A failed request, a refusal or an unreadable
 * body reaches the awaiting caller as an empty optional, so it has one case to handle.
 */
#include "bootstrap/content_server.hpp"

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/net/http.hpp"
#include "engine/net/settings.hpp"
#include "engine/net/web_reply.hpp"

namespace AOTDynRes {

using namespace engine;

namespace {

constexpr double time_out = 2; // seconds

HttpRequest request_for(const DynResConfig& config, const std::string& userId) {
    const DynResRemoteConfig& server = config.remoteConfig;
    const Json GetResInfoReqBody{
        {"qvkey", config.qvkey}, {"manifestVersion", config.manifest.version}, {"debug", false}, {"userId", userId}};
    // Without a server the whole address stays empty, instead of becoming the bare path.
    return {server.baseUrl.empty() ? "" : server.baseUrl + server.getResInfoPath, "application/json",
            json_text(GetResInfoReqBody), time_out};
}

/// A server may write null for a text that it does not have.
std::string text_in(const Json& object, const char* key) {
    // A missing key reads as null too, so both give an empty text; a value of another type throws.
    const Json value = object.value(key, Json());
    return value.is_null() ? "" : value.get<std::string>();
}

DynResInfo read_info(const Json& info) {
    const Json extra = info.value("extraInfo", Json::object());
    // Only the name is required: at() throws without it, while a missing version counts as 0.
    DynResInfo read{int_in(info.value("version", Json(0))), text_in(info, "md5"), info.at("name")};
    // When extraInfo is null or otherwise no object, the struct's own defaults stay.
    if (extra.is_object())
        read.extraInfo = {text_in(extra, "hash"), extra.value("required", false), extra.value("firstUpdate", true)};
    return read;
}

} // namespace

std::optional<GetResInfoRespData> read_res_info_reply(const std::string& text) {
    return read_reply(content_server, text, [](const Json& CommonResponse) -> std::optional<GetResInfoRespData> {
        const Json data = CommonResponse.value("data", Json());
        GetResInfoRespData read;
        if (!data.is_null()) {
            read.rootDownloadUrl = text_in(data, "rootDownloadUrl");
            log::info("GetResInfoRequest resp.data：{}", loggable(read.rootDownloadUrl));
        }
        // Only a code of 0 is success; any other, whole or not, is the server's refusal.
        const Json code = CommonResponse.value("code", Json(0));
        if (code != 0)
            log::info("GetResInfoRequest result：{0}", loggable_value(code));
        // A missing code counts as 0, so the data decides then; a code of 0 with null data still
        // gives nothing.
        if (code != 0 || data.is_null())
            return std::nullopt;
        // get_ref throws unless this is an array; looping over the value itself would quietly
        // accept null as an empty list.
        for (const Json& info : data.at("resInfos").get_ref<const Json::array_t&>())
            read.resInfos.push_back(read_info(info));
        return read;
    });
}

DynResConfig DynResConfig::from_settings(int local_content_version) {
    DynResConfig config{.qvkey = settings().text("app_key"),
                        .remoteConfig = {settings().url("content_server", "/dc1/dynRes")}};
    config.manifest.version = local_content_version;
    return config;
}

// Both parameters are taken by value because the coroutine is suspended while the request runs,
// and references could outlive what they refer to.
Task<std::optional<GetResInfoRespData>> GetResInfoRequest(DynResConfig config, std::string userId) {
    log::info("GetResInfoRequest 开始请求 ");
    log::info("user {}, content version {}", userId, config.manifest.version);
    const HttpRequest request = request_for(config, userId);
    log::info("POST URL:{}", request.url);
    const HttpReply reply = co_await http().send(request);
    std::optional<GetResInfoRespData> data;
    try {
        if (reply.ok())
            data = read_res_info_reply(reply.body);
        else
            log::info("GetResInfoRequest result：{0}, wr.error {1}", reply.result_name(), reply.error);
    } catch (const std::exception& fault) {
        log::warning("{}", fault.what());
    }
    co_return data;
}

} // namespace AOTDynRes
