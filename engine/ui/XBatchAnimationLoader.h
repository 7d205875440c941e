#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/AnimationSprite.h"
#include "platform/render/SpriteBatchNode.h"

// Loads frame-animation sets (".a2" and single-animation ".json") once, registers
// their animations for the animation sprites at the layout scale and hands out
// the sprite batch that draws each set.
class XBatchAnimationLoader {
public:
    struct AnimationInfo {
        std::string name;
        int framecount = 0;
        double fps = 0;
        double width = 0, height = 0;  // pixels
        std::optional<double> delaytime;
        std::optional<double> showtime;
    };

    static XBatchAnimationLoader& instance();

    // Throws std::runtime_error when the set, its frame table or a frame is missing;
    // such a set is read again at the next load.
    platform::SpriteBatchNodePtr load(const std::string& setFile, platform::SpriteBatchNodePtr batch = nullptr,
                                      bool force = false);
    // A sprite set to the named animation of the set (loaded first when needed), with the loop and
    // autorun flags, shown at the animation's authored size. Throws std::runtime_error as load
    // does, and when the set has no animation of that name.
    platform::AnimationSpritePtr createSprite(const std::string& setFile, const std::string& name, bool loop,
                                              bool autorun);
    std::optional<AnimationInfo> getAnimationInfoByName(const std::string& name) const;
    void changeAnimationFPS(const std::string& name, double fps);
    void unload(const std::string& setFile);
    // For tests: forgets every set it loaded (the animation cache keeps what it holds).
    void reset();
    // Sorted by frame count, largest first.
    const std::vector<AnimationInfo>* getSetInfo(const std::string& setFile) const;

private:
    std::map<std::string, platform::SpriteBatchNodePtr> loadedFile;
    std::map<std::string, std::vector<AnimationInfo>> cache;
};
