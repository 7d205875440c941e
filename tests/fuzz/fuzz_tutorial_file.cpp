// The tutorial file: the same bytes stand for the main file and for every file it imports, so the
// merge of imports is fuzzed with the checks.
#include "FuzzSupport.h"

#include "engine/ScriptError.h"
#include "script/features/TutorialFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(fuzz::bytesOf(data, size));
    try {
        const TutorialFile::Content content =
            TutorialFile::parse(text, [&text](const std::string&) { return std::optional<std::string>(text); });
        for (const std::string& name : content.stepchain)
            content.entry(name);
    } catch (const ScriptError&) {
    }
    return 0;
}
