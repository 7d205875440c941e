#include "script/online/PackageInstaller.h"

#include "platform/services/Archive.h"
#include "platform/services/Crypto.h"
#include "platform/services/FileUtils.h"
#include "platform/services/HttpClient.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace {

// Read only from the packaged data, whatever a package holds.
constexpr std::array<const char*, 2> RESERVED_NAMES = {"gameconfig.json", "socialtest.json"};

bool underWay = false;

std::string downloadsFolder() {
    return platform::FileUtils::instance().getWritablePath() + PackageInstaller::DOWNLOADS_FOLDER;
}

PackageInstaller::Result refused(std::string why) { return {false, "", std::move(why)}; }

void discard(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

PackageInstaller::Result checkDigest(const std::string& file, const std::string& digest) {
    const auto bytes = platform::FileUtils::instance().getDataFromFile(file);
    if (!bytes) return refused("cannot read the downloaded file");
    if (platform::Crypto::md5Hex(*bytes) != digest) return refused("the download does not match its digest " + digest);
    return {true, "", ""};
}

std::optional<std::string> reservedFileIn(const std::string& folder) {
    for (const auto& name : platform::FileUtils::listFiles(folder)) {
        if (std::find(RESERVED_NAMES.begin(), RESERVED_NAMES.end(), name) != RESERVED_NAMES.end()) return name;
    }
    return std::nullopt;
}

PackageInstaller::Result unpack(const std::string& archive, const std::string& digest) {
    const std::string folder = PackageInstaller::folderFor(digest);
    // Folders are only ever renamed into place whole, so one under this digest is this package.
    if (std::filesystem::is_directory(folder)) return {true, folder, ""};
    const std::string staging = downloadsFolder() + digest + ".unpacked";
    discard(staging);
    platform::UnzipLimits limits;
    limits.maxTotalBytes = PackageInstaller::MAX_UNPACKED_BYTES;
    const auto unzipped = platform::Archive::unzipSafely(archive, staging, limits);
    if (!unzipped.ok) {
        discard(staging);
        return refused("cannot unpack: " + unzipped.error);
    }
    if (const auto reserved = reservedFileIn(staging)) {
        discard(staging);
        return refused("the package carries " + *reserved + ", which only the game itself provides");
    }
    std::error_code failed;
    std::filesystem::rename(staging, folder.substr(0, folder.size() - 1), failed);
    if (failed) {
        discard(staging);
        return refused("cannot move the package into place: " + failed.message());
    }
    return {true, folder, ""};
}

PackageInstaller::Result finish(const PackageInstaller::Request& request, const std::string& file,
                                const platform::HttpResponse& response) {
    if (!response.ok || response.status != 200) {
        discard(file);
        const std::string why = response.status ? "status " + std::to_string(response.status) : response.error;
        return refused("download failed: " + why);
    }
    if (auto checked = checkDigest(file, request.digest); !checked.ok) {
        discard(file);
        return checked;
    }
    if (request.compressed) return unpack(file, request.digest);
    // Nothing to unpack: the folder stands for the package, empty.
    const std::string folder = PackageInstaller::folderFor(request.digest);
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (failed) return refused("cannot make " + folder + ": " + failed.message());
    return {true, folder, ""};
}

}  // namespace

std::string PackageInstaller::folderFor(const std::string& digest) {
    return platform::FileUtils::instance().getWritablePath() + digest + "/";
}

bool PackageInstaller::install(const Request& request, Done done) {
    if (underWay) return false;
    std::error_code failed;
    std::filesystem::create_directories(downloadsFolder(), failed);
    const std::string file = downloadsFolder() + request.digest + (request.compressed ? ".zip" : ".package");

    platform::HttpRequest get;
    get.url = request.url;
    get.connectTimeout = CONNECT_TIMEOUT_SECONDS;
    get.totalTimeout = TOTAL_TIMEOUT_SECONDS;
    get.maxResponseBytes = MAX_PACKAGE_BYTES;
    get.saveToFile = file;
    get.onComplete = [request, file, done = std::move(done)](const platform::HttpResponse& response) {
        underWay = false;
        const Result result = finish(request, file, response);
        if (done) done(result);
    };
    underWay = true;
    platform::HttpClient::instance().send(std::move(get));
    return true;
}

bool PackageInstaller::isUnderWay() { return underWay; }
