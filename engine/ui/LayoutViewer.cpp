#include "engine/ui/LayoutViewer.h"

#include "engine/UiLayoutParser.h"
#include "engine/XLog.h"
#include "engine/ui/UiLayoutFile.h"
#include "platform/core/Director.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/services/FileUtils.h"

platform::ScenePtr LayoutViewer::createScene(const std::string& layoutFile)
{
    const platform::Size win = platform::Director::instance().getWinSize();
    UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::EXACT_FIT, win.width, win.height);
    loadSheets();
    platform::ScenePtr scene = platform::Scene::create();
    if (platform::NodePtr root = UiLayoutParser::parse(layoutFile))
        scene->addChild(root);
    else
        XLog::warn("LayoutViewer: nothing built from", layoutFile);
    return scene;
}

void LayoutViewer::loadSheets()
{
    platform::FileUtils& files = platform::FileUtils::instance();
    // With no search paths set up yet, the packaged data is all there is.
    if (files.getSearchPaths().empty())
        files.addSearchPath(files.getResourceRoot());
    for (const std::string& folder : files.getSearchPaths()) {
        for (const std::string& name : platform::FileUtils::listFiles(folder)) {
            // Particle definitions are ".plist" files too; they are no sheets and load nothing.
            if (name.size() > 6 && name.ends_with(".plist"))
                platform::SpriteFrameCache::instance().addSpriteFramesWithFile(name);
        }
    }
}
