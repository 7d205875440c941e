#pragma once

#include "OnlineFixture.h"

#include "platform/services/Crypto.h"
#include "script/online/PackageInstaller.h"
#include "script/shell/DataHelper.h"
#include "tests/platform/services/ZipBuilder.h"

#include <fstream>
#include <iterator>
#include <map>

// Content packages served by the local server: a zip is built from named entries, put on a path of
// the server and offered by the offer path.
class PackageTest : public OnlineTest {
protected:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // The zip's bytes.
    std::string zipOf(const Entries& entries, const std::vector<std::pair<std::string, std::string>>& links = {}) {
        const std::string path = (dir / "built.zip").string();
        {
            ZipBuilder zip(path);
            for (const auto& [name, bytes] : entries) zip.file(name, bytes);
            for (const auto& [name, target] : links) zip.symlink(name, target);
        }
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::filesystem::remove(path);
        return bytes;
    }

    static nlohmann::json offerFor(const std::string& bytes, const std::string& url, bool compressed = true) {
        return {{"IsAvailable", true},
                {"Md5", platform::Crypto::md5Hex(bytes)},
                {"Url", url},
                {"Compressed", compressed},
                {"Stracy", {{"plan", 17}}}};
    }

    // Serves the bytes on a package path and offers them.
    nlohmann::json offer(const std::string& bytes, const std::string& path = "/packages/levels.zip") {
        server.answer(path, testserver::Reply::text(bytes));
        nlohmann::json answer = offerFor(bytes, server.url(path));
        server.answer(testserver::TestServer::PACKAGE_OFFER, testserver::Reply::text(answer.dump()));
        return answer;
    }

    // Asks for an offer (a minute after the last ask) and waits until every exchange has ended.
    void askForPackage() {
        now += AssetManager::MIN_REQUEST_GAP_SECONDS;
        AssetManager::GetLevelFromServer();
        settle();  // the download and the completion notice start from completions
    }

    std::string packageFolder(const std::string& bytes) const {
        return PackageInstaller::folderFor(platform::Crypto::md5Hex(bytes));
    }

    // What the search paths find under the name: the first folder that holds it.
    static std::string foundIn(const std::string& name) {
        const auto path = platform::FileUtils::instance().fullPathForFilename(name);
        return path ? std::filesystem::path(*path).parent_path().string() + "/" : "";
    }

    // The packaged data: a folder with the four content folders, one level file in it.
    void usePackagedData() {
        const std::filesystem::path packaged = dir / "packaged";
        for (const char* folder : {"hd", "scene", "leveldata", "particles"}) {
            std::filesystem::create_directories(packaged / folder);
        }
        std::ofstream(packaged / "leveldata" / "leveldata_001.json") << "packaged";
        std::ofstream(packaged / "leveldata" / "leveldata_002.json") << "packaged";
        std::vector<std::string> paths;
        for (const char* folder : {"hd", "scene", "leveldata", "particles"}) paths.push_back((packaged / folder).string());
        platform::FileUtils::instance().setSearchPaths(paths);
    }
};
