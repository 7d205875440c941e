/*
 * Turns the text of a drive script into a list of DriveStep values and refuses whatever it does
 * not understand. fromFile reads the text and passes it to parse, which checks the outer object
 * and gives each entry to a StepReader. The reader checks the keys, finds the single action, then
 * fills in the fields that action uses. Each problem goes through fail, which throws, so callers
 * get a complete list or none. What depends on the running game, such as the size of the board, is
 * left to Drive.
 */
#include "app/drive/DriveScript.h"

#include "app/drive/DriveError.h"
#include "script/features/BoosterName.h"
#include "script/level/sim/ScriptFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>

namespace {

using nlohmann::json;

// Being noreturn, it lets callers use an optional or a value straight after the check. The error
// carries the default exit status, 2.
[[noreturn]] void fail(const std::string& what) { throw DriveError(what); }

const std::set<std::string> kActions{"wait", "tap", "drag", "swap", "booster", "key", "until", "expect", "screenshot"};
// Settings of one kind of step, by the action they belong to.
const std::map<std::string, std::string> kModifiers{{"seconds", "drag"}, {"timeout", "until"}, {"cell", "booster"}};

// Reads one step; every problem names the step.
class StepReader {
public:
    // Keeps a reference to the entry, so the parsed document must outlive the reader; parse uses
    // each reader at once and drops it.
    StepReader(const json& entry, std::size_t number)
        : entry_(entry), where_("step " + std::to_string(number) + ": ")
    {
    }

    DriveStep read()
    {
        if (!entry_.is_object())
            fail(where_ + "must be an object");
        DriveStep step;
        // Read apart from the action, because "list" may accompany any of them: {"wait": 1,
        // "list": true} waits and then also prints the touchable names.
        if (entry_.contains("list")) {
            if (!entry_["list"].is_boolean())
                fail(where_ + "\"list\" must be true or false");
            step.list = entry_["list"].get<bool>();
        }
        // Keys are checked first, so a misspelt action is reported as an unknown key and not as a
        // missing action. checkModifiers comes last because it needs to know the action.
        checkKnownKeys();
        const std::string action = actionKey();
        checkModifiers(action);
        // The lookups below use operator[] on a const object, which requires the key to exist.
        // Each branch is entered only when actionKey found that key, and optional settings are
        // asked for with contains first.
        if (action == "wait") {
            step.action = DriveStep::Action::Wait;
            step.seconds = seconds(entry_["wait"], "\"wait\"");
        } else if (action == "tap") {
            readTap(step);
        } else if (action == "drag") {
            readDrag(step);
        } else if (action == "swap") {
            readSwap(step);
        } else if (action == "booster") {
            readBooster(step);
        } else if (action == "key") {
            if (entry_["key"] != "back")
                fail(where_ + "\"key\" must be \"back\"");
            step.action = DriveStep::Action::KeyBack;
        } else if (action == "until") {
            step.action = DriveStep::Action::Until;
            step.condition = condition(entry_["until"]);
            step.seconds = entry_.contains("timeout") ? seconds(entry_["timeout"], "\"timeout\"")
                                                      : DriveScript::kDefaultTimeout;
        } else if (action == "expect") {
            step.action = DriveStep::Action::Expect;
            step.condition = condition(entry_["expect"]);
        } else if (action == "screenshot") {
            step.action = DriveStep::Action::Screenshot;
            step.text = name(entry_["screenshot"], "\"screenshot\" must be a file path");
        } else {
            step.action = DriveStep::Action::List;
        }
        return step;
    }

private:
    // The one action of the step; "list" alone is a step of its own.
    std::string actionKey() const
    {
        std::string found;
        for (const auto& [key, value] : entry_.items()) {
            if (!kActions.count(key))
                continue;
            // The json type keeps its keys sorted, so the message follows the alphabet and not the
            // script: a step with "wait" and then "tap" is said to have "tap" and "wait".
            if (!found.empty())
                fail(where_ + "has two actions, \"" + found + "\" and \"" + key + "\"");
            found = key;
        }
        if (found.empty() && !entry_.contains("list"))
            fail(where_ + "names no action (wait, tap, drag, swap, booster, key, until, expect, screenshot, list)");
        return found.empty() ? "list" : found;
    }

