/*
 * Looks layout objects up by name and hands them out typed, each function going through one
 * checked template, so that callers get a non-null pointer or an exception.
 */
#include "script/features/FeatureLayout.h"

#include "engine/ui/ObjectCreator.h"

#include <stdexcept>

namespace {

template <class Kind>
std::shared_ptr<Kind> take(const std::string& name, const char* kind)
{
    // An unknown name and a wrong kind fail with different messages, which tells a misspelt name
    // from an object of another type.
    platform::NodePtr found = ObjectCreator::instance().getObjectByName(name);
    if (!found)
        throw std::runtime_error("the level screen has no object \"" + name + "\"");
    // The cast shares ownership with the pointer found, so the caller's copy keeps the object
    // alive.
    auto typed = std::dynamic_pointer_cast<Kind>(found);
    if (!typed)
        throw std::runtime_error("the level screen's object \"" + name + "\" is no " + kind);
    return typed;
}

} // namespace

namespace FeatureLayout {

platform::NodePtr node(const std::string& name)
{
    return take<platform::Node>(name, "node");
}

platform::SpritePtr sprite(const std::string& name)
{
    return take<platform::Sprite>(name, "sprite");
}

StrokeTTFFontPtr label(const std::string& name)
{
    return take<StrokeTTFFont>(name, "label");
}

ButtonPtr button(const std::string& name)
{
    return take<Button>(name, "button");
}

} // namespace FeatureLayout
