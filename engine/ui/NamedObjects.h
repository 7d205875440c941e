#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Node.h"

// Every node that a layout made, reachable for the run: by entry id (the id pool) and by name
// (the name pool, shared by all layout files; a later name replaces an earlier one; "unknown"
// is never registered). The pools do not own the nodes.
class NamedObjects {
public:
    using Json = nlohmann::json;

    static NamedObjects& instance();

    platform::NodePtr getObjectByName(const std::string& name) const;
    platform::NodePtr getObjectById(const Json& id) const;
    const std::map<std::string, std::weak_ptr<platform::Node>>& getNamedPool() const { return namedPool_; }
    std::optional<std::string> getNameByObject(const platform::Node& node) const;
    std::vector<platform::NodePtr> getObjectBySubType(const std::string& subtype) const;

    void addById(const Json& id, const platform::NodePtr& node);
    void registerName(const std::string& name, const platform::NodePtr& node);
    void unregisterName(const std::string& name);
    // Takes the node off its parent and forgets its id.
    void deleteObject(const Json& id);

    // For tests: empties both pools.
    void reset();

private:
    std::unordered_map<std::string, std::weak_ptr<platform::Node>> idPool_;  // looked up by every layout command
    std::map<std::string, std::weak_ptr<platform::Node>> namedPool_;
};
