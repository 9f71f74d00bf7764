#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace AOTDynRes {

struct DynResExtraInfo {
    std::string hash;
    bool required = false;
    bool firstUpdate = true;
};

/// One file of the content package, as the content server knows it.
struct DynResInfo {
    int version = 0;
    std::string md5;
    std::string name;
    DynResExtraInfo extraInfo;
};

/// A versioned list of resources. Of several with one name the highest version counts, and of those the first.
class DynResManifest {
public:
    int version = 0;

    void ResetResInfos(std::vector<DynResInfo> infos);
    const DynResInfo* GetDynResInfoByName(const std::string& resName) const;
    /// Throws when the name is taken.
    void AddResInfo(DynResInfo resInfo);
    std::vector<std::string> GetAllResNames() const;
    long long GetResInfoTotalVersion() const;

private:
    void append(DynResInfo info);

    std::vector<DynResInfo> resInfos;
    std::map<std::string, std::size_t> _resInfosByName;
};

/// Gives the download addresses of package files.
class RemoteServices {
public:
    RemoteServices(std::string defaultHostServer, const std::string& fallbackHostServer,
                   DynResManifest remoteDynResManifest, DynResManifest localDynResManifest);

    /// Empty for a file that neither manifest lists.
    std::string GetRemoteMainURL(const std::string& fileName) const;
    std::string GetRemoteFallbackURL(const std::string& fileName) const { return GetRemoteMainURL(fileName); }

private:
    std::string host_;
    DynResManifest remote_;
    DynResManifest local_;
};

/// Knows which package files are built into the app, from the resource "BuildinFileManifest".
class StreamingAssetsHelper {
public:
    /// Reads the built-in list; without one it knows no file.
    StreamingAssetsHelper();
    explicit StreamingAssetsHelper(std::string_view BuildinFileManifest);

    bool FileExists(const std::string& packageName, const std::string& fileName, const std::string& fileCRC32) const;

private:
    struct PackageQuery {
        std::map<std::string, std::string> Elements; ///< each file's CRC
    };
    std::map<std::string, PackageQuery> _packages;
};

struct GameQueryServices {
    bool CompareFileCRC = false;

    static bool Query(const std::string& packageName, const std::string& fileName, const std::string& fileCRC);
};

namespace Utils {
/// None when the file cannot be read.
std::optional<std::string> GetFileMD5(const std::string& filePath);
} // namespace Utils

} // namespace AOTDynRes
