#include "engine/ui/LayoutMarks.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace {

struct Entry {
    std::weak_ptr<const platform::Node> owner;
    LayoutMarks marks;
};

// Keyed by address and checked through a weak pointer, so a record never
// outlives its node: a new node at a freed address starts with a fresh record.
std::unordered_map<const platform::Node*, Entry>& records()
{
    static std::unordered_map<const platform::Node*, Entry> table;
    return table;
}

void dropDeadRecords()
{
    auto& table = records();
    std::erase_if(table, [](const auto& item) { return item.second.owner.expired(); });
}

}  // namespace

LayoutMarks& LayoutMarks::of(const platform::Node& node)
{
    auto& table = records();
    auto it = table.find(&node);
    if (it != table.end() && !it->second.owner.expired())
        return it->second.marks;
    static std::size_t pruneAt = 1024;
    if (table.size() >= pruneAt) {
        dropDeadRecords();
        pruneAt = std::max<std::size_t>(1024, table.size() * 2);
    }
    Entry& entry = table[&node];
    entry = Entry{node.weak_from_this(), LayoutMarks{}};
    return entry.marks;
}

LayoutMarks* LayoutMarks::find(const platform::Node& node)
{
    auto& table = records();
    auto it = table.find(&node);
    if (it == table.end() || it->second.owner.expired())
        return nullptr;
    return &it->second.marks;
}
