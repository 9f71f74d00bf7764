/*
 * Keeps resource infos by name and version, builds download addresses from them, and answers
 * whether a file is in the built-in list. DynResManifest pairs the ordered list with an index from
 * name to position, and RemoteServices searches two such manifests. StreamingAssetsHelper holds
 * the built-in files by package; GameQueryServices passes queries to it, and its CompareFileCRC
 * decides how strict the answer is.
 */
#include "bootstrap/manifest.hpp"

#include "engine/core/digest.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/package/resources.hpp"
#include "engine/storage/files.hpp"

namespace AOTDynRes {

using namespace engine;

void DynResManifest::append(DynResInfo info) {
    // The index points at the highest version of a name, while the list keeps every entry.
    // Versions 3, 5 and 4 of one name leave it at the 5; an equal version leaves the earlier entry
    // indexed.
    const DynResInfo* indexed = GetDynResInfoByName(info.name);
    if (!indexed || indexed->version < info.version)
        _resInfosByName[info.name] = resInfos.size();
    // Comes after the indexing, which needs the size before the push as the new position, and the
    // name before it is moved away.
    resInfos.push_back(std::move(info));
}

void DynResManifest::ResetResInfos(std::vector<DynResInfo> infos) {
    resInfos.clear();
    // The stored positions refer to the old list, so both have to be emptied together.
    _resInfosByName.clear();
    for (DynResInfo& info : infos)
        append(std::move(info));
}

const DynResInfo* DynResManifest::GetDynResInfoByName(const std::string& resName) const {
    const auto found = _resInfosByName.find(resName);
    // Points into the vector, so it holds only until the manifest is next changed.
    return found == _resInfosByName.end() ? nullptr : &resInfos[found->second];
}

void DynResManifest::AddResInfo(DynResInfo resInfo) {
    // Stricter than append: a known name is refused even with a newer version.
    if (GetDynResInfoByName(resInfo.name))
        throw std::invalid_argument("resInfo已存在：" + resInfo.name);
    append(std::move(resInfo));
}

std::vector<std::string> DynResManifest::GetAllResNames() const {
    std::vector<std::string> names;
    names.reserve(resInfos.size());
    for (const DynResInfo& info : resInfos)
        names.push_back(info.name);
    return names;
}

long long DynResManifest::GetResInfoTotalVersion() const {
    long long total = 0;
    // Repeated names count each time: versions 3 and 5 of one name add 8.
    for (const DynResInfo& info : resInfos)
        total += info.version;
    return total;
}

RemoteServices::RemoteServices(std::string defaultHostServer, const std::string&, DynResManifest remoteDynResManifest,
                               DynResManifest localDynResManifest)
    : host_(std::move(defaultHostServer)), remote_(std::move(remoteDynResManifest)),
      local_(std::move(localDynResManifest)) {}

std::string RemoteServices::GetRemoteMainURL(const std::string& fileName) const {
    const DynResInfo* info = remote_.GetDynResInfoByName(fileName);
    // The local manifest is asked only when the remote one lacks the name; when neither has it the
    // address is empty.
    if (!info && !(info = local_.GetDynResInfoByName(fileName)))
        return {};
    const std::filesystem::path file = fileName;
    // The version goes between stem and extension, and folders are dropped: "icons/ui.bundle" at
    // version 7 ends in "/ui_7.bundle".
    std::string address =
        fmt::format("{}/{}_{}{}", host_, file.stem().string(), info->version, file.extension().string());
    log::info("服务器请求资源路径：{}", address);
    return address;
}

StreamingAssetsHelper::StreamingAssetsHelper()
    : StreamingAssetsHelper(resources().read("BuildinFileManifest.json").value_or("{}")) {}

StreamingAssetsHelper::StreamingAssetsHelper(std::string_view BuildinFileManifest) {
    // A file listed twice in a package keeps the later checksum, and an element that lacks one of
    // the three keys throws.
    for (const Json& element : parse_json(BuildinFileManifest).value("BuildinFiles", Json::array()))
        _packages[element.at("PackageName")].Elements[element.at("FileName")] = element.at("FileCRC32");
}

bool StreamingAssetsHelper::FileExists(const std::string& packageName, const std::string& fileName,
                                       const std::string& fileCRC32) const {
    const auto package = _packages.find(packageName);
    if (package == _packages.end() || !package->second.Elements.contains(fileName))
        return false;
    // With CompareFileCRC off, being listed is enough; otherwise the checksums must match as text.
    return !service<GameQueryServices>().CompareFileCRC || package->second.Elements.at(fileName) == fileCRC32;
}

bool GameQueryServices::Query(const std::string& packageName, const std::string& fileName, const std::string& fileCRC) {
    return service<StreamingAssetsHelper>().FileExists(packageName, fileName, fileCRC);
}

std::optional<std::string> Utils::GetFileMD5(const std::string& filePath) {
    const auto bytes = read_file(filePath);
    return bytes ? std::optional(md5(*bytes)) : std::nullopt;
}

} // namespace AOTDynRes
