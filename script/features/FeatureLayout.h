#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"

#include <string>

// The layout objects the level's features take by name from the one name pool. A missing object,
// or one of another kind, is a broken screen file: std::runtime_error names it.
namespace FeatureLayout {

platform::NodePtr node(const std::string& name);
platform::SpritePtr sprite(const std::string& name);
StrokeTTFFontPtr label(const std::string& name);
ButtonPtr button(const std::string& name);

} // namespace FeatureLayout
