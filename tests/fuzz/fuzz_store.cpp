// Key-value stores (the save file and the social data file): the bytes as a plain store and as an
// enciphered one, read, changed and written back.
#include "FuzzSupport.h"

#include "engine/FileAccesser.h"
#include "engine/HostSettings.h"
#include "engine/ScriptError.h"
#include "engine/XLog.h"
#include "platform/services/FileUtils.h"

#include <fstream>

namespace {

void exercise(FileAccesser& store)
{
    store.lazyLoadFile();
    const nlohmann::json coin = store.getKeyValue("coin", 0);
    store.setKeyValue("coin", coin.is_number() ? nlohmann::json(1) : coin);
    store.setKeyValue("fuzz", nlohmann::json::object({{"a", 1}}));
    try {
        store.flush();
    } catch (const ScriptError&) {
        // A store holding text that is no valid UTF-8 cannot be written; the file is kept.
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    XLog::setSink([](const std::string&) {});
    platform::FileUtils::instance().setWritablePath(fuzz::scratchFolder().string());
    HostSettings::instance().encryptSave = false; // the save store reads plain, the social store enciphered
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path folder = fuzz::scratchFolder() / "stores";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "store.json").string();
    for (const bool enciphered : {false, true}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << fuzz::bytesOf(data, size);
        const auto store = enciphered ? FileAccesser::create(path)
                                      : std::make_shared<FileAccesser>(path, FileAccesser::Cipher::WhenHostAsks);
        exercise(*store);
    }
    return 0;
}
