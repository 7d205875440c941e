// Screen layouts, JSON or MessagePack (an input that opens as a JSON object or list is taken as JSON):
// built into a scene against the shipped sheets and action file, run for half a second and drawn.
#include "FuzzSupport.h"

#include "engine/XLog.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/LayoutViewer.h"
#include "engine/ui/ObjectCreator.h"
#include "platform/core/Director.h"
#include "platform/render/Renderer.h"
#include "platform/services/FileUtils.h"

#include <fstream>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    XLog::setSink([](const std::string&) {});
    platform::Director& director = platform::Director::instance();
    director.useSimulatedClock();
    director.setWinSize({108, 192});
    platform::FileUtils& files = platform::FileUtils::instance();
    files.setSearchPaths({"hd", "scene", "particles"});
    files.addSearchPath(fuzz::scratchFolder().string(), true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::unique_ptr<platform::Renderer> renderer = platform::Renderer::createHeadless(108, 192);
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    const bool isJson = first != std::string_view::npos && (bytes[first] == '{' || bytes[first] == '[');
    const std::string name = isJson ? "fuzz.json" : "fuzz.mp";
    std::ofstream(fuzz::scratchFolder() / name, std::ios::binary | std::ios::trunc) << bytes;

    platform::Director& director = platform::Director::instance();
    const platform::ScenePtr scene = LayoutViewer::createScene(name);
    director.runWithScene(scene);
    director.runFor(0.5);
    if (renderer)
        renderer->drawFrame(scene.get());
    director.reset();
    ObjectCreator::instance().reset();
    ActionOperator::instance().reset();
    return 0;
}