    void checkKnownKeys() const
    {
        for (const auto& [key, value] : entry_.items()) {
            if (!kActions.count(key) && !kModifiers.count(key) && key != "list")
                fail(where_ + "unknown key \"" + key + "\"");
        }
    }

    // Refuses a setting that its action would ignore: {"tap": "ok", "seconds": 1} fails because
    // "seconds" belongs to a "drag" step.
    void checkModifiers(const std::string& action) const
    {
        for (const auto& [key, owner] : kModifiers) {
            if (entry_.contains(key) && owner != action)
                fail(where_ + "\"" + key + "\" belongs to a \"" + owner + "\" step");
        }
    }

    void readTap(DriveStep& step) const
    {
        const json& target = entry_["tap"];
        // The type of the value decides: a string is an object's name, and anything else must pass
        // as a point.
        if (target.is_string()) {
            step.action = DriveStep::Action::TapName;
            step.text = name(target, "\"tap\" must be an object's name or a point [x, y]");
            return;
        }
        step.action = DriveStep::Action::TapPoint;
        step.from = point(target, "\"tap\" must be an object's name or a point [x, y]");
    }

    void readDrag(DriveStep& step) const
    {
        const json& path = entry_["drag"];
        const char* shape = "\"drag\" must be two points [[x1, y1], [x2, y2]]";
        if (!path.is_array() || path.size() != 2)
            fail(where_ + shape);
        step.action = DriveStep::Action::Drag;
        step.from = point(path[0], shape);
        step.to = point(path[1], shape);
        step.seconds = entry_.contains("seconds") ? seconds(entry_["seconds"], "\"seconds\"")
                                                  : DriveScript::kDefaultDragSeconds;
    }

    void readSwap(DriveStep& step) const
    {
        const json& cells = entry_["swap"];
        // Comparing json of another type with a string just gives false, so an array falls through
        // to the check below.
        if (cells == "hint" || cells == "hints") {
            step.action = cells == "hint" ? DriveStep::Action::SwapHint : DriveStep::Action::SwapHintsToEnd;
            return;
        }
        if (!cells.is_array() || cells.size() != 2)
            fail(where_ + "\"swap\" must be two cell indexes [a, b], \"hint\" or \"hints\"");
        step.action = DriveStep::Action::Swap;
        int read[2] = {0, 0};
        for (std::size_t k = 0; k < 2; ++k) {
            // The range is checked before the cast to int. Whether the board really has such a
            // cell is not known yet; Drive::swap tests that.
            const std::optional<long long> cell = ScriptFile::wholeNumber(cells[k], 1, DriveScript::kMaxCell);
            if (!cell)
                fail(where_ + "\"swap\" cells are whole numbers from 1 to " + std::to_string(DriveScript::kMaxCell));
            read[k] = static_cast<int>(*cell);
        }
        step.firstCell = read[0];
        step.secondCell = read[1];
    }

    void readBooster(DriveStep& step) const
    {
        // This local hides the method name(), which is why the text is fetched with get below.
        const json& name = entry_["booster"];
        if (!name.is_string() || !BoosterName::isInLevel(name.get<std::string>()))
            fail(where_ + "\"booster\" must name an in-level booster");
        // A missing cell and a bad one both end up as an empty optional and share one message.
        const std::optional<long long> cell =
            entry_.contains("cell") ? ScriptFile::wholeNumber(entry_["cell"], 1, DriveScript::kMaxCell) : std::nullopt;
        if (!cell)
            fail(where_ + "a booster is placed on a \"cell\" from 1 to " + std::to_string(DriveScript::kMaxCell));
        step.action = DriveStep::Action::Booster;
        step.text = name.get<std::string>();
        step.firstCell = static_cast<int>(*cell);
    }

