#pragma once

#include "engine/ScriptError.h"
#include "engine/ui/NamedObjects.h"
#include "platform/core/Node.h"

#include <memory>
#include <string>

// A layout object of the meta game's screens by name, of the wanted kind. The screens are ours, so a
// missing object is a fault of the build: a ScriptError that names it and who asked.
template <class Kind = platform::Node>
std::shared_ptr<Kind> layoutObject(const std::string& name, const std::string& owner)
{
    auto node = std::dynamic_pointer_cast<Kind>(NamedObjects::instance().getObjectByName(name));
    if (!node)
        throw ScriptError(owner + ": the layout has no object \"" + name + "\" of the right kind");
    return node;
}
