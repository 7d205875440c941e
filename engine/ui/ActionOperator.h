#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Action.h"
#include "platform/core/FiniteTimeAction.h"
#include "platform/core/Node.h"

// Which sequence of "actiondata.json" to play, and when.
struct ActionPlayCommand {
    std::optional<std::string> ActionSequenceId;
    std::optional<std::string> ActionSequenceName;
    std::optional<double> delayPlayTime;  // must be given
    nlohmann::json id;                    // layout id of the node, for playAction and stopAction
};

// Plays named sequences of timed actions from the action file on nodes. Every play
// carries one shared tag, so a new play on a node stops the play that ran there
// before, whatever its sequence. Bad ids, names or records throw std::runtime_error
// and nothing runs.
class ActionOperator {
public:
    static constexpr int PLAY_TAG = 0x5E0;
    static constexpr const char* ACTION_FILE = "actiondata.json";

    static ActionOperator& instance();

    void lazyLoad();
    void createSequence(const nlohmann::json& records);

    // With isGetAction on a node that has a parent, the built play is returned
    // instead of run. A node without parent starts its play when it enters the
    // running scene.
    platform::ActionPtr directPlayAction(platform::Node& node, const ActionPlayCommand& command,
                                         platform::FiniteTimeActionPtr endAction = nullptr,
                                         bool isGetAction = false);
    platform::ActionPtr playActionByName(platform::Node& node, const std::string& name, double delay,
                                         platform::FiniteTimeActionPtr endAction = nullptr);
    void playAction(const ActionPlayCommand& command);
    void stopActionByName(platform::Node& node, const std::string& name);
    void stopAction(const ActionPlayCommand& command);

    double getActionRunTimeByName(const std::string& name);
    std::optional<std::string> getActionNameByObj(const platform::Node& node) const;

    // For tests: forget the file and every play record.
    void reset();

private:
    const nlohmann::json& findSequence(platform::Node& node, const ActionPlayCommand& command);
    platform::FiniteTimeActionPtr makeStep(platform::Node& node, const nlohmann::json& record) const;
    platform::FiniteTimeActionPtr makeMoveIn(platform::Node& node, const nlohmann::json& record) const;
    platform::FiniteTimeActionPtr makeMoveOut(platform::Node& node, const nlohmann::json& record) const;

    std::map<std::string, nlohmann::json> ActionSequence;
    std::map<std::string, nlohmann::json> NamedActionSequence;
    std::map<std::string, int> actionTagContainer;
    bool SequenceIsLoaded = false;
};
