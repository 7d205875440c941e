#include "engine/ui/NamedObjects.h"

#include "engine/CommonText.h"
#include "engine/ui/LayoutMarks.h"

#include <algorithm>
#include <cstdint>

using platform::NodePtr;

namespace {

// Plain printable text: the JSON writer would only put it in quotes.
bool writesAsItself(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\'; });
}

// The key is the id as the JSON text writes it. Whole numbers and plain names, nearly every id,
// are written here without a serializer: every lookup while a layout is built makes a key.
std::string poolKey(const nlohmann::json& id)
{
    if (id.is_number_unsigned())
        return std::to_string(id.get<std::uint64_t>());
    if (id.is_number_integer())
        return std::to_string(id.get<std::int64_t>());
    if (id.is_string()) {
        const std::string& text = id.get_ref<const std::string&>();
        if (writesAsItself(text))
            return '"' + text + '"';
    }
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
    // Compared by owner, not by locking each entry: a layout renames hundreds of nodes.
    const std::weak_ptr<const platform::Node> self = node.weak_from_this();
    if (self.expired())
        return std::nullopt;  // never registered: the pool holds shared nodes only
    for (const auto& [name, held] : namedPool_) {
        if (!held.owner_before(self) && !self.owner_before(held))
            return name;
    }
    return std::nullopt;
}

std::vector<NodePtr> NamedObjects::getObjectBySubType(const std::string& subtype) const
{
    // In the order of their keys, whatever the pool's.
    std::vector<std::pair<std::string, NodePtr>> keyed;
    for (const auto& [id, held] : idPool_) {
        NodePtr node = held.lock();
        const LayoutMarks* marks = node ? LayoutMarks::find(*node) : nullptr;
        if (marks && marks->subtype == subtype)
            keyed.emplace_back(id, std::move(node));
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<NodePtr> found;
    for (auto& [id, node] : keyed)
        found.push_back(std::move(node));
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
