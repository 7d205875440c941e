/*
 * Reads animation sets, registers their animations in the platform's AnimationCache and their
 * frames in XBatchRender, and keeps one sprite batch per set file. The load method does this work,
 * and createSprite calls it first, so a sprite can be requested without loading the set
 * beforehand. loadedFile decides whether a set must be read again, while cache holds the animation
 * details that the lookups use.
 */
#include "engine/ui/XBatchAnimationLoader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/UiLayoutParser.h"
#include "engine/ui/XBatchRender.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/AnimationSetFile.h"
#include "platform/services/FileUtils.h"
#include "platform/services/Json.h"

namespace {

// A missing file, bad JSON and a wrong structure each leave the next optional empty, so all three
// end in the same exception.
platform::AnimationSetFile readSet(const std::string& setFile)
{
    std::optional<std::string> text = platform::FileUtils::instance().getDataFromFile(setFile);
    std::optional<nlohmann::json> document = text ? platform::parseJson(*text) : std::nullopt;
    std::optional<platform::AnimationSetFile> set =
        document ? platform::AnimationSetFile::fromJson(*document) : std::nullopt;
    if (!set)
        throw std::runtime_error("cannot read the animation set " + setFile);
    return *set;
}

}  // namespace

XBatchAnimationLoader& XBatchAnimationLoader::instance()
{
    static XBatchAnimationLoader single;
    return single;
}

platform::SpriteBatchNodePtr XBatchAnimationLoader::load(const std::string& setFile, platform::SpriteBatchNodePtr batch,
                                                         bool force)
{
    // A set already loaded returns its stored batch and ignores the one passed in. With force the
    // set is read again and its entries are replaced.
    if (!force) {
        if (auto it = loadedFile.find(setFile); it != loadedFile.end())
            return it->second;
    }
    const platform::AnimationSetFile set = readSet(setFile);
    // The frame table is read once for both the animations and the frame lookups.
    const nlohmann::json table = XBatchRender::readFrameTable(set.frameTableFile());
    platform::TexturePtr texture = platform::AnimationCache::instance().loadSet(set, table);
    if (!texture)
        throw std::runtime_error("the sheet of " + setFile + " lacks a frame or cannot be read");
    // A batch from the caller is used as it is; otherwise one is created on the texture of the
    // sheet just loaded.
    if (!batch)
        batch = platform::SpriteBatchNode::createWithTexture(texture, XBatchRender::DEFAULT_BATCH_CAPACITY);
    XBatchRender::instance().addFrames(table);

    const double scale = UiLayoutParser::MinScale;
    std::vector<AnimationInfo> infos;
    for (const platform::AnimationSetFile::Record& record : set.animations) {
        // Authored sizes become layout pixels here: width 100 at a MinScale of 0.5 is stored as
        // 50.
        AnimationInfo info{record.name, record.frameCount, record.fps, record.width * scale, record.height * scale,
                           record.delayTime, record.showTime};
        // The cached animation itself gets the scaled size, so sprites set to it later need no
        // scaling of their own.
        if (platform::AnimationPtr animation = platform::AnimationCache::instance().getAnimation(record.name))
            animation->setDisplaySize({static_cast<float>(info.width), static_cast<float>(info.height)});
        infos.push_back(info);
    }
    // The stable sort keeps animations with equal frame counts in the order the set file lists
    // them.
    std::stable_sort(infos.begin(), infos.end(),
                     [](const AnimationInfo& a, const AnimationInfo& b) { return a.framecount > b.framecount; });
    // Both maps are filled last, so a load that throws leaves them as they were and the next call
    // tries again.
    cache[setFile] = std::move(infos);
    loadedFile[setFile] = batch;
    return batch;
}

platform::AnimationSpritePtr XBatchAnimationLoader::createSprite(const std::string& setFile, const std::string& name,
                                                                 bool loop, bool autorun)
{
    load(setFile);
    platform::AnimationSpritePtr sprite = platform::AnimationSprite::create();
    const std::optional<AnimationInfo> info = getAnimationInfoByName(name);
    if (!info || !sprite->setAnimation(name, loop, autorun))
        throw std::runtime_error(setFile + " has no animation named " + name);
    // The sprite takes the animation's display size, which the load set to the authored size.
    return sprite;
}

std::optional<XBatchAnimationLoader::AnimationInfo> XBatchAnimationLoader::getAnimationInfoByName(
    const std::string& name) const
{
    // Searches the sets in order of file name, so if two sets share an animation name, the first
    // file's entry is returned.
    for (const auto& [file, infos] : cache) {
        for (const AnimationInfo& info : infos) {
            if (info.name == name)
                return info;
        }
    }
    return std::nullopt;
}

void XBatchAnimationLoader::changeAnimationFPS(const std::string& name, double fps)
{
    if (platform::AnimationPtr animation = platform::AnimationCache::instance().getAnimation(name))
        animation->setDelayPerUnit(1 / fps);
}

void XBatchAnimationLoader::unload(const std::string& setFile)
{
    // The names come from reading the file again, so an unreadable set throws before anything is
    // removed.
    for (const platform::AnimationSetFile::Record& record : readSet(setFile).animations)
        platform::AnimationCache::instance().removeAnimation(record.name);
    // Without this entry the next load reads the set again and registers its animations anew.
    loadedFile.erase(setFile);
}

void XBatchAnimationLoader::reset()
{
    loadedFile.clear();
    cache.clear();
}

const std::vector<XBatchAnimationLoader::AnimationInfo>* XBatchAnimationLoader::getSetInfo(
    const std::string& setFile) const
{
    auto it = cache.find(setFile);
    return it == cache.end() ? nullptr : &it->second;
}
