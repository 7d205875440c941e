#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/core/Node.h"
#include "platform/render/Sprite.h"

// Free-standing copies of layout nodes, shown at the source's displayed size; the
// copies of sprites record the source's current scale as their base scale.
class NodeUtil {
public:
    static platform::SpritePtr cloneSprite(const platform::Sprite& source);
    // Throws std::invalid_argument when the source is no nine-slice sprite.
    static platform::NodePtr cloneScale9Sprite(const platform::Node& source);
    static platform::NodePtr cloneNode(const platform::Node& source);
    // Set to the source's current animation, not looping, not running; not placed.
    static platform::NodePtr cloneXAnimation(const platform::Node& source);
    static platform::NodePtr cloneXArmature(const platform::Node& source);

    // Copies a tree of layout nodes by their type marks; the map takes each copied
    // node's name to its copy. Kinds it cannot copy are left out.
    static std::pair<platform::NodePtr, std::map<std::string, platform::NodePtr>> recursiveClone(
        const platform::Node& root);

private:
    static platform::NodePtr cloneByType(const platform::Node& node);
    static void copyChildren(const platform::Node& source, platform::Node& copy,
                             std::map<std::string, platform::NodePtr>& names);
};
