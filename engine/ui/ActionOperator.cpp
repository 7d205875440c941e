/*
 * Reads the action file once, indexes its sequences by id and by name, and builds engine actions
 * from them for a given node. A play looks up its sequence, turns the records into steps through a
 * table of makers, wraps them for looping and delay, then replaces the node's tagged play. Steps
 * that depend on the node, such as scaling and moving in or out, take their base values from its
 * layout marks, so these must be set before the play is built. The indexes and the record of
 * played names last until reset.
 */
#include "engine/ui/ActionOperator.h"

#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/CommonText.h"
#include "engine/UiLayoutParser.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/NamedObjects.h"
#include "platform/core/Actions.h"
#include "platform/services/DataNumber.h"
#include "platform/services/FileUtils.h"
#include "platform/services/Json.h"

using nlohmann::json;
using platform::FiniteTimeActionPtr;
using platform::Vec2;

namespace {

// Ids and names may be JSON strings or other values such as numbers. Indexing and later lookups
// share this conversion, so both sides see the same text.
std::string keyText(const json& value) { return value.is_string() ? value.get<std::string>() : Common::dumpTable(value); }

// For fields a step can't do without: a missing field or one of another type throws, and a number
// written as a string counts as another type.
double number(const json& record, const char* key)
{
    auto it = record.find(key);
    if (it == record.end() || !it->is_number())
        throw std::runtime_error(std::string("action record needs the number ") + key + ": " + platform::describeJson(record));
    return it->get<double>();
}

// An optional switch: missing, or anything but a JSON true, reads as false, so the number 1 does
// not turn it on.
bool flag(const json& record, const char* key)
{
    auto it = record.find(key);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}

std::string text(const json& record, const char* key)
{
    auto it = record.find(key);
    return (it != record.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

platform::Color3B colorOf(double value)
{
    // The colour is one number with red in the high byte: 16744448 is 0xFF8000 and gives red 255,
    // green 128, blue 0. Bits above the lower 24 are ignored.
    const auto bits = static_cast<std::uint32_t>(platform::clampNumber<std::int64_t>(value));
    return {static_cast<std::uint8_t>((bits >> 16) & 255), static_cast<std::uint8_t>((bits >> 8) & 255),
            static_cast<std::uint8_t>(bits & 255)};
}

float f(double value) { return static_cast<float>(value); }

// The home position is the one stored in the layout marks, not where the node stands now, so a
// node that was moved away can still find its way back.
const LayoutMarks& homeOf(const platform::Node& node)
{
    const LayoutMarks* marks = LayoutMarks::find(node);
    if (!marks || !marks->posX || !marks->posY)
        throw std::runtime_error("move-in and move-out need a node with a home position");
    return *marks;
}

// Just off one screen edge, from the node's size, scale and anchor now.
Vec2 offScreenPoint(const platform::Node& node, const std::string& direction)
{
    const LayoutMarks& home = homeOf(node);
    const double w = node.getContentSize().width * node.getScaleX();
    const double h = node.getContentSize().height * node.getScaleY();
    const Vec2 anchor = node.getAnchorPoint();
    // The anchor decides how far the node must go to be just out of sight. With a height of 100,
    // anchor y 0.5 and a window 960 high, "up" gives y = 960 + 50 = 1010, which puts the lower
    // edge at 960. "down" gives y = -50, which puts the upper edge at 0. The other axis keeps its
    // home value.
    if (direction == "up")
        return {f(*home.posX), f(Common::getWinHeight() + h * anchor.y)};
    if (direction == "down")
        return {f(*home.posX), f(-h * (1 - anchor.y))};
    if (direction == "left")
        return {f(-w * (1 - anchor.x)), f(*home.posY)};
    if (direction == "right")
        return {f(Common::getWinWidth() + w * anchor.x), f(*home.posY)};
    // An unknown or missing direction yields the home position itself, so a move-in then starts
    // where it ends.
    return {f(*home.posX), f(*home.posY)};
}

}  // namespace

ActionOperator& ActionOperator::instance()
{
    static ActionOperator single;
    return single;
}

// Called first by the methods that need the indexes, and cheap once the file is in. A file that
// can't be read or decoded throws with the loaded mark still unset, so the next call tries again.
void ActionOperator::lazyLoad()
{
    if (SequenceIsLoaded)
        return;
    std::optional<std::string> bytes = platform::FileUtils::instance().getDataFromFile(ACTION_FILE);
    if (!bytes)
        throw std::runtime_error(std::string("cannot read ") + ACTION_FILE);
    std::optional<json> records = platform::parseJson(*bytes);
    if (!records || !records->is_array())
        throw std::runtime_error(std::string("cannot decode ") + ACTION_FILE);
    createSequence(*records);
    SequenceIsLoaded = true;
    actionTagContainer.clear();
}

// Adds to the indexes without clearing them, and a later record with the same id or name replaces
// the earlier one. Records without an id or a name are skipped.
void ActionOperator::createSequence(const json& records)
{
    for (const json& record : records) {
        if (!record.is_object() || !record.contains("id") || !record.contains("name"))
            continue;
        ActionSequence[keyText(record["id"])] = record;
        const std::string name = keyText(record["name"]);
        // "unknown" stands for having no name, so such sequences can be reached by id only.
        if (name != "unknown")
            NamedActionSequence[name] = record;
    }
}

// The id wins when a command has both id and name. The returned reference points into the index,
// so it holds only until reset or until the record is replaced.
const json& ActionOperator::findSequence(platform::Node& node, const ActionPlayCommand& command)
{
    if (command.ActionSequenceId) {
        auto it = ActionSequence.find(*command.ActionSequenceId);
        if (it == ActionSequence.end())
            throw std::runtime_error("no action sequence of id " + *command.ActionSequenceId);
        const std::string name = keyText(it->second["name"]);
        // getActionNameByObj reads this mark back. A play by id sets it, or clears it for an
        // "unknown" sequence; a play by name leaves it as it was.
        LayoutMarks::of(node).actionName = name == "unknown" ? std::nullopt : std::optional(name);
        return it->second;
    }
    if (command.ActionSequenceName) {
        auto it = NamedActionSequence.find(*command.ActionSequenceName);
        if (it == NamedActionSequence.end())
            throw std::runtime_error("no action sequence named " + *command.ActionSequenceName);
        return it->second;
    }
    throw std::runtime_error("an action play needs a sequence id or name");
}

// Builds the whole play before touching the one that runs: load, look up, make the steps, wrap,
// and only then stop and start. A record that throws therefore leaves the earlier play running.
platform::ActionPtr ActionOperator::directPlayAction(platform::Node& node, const ActionPlayCommand& command,
                                                     FiniteTimeActionPtr endAction, bool isGetAction)
{
    lazyLoad();
    if (!command.delayPlayTime)
        throw std::runtime_error("an action play needs its delayPlayTime");
    const json& sequence = findSequence(node, command);
    const auto actions = sequence.find("actions");
    if (actions == sequence.end() || !actions->is_array())
        throw std::runtime_error("action sequence without actions: " + platform::describeJson(sequence));

    std::vector<FiniteTimeActionPtr> steps;
    for (const json& record : *actions)
        steps.push_back(makeStep(node, record));
    // The end action joins the steps before the loop wrapper is made, so in a looping sequence it
    // runs at the end of every round.
    if (endAction)
        steps.push_back(std::move(endAction));
    // An empty action list without an end action becomes a zero delay, so the sequence has at
    // least one step.
    if (steps.empty())
        steps.push_back(platform::DelayTime::create(0));

    platform::ActionPtr play = platform::Sequence::create(std::move(steps));
    // The cast relies on the sequence being an interval action, which RepeatForever needs.
    if (flag(sequence, "loop"))
        play = platform::RepeatForever::create(std::static_pointer_cast<platform::ActionInterval>(play));
    // The delay is a separate outer sequence, so a looping play waits only once and not before
    // each round. With a delay of 0 the play itself is tagged and run.
    if (*command.delayPlayTime > 0) {
        // Only the wrapper carries the tag: once started, the sequence runs to its end.
        std::weak_ptr<platform::Node> target = node.weak_from_this();
        // The callback copies the inner play before the variable is given the wrapper, so it does
        // not hold itself. It holds the node weakly, because the node owns its running actions and
        // a strong pointer would make a cycle; if the node is gone by then, nothing starts.
        play = platform::Sequence::create({platform::DelayTime::create(*command.delayPlayTime),
                                           platform::CallFunc::create([target, play] {
                                               if (auto alive = target.lock())
                                                   alive->runAction(play);
                                           })});
    }
    play->setTag(PLAY_TAG);
    actionTagContainer[keyText(sequence["name"])] = PLAY_TAG;
    // Must come before runAction: the new play has the same tag and could otherwise be the one
    // stopped. It also happens when the play is only handed back to the caller.
    node.stopActionByTag(PLAY_TAG);
    if (node.getParent() && isGetAction)
        return play;
    // The node's actions step only while it is in the running scene, so a node
    // without parent starts its play when it first enters it.
    node.runAction(play);
    return play;
}

platform::ActionPtr ActionOperator::playActionByName(platform::Node& node, const std::string& name, double delay,
                                                     FiniteTimeActionPtr endAction)
{
    ActionPlayCommand command;
    command.ActionSequenceName = name;
    command.delayPlayTime = delay;
    return directPlayAction(node, command, std::move(endAction));
}

// A command for a node that isn't registered throws here, while stopAction quietly ignores it.
void ActionOperator::playAction(const ActionPlayCommand& command)
{
    platform::NodePtr node = NamedObjects::instance().getObjectById(command.id);
    if (!node)
        throw std::runtime_error("no layout node of id " + platform::describeJson(command.id));
    directPlayAction(*node, command);
}

// A name that was not played since the last load or reset stops nothing. Otherwise the tag
// recorded by directPlayAction is used, which is the same for all names.
void ActionOperator::stopActionByName(platform::Node& node, const std::string& name)
{
    lazyLoad();
    auto it = actionTagContainer.find(name);
    if (it != actionTagContainer.end())
        node.stopActionByTag(it->second);
}

void ActionOperator::stopAction(const ActionPlayCommand& command)
{
    if (platform::NodePtr node = NamedObjects::instance().getObjectById(command.id))
        node->stopAllActions();
}

// Adds up the durations found under these three keys. A 0.5 second MoveTo, a 1 second DelayTime
// and a 0.3 second MoveIn give 1.8. A looping sequence counts for one round, and the start delay
// of a play is not part of the sum.
double ActionOperator::getActionRunTimeByName(const std::string& name)
{
    lazyLoad();
    auto it = NamedActionSequence.find(name);
    if (it == NamedActionSequence.end())
        throw std::runtime_error("no action sequence named " + name);
    double total = 0;
    for (const json& record : it->second.value("actions", json::array())) {
        for (const char* key : {"time", "MoveInTime", "MoveOutTime"}) {
            if (auto value = record.find(key); value != record.end() && value->is_number())
                total += value->get<double>();
        }
    }
    return total;
}

std::optional<std::string> ActionOperator::getActionNameByObj(const platform::Node& node) const
{
    const LayoutMarks* marks = LayoutMarks::find(node);
    return marks ? marks->actionName : std::nullopt;
}

// The next play or lookup reads the file again. Actions already running on nodes are not stopped,
// but stopActionByName no longer knows their names.
void ActionOperator::reset()
{
    ActionSequence.clear();
    NamedActionSequence.clear();
    actionTagContainer.clear();
    SequenceIsLoaded = false;
}

// Maps the record's type to a maker in a table built on first use. The makers capture nothing, so
// they can be plain function pointers, and those that need the operator or the node get them as
// arguments. An unknown or missing type throws.
FiniteTimeActionPtr ActionOperator::makeStep(platform::Node& node, const json& record) const
{
    using namespace platform;
    using Maker = FiniteTimeActionPtr (*)(const ActionOperator& self, Node& node, const json& record);
    // Found by hashing: thousands of steps are made a level, and their types come late in a chain.
    static const std::unordered_map<std::string_view, Maker> makers{
        {"RotateTo", [](const ActionOperator&, Node&, const json& r) -> FiniteTimeActionPtr {
             return RotateTo::create(number(r, "time"), f(number(r, "angle")));
         }},
        {"RotateBy", [](const ActionOperator&, Node&, const json& r) -> FiniteTimeActionPtr {
             return RotateBy::create(number(r, "time"), f(number(r, "angle")));
         }},
        {"MoveTo", [](const ActionOperator&, Node&, const json& r) -> FiniteTimeActionPtr {
             return MoveTo::create(number(r, "time"), {f(number(r, "MoveToX")), f(number(r, "MoveToY"))});
         }},
        {"MoveBy", [](const ActionOperator&, Node&, const json& r) -> FiniteTimeActionPtr {
             // Offsets are in design units: with a MinScale of 1.5, a MoveByX of 20 moves the node
             // by 30. The factor is read when the step is built, so the design resolution must be
             // set by then.
             const double scale = UiLayoutParser::MinScale;
             return MoveBy::create(number(r, "time"), {f(number(r, "MoveByX") * scale), f(number(r, "MoveByY") * scale)});
         }},
        {"ScaleTo", [](const ActionOperator&, Node& n, const json& r) -> FiniteTimeActionPtr {
             const LayoutMarks* marks = LayoutMarks::find(n);
             if (!marks || !marks->originalX || !marks->originalY)
                 throw std::runtime_error("ScaleTo needs a node with a base scale");
             // The target is relative to the base scale in the marks: a base of 0.8 with ScaleXTo
             // 1.5 ends at 1.2. Since the current scale isn't used, playing it again does not add
             // up.
             return ScaleTo::create(number(r, "time"), f(*marks->originalX * number(r, "ScaleXTo")),
                                    f(*marks->originalY * number(r, "ScaleYTo")));
         }},
        {"ScaleBy", [](const ActionOperator&, Node&, const json& r) -> FiniteTimeActionPtr {
             return ScaleBy::create(number(r, "time"), f(number(r, "ScaleBy")));
         }},
        {"FadeIn", [](const ActionOperator&, Node&, const json& r) -> FiniteTimeActionPtr {
             return FadeIn::create(number(r, "time"));
         }},
        {"FadeOut", [](const ActionOperator&, Node&, const json& r) -> FiniteTimeActionPtr {
             return FadeOut::create(number(r, "time"));
         }},
        {"FadeTo", [](const ActionOperator&, Node&, const json& r) -> FiniteTimeActionPtr {
             return FadeTo::create(number(r, "time"), platform::clampNumber<std::uint8_t>(number(r, "FadeTo")));
         }},
        {"DelayTime", [](const ActionOperator&, Node&, const json& r) -> FiniteTimeActionPtr {
             return DelayTime::create(number(r, "time"));
         }},
        {"TintTo", [](const ActionOperator&, Node&, const json& r) -> FiniteTimeActionPtr {
             return TintTo::create(number(r, "time"), colorOf(number(r, "TintTo")));
         }},
        {"TintBy", [](const ActionOperator&, Node&, const json& r) -> FiniteTimeActionPtr {
             return TintBy::create(number(r, "time"), platform::clampNumber<int>(number(r, "TintByR")),
                                   platform::clampNumber<int>(number(r, "TintByG")),
                                   platform::clampNumber<int>(number(r, "TintByB")));
         }},
        {"FlipX", [](const ActionOperator&, Node&, const json& r) -> FiniteTimeActionPtr {
             return FlipX::create(flag(r, "FlipX"));
         }},
        {"FlipY", [](const ActionOperator&, Node&, const json& r) -> FiniteTimeActionPtr {
             return FlipY::create(flag(r, "FlipY"));
         }},
        {"Place", [](const ActionOperator&, Node&, const json& r) -> FiniteTimeActionPtr {
             return Place::create({f(number(r, "PlaceX")), f(number(r, "PlaceY"))});
         }},
        {"Show", [](const ActionOperator&, Node&, const json&) -> FiniteTimeActionPtr { return Show::create(); }},
        {"Hide", [](const ActionOperator&, Node&, const json&) -> FiniteTimeActionPtr { return Hide::create(); }},
        {"ToggleVisibility",
         [](const ActionOperator&, Node&, const json&) -> FiniteTimeActionPtr { return ToggleVisibility::create(); }},
        {"RemoveSelf", [](const ActionOperator&, Node&, const json& r) -> FiniteTimeActionPtr {
             return RemoveSelf::create(flag(r, "CleanUp"));
         }},
        {"Blink", [](const ActionOperator&, Node&, const json& r) -> FiniteTimeActionPtr {
             return Blink::create(number(r, "Duration"), platform::clampNumber<int>(number(r, "Blinks")));
         }},
        {"MoveIn", [](const ActionOperator& self, Node& n, const json& r) { return self.makeMoveIn(n, r); }},
        {"MoveOut", [](const ActionOperator& self, Node& n, const json& r) { return self.makeMoveOut(n, r); }},
    };
    // The temporary string lives until the lookup is done, which is as long as the view made from
    // it is needed.
    auto found = makers.find(text(record, "type"));
    if (found == makers.end())
        throw std::runtime_error("unknown action type: " + platform::describeJson(record));
    return found->second(*this, node, record);
}

// Besides making the step, this moves the node at once, while the play is still being built.
FiniteTimeActionPtr ActionOperator::makeMoveIn(platform::Node& node, const json& record) const
{
    // Throws for a node without a home position before anything is moved.
    const LayoutMarks& home = homeOf(node);
    // The node waits off-screen through the start delay and any earlier steps.
    node.setPosition(offScreenPoint(node, text(record, "MoveInDirection")));
    auto move = platform::MoveTo::create(number(record, "MoveInTime"), {f(*home.posX), f(*home.posY)});
    if (flag(record, "UseBounceOut"))
        return platform::EaseBounceOut::create(move);
    return move;
}

// The end point is fixed when the step is built, so a scale change by an earlier step of the same
// sequence does not alter it. The move itself starts from wherever the node is when its turn
// comes.
FiniteTimeActionPtr ActionOperator::makeMoveOut(platform::Node& node, const json& record) const
{
    return platform::MoveTo::create(number(record, "MoveOutTime"), offScreenPoint(node, text(record, "MoveOutDirection")));
}
