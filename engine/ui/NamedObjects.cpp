#include "engine/ui/NamedObjects.h"

#include "engine/CommonText.h"
#include "engine/ui/LayoutMarks.h"

#include <cstdint>

using platform::NodePtr;

namespace {

// Whole numbers, most ids, written as the JSON text would write them, without a serializer:
// every lookup while a layout is built makes a key.
std::string poolKey(const nlohmann::json& id)
{
    if (id.is_number_unsigned())
        return std::to_string(id.get<std::uint64_t>());
    if (id.is_number_integer())
        return std::to_string(id.get<std::int64_t>());
    return Common::dumpTable(id);
}

}  // namespace

NamedObjects& NamedObjects::instance()
{
    static NamedObjects single;
    return single;
}

NodePtr NamedObjects::getObjectByName(const std::string& name) const
{
    auto it = namedPool_.find(name);
    return it == namedPool_.end() ? nullptr : it->second.lock();
}

NodePtr NamedObjects::getObjectById(const Json& id) const
{
    auto it = idPool_.find(poolKey(id));
    return it == idPool_.end() ? nullptr : it->second.lock();
}

std::optional<std::string> NamedObjects::getNameByObject(const platform::Node& node) const
{
    for (const auto& [name, held] : namedPool_) {
        if (held.lock().get() == &node)
            return name;
    }
    return std::nullopt;
}

std::vector<NodePtr> NamedObjects::getObjectBySubType(const std::string& subtype) const
{
    std::vector<NodePtr> found;
    for (const auto& [id, held] : idPool_) {
        NodePtr node = held.lock();
        const LayoutMarks* marks = node ? LayoutMarks::find(*node) : nullptr;
        if (marks && marks->subtype == subtype)
            found.push_back(node);
    }
    return found;
}

void NamedObjects::addById(const Json& id, const NodePtr& node) { idPool_[poolKey(id)] = node; }

void NamedObjects::registerName(const std::string& name, const NodePtr& node) { namedPool_[name] = node; }

void NamedObjects::unregisterName(const std::string& name) { namedPool_.erase(name); }

void NamedObjects::deleteObject(const Json& id)
{
    if (NodePtr node = getObjectById(id))
        node->removeFromParent(true);
    idPool_.erase(poolKey(id));
}

void NamedObjects::reset()
{
    idPool_.clear();
    namedPool_.clear();
}