    DriveCondition condition(const json& written) const
    {
        const char* shape = "a condition is {\"scene\": NAME}, {\"visible\": NAME} or {\"levelState\": "
                            "\"playing\"|\"won\"|\"lost\"}";
        // Exactly one key is required, so begin() below is valid and is the whole condition.
        if (!written.is_object() || written.size() != 1)
            fail(where_ + shape);
        static const std::map<std::string, DriveCondition::Kind> kinds{{"scene", DriveCondition::Kind::Scene},
                                                                      {"visible", DriveCondition::Kind::Visible},
                                                                      {"levelState", DriveCondition::Kind::LevelState}};
        const auto kind = kinds.find(written.begin().key());
        if (kind == kinds.end())
            fail(where_ + shape);
        DriveCondition read{kind->second, name(written.begin().value(), shape)};
        // Only these three states are accepted. A slip such as "win" would otherwise never match,
        // and an "until" step would run to its time-out.
        if (read.kind == DriveCondition::Kind::LevelState && read.value != "playing" && read.value != "won"
            && read.value != "lost")
            fail(where_ + shape);
        return read;
    }

    double seconds(const json& value, const std::string& what) const
    {
        // is_number comes first, because get<double> on another type throws a json error that is
        // not a DriveError. Zero is allowed, so {"wait": 0} is a valid step.
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0
            || value.get<double>() > DriveScript::kMaxSeconds)
            fail(where_ + what + " must be a number of seconds from 0 to "
                 + std::to_string(static_cast<int>(DriveScript::kMaxSeconds)));
        return value.get<double>();
    }

    platform::Vec2 point(const json& value, const char* shape) const
    {
        if (!value.is_array() || value.size() != 2)
            fail(where_ + shape);
        float xy[2] = {0, 0};
        for (std::size_t k = 0; k < 2; ++k) {
            // The same order of tests as in seconds. The limit applies to the absolute value, so
            // negative coordinates pass, and it is checked before narrowing to float.
            if (!value[k].is_number() || !std::isfinite(value[k].get<double>())
                || std::abs(value[k].get<double>()) > DriveScript::kMaxCoordinate)
                fail(where_ + shape);
            xy[k] = static_cast<float>(value[k].get<double>());
        }
        return {xy[0], xy[1]};
    }

    std::string name(const json& value, const char* shape) const
    {
        // The length limit counts bytes, so a name with non-ASCII letters reaches it sooner.
        if (!value.is_string() || value.get<std::string>().empty()
            || value.get<std::string>().size() > DriveScript::kMaxNameLength)
            fail(where_ + shape);
        return value.get<std::string>();
    }

    const json& entry_;
    std::string where_;
};

} // namespace

std::vector<DriveStep> DriveScript::parse(const std::string& text)
{
    std::string why;
    const std::optional<json> doc = ScriptFile::parse(text, why);
    if (!doc)
        fail("script: " + why);
    // The type of the document is tested before its contents, as the lookup of "steps" is valid
    // only on an object that has that key.
    if (!doc->is_object() || !doc->contains("steps") || !(*doc)["steps"].is_array())
        fail("script: must be an object {\"steps\": [ ... ]}");
    for (const auto& [key, value] : doc->items()) {
        if (key != "steps")
            fail("script: unknown key \"" + key + "\"");
    }
    // A reference into doc, which therefore has to stay in scope until the last step is read. An
    // empty array is accepted and gives no steps.
    const json& entries = (*doc)["steps"];
    if (entries.size() > kMaxSteps)
        fail("script: more than " + std::to_string(kMaxSteps) + " steps");
    std::vector<DriveStep> steps;
    steps.reserve(entries.size());
    for (std::size_t n = 0; n < entries.size(); ++n)
        steps.push_back(StepReader(entries[n], n + 1).read());
    return steps;
}

std::vector<DriveStep> DriveScript::fromFile(const std::string& path)
{
    std::string why;
    const std::optional<std::string> text = ScriptFile::read(path, why);
    // Only a failed read names the path; mistakes in the content are reported by parse, which does
    // not know the file.
    if (!text)
        fail("script: cannot read \"" + path + "\": " + why);
    return parse(*text);
}
