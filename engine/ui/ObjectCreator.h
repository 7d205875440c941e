#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/LayoutParser.h"
#include "platform/core/Node.h"

// Turns layout entries into nodes, one table entry a type, and registers every node it makes
// with the named objects (NamedObjects) for the run. A bad entry throws std::runtime_error;
// the parser logs and skips it.
class ObjectCreator : public LayoutBuilder {
public:
    static ObjectCreator& instance();

    void create(const Json& entry) override;
    void place(const Json& entry) override { setPositionProperties(entry); }
    void startAction(const Json& entry) override { setActionProerties(entry); }

    // A node of the name pool (NamedObjects).
    platform::NodePtr getObjectByName(const std::string& name) const;

    void setPositionProperties(const Json& entry);
    void setActionProerties(const Json& entry);
    void setBaseProperties(const Json& entry);

    // Nodes made by the parse in progress stay alive until it ends, so entries can
    // reach their parents before the screen is attached anywhere.
    void endParse() { madeInParse_.clear(); }

    // For tests: forgets the parse in progress and empties the named objects.
    void reset();

private:
    struct TypeEntry;
    static const TypeEntry& typeOf(const std::string& type);
    void attach(const Json& entry, const platform::NodePtr& node);
    void configureLayer(const Json& entry, bool hasParent);
    void configureLayerColor(const Json& entry, bool hasParent);
    void configureSprite(const Json& entry, bool hasParent);
    void configureScale9Sprite(const Json& entry, bool hasParent);
    void configureButton(const Json& entry, bool hasParent);
    void configureDialog(const Json& entry, bool hasParent);
    void configureAnimationSprite(const Json& entry, bool hasParent);
    void configureArmature(const Json& entry, bool hasParent);
    void configureAtlasLabel(const Json& entry, bool hasParent);
    void configureEditBox(const Json& entry, bool hasParent);
    void configureToast(const Json& entry, bool hasParent);
    void configureProgressBar(const Json& entry, bool hasParent);
    void configureStrokeLabel(const Json& entry, bool hasParent);
    void configureBitmapLabel(const Json& entry, bool hasParent);
    void configureExplosion(const Json& entry, bool hasParent);
    void configureLineNode(const Json& entry, bool hasParent);
    void send(const Json& entry, const std::string& command, const char* key = nullptr);
    void sendValue(const Json& entry, const std::string& command, const Json& value);
    void markNode(const Json& entry, const platform::NodePtr& node, const std::string& type);

    std::vector<platform::NodePtr> madeInParse_;
};
