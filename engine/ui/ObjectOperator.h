#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/Geometry.h"
#include "platform/core/Node.h"

// One named property for one layout node. It refers to the layout's own values, uncopied: it
// lives only for the call that applies it.
struct LayoutCommand {
    const std::string& name;
    const nlohmann::json& id;
    const nlohmann::json& value;
    const nlohmann::json& PosXOtherId;
    const nlohmann::json& PosYOtherId;
};

// Applies the layout property commands. A name outside the vocabulary does
// nothing; a command whose node (or alignment partner) is unknown, or whose node
// lacks what the command needs, throws std::runtime_error.
class ObjectOperator {
public:
    using Handler = std::function<void(platform::Node& node, const LayoutCommand& command)>;
    // Where a dialog shown by the "visible" command goes: the running screen's root layer.
    using DialogHost = std::function<platform::NodePtr()>;

    static ObjectOperator& instance();

    void changeValue(const LayoutCommand& command);
    void changeParent(const nlohmann::json& id, const nlohmann::json& parentid);

    void setDialogHost(DialogHost host) { dialogHost_ = std::move(host); }
    platform::NodePtr dialogHost() const;

    static platform::Color3B colorOf(const nlohmann::json& value);
    static bool isCommand(const std::string& name);

private:
    ObjectOperator();
    void addPlacementCommands();
    void addLookCommands();
    void addTextCommands();
    void addWidgetCommands();
    void addMediaCommands();

    std::unordered_map<std::string, Handler> handlers_;
    DialogHost dialogHost_;
};
