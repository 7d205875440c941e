#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/LayoutParser.h"
#include "platform/core/Node.h"

// Turns layout entries into nodes and keeps every node reachable for the run: by
// entry id (id pool) and by name (name pool, shared by all layout files; a later
// name replaces an earlier one; "unknown" is never registered). The pools do not
// own the nodes. A bad entry throws std::runtime_error; the parser logs and skips it.
class ObjectCreator : public LayoutBuilder {
public:
    static ObjectCreator& instance();

    void create(const Json& entry) override;
    void place(const Json& entry) override { setPositionProperties(entry); }
    void startAction(const Json& entry) override { setActionProerties(entry); }

    platform::NodePtr getObjectByName(const std::string& name) const;
    platform::NodePtr getObjectById(const Json& id) const;
    const std::map<std::string, std::weak_ptr<platform::Node>>& getNamedPool() const { return namedPool; }
    std::optional<std::string> getNameByObject(const platform::Node& node) const;
    std::vector<platform::NodePtr> getObjectBySubType(const std::string& subtype) const;
    void pushToNamedPool(const Json& entry, const platform::NodePtr& node);
    void registerName(const std::string& name, const platform::NodePtr& node);
    void unregisterName(const std::string& name);
    void deleteObject(const Json& id);

    // A nine-slice sprite of the frame shown at the layout scale; null when the frame is unknown.
    static platform::NodePtr createScale9Sprite(const std::string& frameName);

    void setPositionProperties(const Json& entry);
    void setActionProerties(const Json& entry);
    void setBaseProperties(const Json& entry);

    // Nodes made by the parse in progress stay alive until it ends, so entries can
    // reach their parents before the screen is attached anywhere.
    void endParse() { madeInParse_.clear(); }

    // For tests: empties both pools.
    void reset();

private:
    platform::NodePtr makeNode(const Json& entry, const std::string& type);
    static platform::NodePtr makeAnimationSprite(const Json& entry);
    void attach(const Json& entry, const platform::NodePtr& node);
    static bool attachesAtCreation(const std::string& type);
    void configure(const Json& entry, const std::string& type, bool hasParent);
    void configureButton(const Json& entry, bool hasParent);
    void configureDialog(const Json& entry, bool hasParent);
    void configureProgressBar(const Json& entry);
    void configureToast(const Json& entry);
    void configureLabel(const Json& entry, const std::string& type);
    void configureExplosion(const Json& entry);
    void send(const Json& entry, const std::string& command, const char* key = nullptr);
    void sendValue(const Json& entry, const std::string& command, const Json& value);
    void markNode(const Json& entry, const platform::NodePtr& node, const std::string& type);

    std::map<std::string, std::weak_ptr<platform::Node>> pool;
    std::map<std::string, std::weak_ptr<platform::Node>> namedPool;
    std::vector<platform::NodePtr> madeInParse_;
};
