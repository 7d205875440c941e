/*
 * Turns the tutorial's JSON into checked content. read() fetches the main file through the reader,
 * parse() lays the imports over it key by key, and check() validates the merged object and builds
 * the entries. A problem throws a ScriptError that names the file and the place, so a caller gets
 * the complete content or none; the one exception is an unknown action kind, which is logged and
 * left out. Actions keep their JSON object, and the accessors at the end read it back, relying on
 * the rules table having checked the fields.
 */
#include "script/features/TutorialFile.h"

#include "engine/ScriptError.h"
#include "engine/XLog.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using Json = nlohmann::json;

// Being noreturn lets the checks below use a value straight after testing it, with no else or
// return.
[[noreturn]] void fail(const std::string& file, const std::string& entry, const std::string& problem)
{
    throw ScriptError(file + ": " + entry + ": " + problem);
}

std::string inQuotes(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Where a problem lies, for the messages: the file and the entry inside it.
struct Place {
    std::string file;
    std::string entry;

    // The qualified call is needed because this member hides the free function of the same name.
    [[noreturn]] void fail(const std::string& problem) const { ::fail(file, entry, problem); }
    // Returns a longer copy and leaves this place as it is, so one place can serve several fields.
    // Nested calls build a path such as "intro" "StartAction" action 2 "chess" cell 3.
    Place inside(const std::string& part) const { return {file, entry + " " + part}; }
};

Json decode(std::string_view text, const std::string& file)
{
    // Tested before parsing, so an oversized text costs no parsing work.
    if (text.size() > TutorialFile::MAX_FILE_SIZE)
        fail(file, "file", "larger than " + std::to_string(TutorialFile::MAX_FILE_SIZE) + " bytes");
    // Once set, the flag stays set, and the callback refuses whatever the parser offers after that
    // point.
    bool tooDeep = false;
    Json document = Json::parse(
        text,
        [&tooDeep](int depth, Json::parse_event_t, Json&) {
            tooDeep = tooDeep || depth > TutorialFile::MAX_DEPTH;
            return !tooDeep;
        },
        false);
    // Has to come before the is_discarded() test: a document refused for its depth can come back
    // discarded too, and would then be reported as malformed.
    if (tooDeep)
        fail(file, "file", "nested deeper than " + std::to_string(TutorialFile::MAX_DEPTH) + " levels");
    // The parser was called with exceptions off, so a syntax error shows up as a discarded value
    // and not as a throw.
    if (document.is_discarded())
        fail(file, "file", "not well-formed JSON");
    if (!document.is_object())
        fail(file, "file", "must hold one JSON object");
    return document;
}

// The limit is measured in bytes: a letter that takes two bytes in UTF-8 counts as two. The empty
// text is refused, so a field that is present holds something.
std::string text(const Json& value, const Place& place, std::size_t limit = TutorialFile::MAX_TEXT_LENGTH)
{
    if (!value.is_string())
        place.fail("must be a text");
    const std::string& result = value.get_ref<const std::string&>();
    if (result.empty() || result.size() > limit)
        place.fail("must hold 1 to " + std::to_string(limit) + " characters");
    return result;
}

// Judges the value, not the spelling: 3 and 3.0 both pass, 3.5 does not.
int whole(const Json& value, int low, int high, const Place& place)
{
    if (!value.is_number())
        place.fail("must be a number");
    // Read as a double so that a huge number such as 1e20 fails the range test. The cast to int
    // below happens only once the value is known to fit.
    const double number = value.get<double>();
    if (!(number >= low && number <= high) || number != std::floor(number))
        place.fail("must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return static_cast<int>(number);
}

// Fractions are allowed, and so is 0, which for a trigger means no time-out. Fields that need a
// real duration refuse 0 themselves in checkField().
double seconds(const Json& value, const Place& place)
{
    if (!value.is_number())
        place.fail("must be a number");
    const double number = value.get<double>();
    if (!(number >= 0 && number <= TutorialFile::MAX_SECONDS))
        place.fail("must be a number of seconds from 0 to " + std::to_string(static_cast<int>(TutorialFile::MAX_SECONDS)));
    return number;
}

// Accepts -1 or a cell from 1 up. Cells count from 1, so 0 is refused although it lies inside the
// range given to whole().
int cell(const Json& value, const Place& place)
{
    const int index = whole(value, -1, TutorialFile::MAX_CELL, place);
    if (index == 0)
        place.fail("0 is no cell");
    return index;
}

// With the default least of 0 an empty list is valid. The size is limited before the elements are
// read.
std::vector<int> cells(const Json& value, const Place& place, std::size_t least = 0)
{
    if (!value.is_array() || value.size() < least || value.size() > TutorialFile::MAX_CELLS)
        place.fail("must be a list of " + std::to_string(least) + " to " + std::to_string(TutorialFile::MAX_CELLS) + " cells");
    std::vector<int> result;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const int index = cell(value[i], place.inside("cell " + std::to_string(i + 1)));
        // The -1 that cell() lets through is good for a single index, not for a list.
        if (index < 1)
            place.fail("cell " + std::to_string(i + 1) + " must be a cell of the board");
        result.push_back(index);
    }
    return result;
}

// ---- Triggers ----

TutorialFile::Trigger readTrigger(const Json& object, bool isStart, const Place& place)
{
    if (!object.is_object())
        place.fail("must be an object");
    // Fields that are not given stay at the trigger's defaults, and keys not looked up below are
    // ignored.
    TutorialFile::Trigger trigger;
    if (const auto found = object.find("event"); found != object.end()) {
        const std::string name = text(*found, place.inside("\"event\""), TutorialFile::MAX_NAME_LENGTH);
        // An event outside this list would have no handler in the engine, and the tutorial would
        // wait for ever, so it is refused at load time.
        const auto& names = TutorialFile::eventNames();
        if (std::find(names.begin(), names.end(), name) == names.end())
            place.fail("\"event\" " + inQuotes(name) + " is no tutorial event");
        trigger.event = name;
    }
    // The engine's start handlers compare the event's level with this one, so a start trigger
    // without it could never match. A complete trigger may go by button, cell or time-out instead.
    if (const auto found = object.find("level"); found != object.end())
        trigger.level = whole(*found, -1, TutorialFile::MAX_LEVEL, place.inside("\"level\""));
    else if (isStart)
        place.fail("a start trigger must give \"level\"");
    if (const auto found = object.find("timeout"); found != object.end())
        trigger.timeout = seconds(*found, place.inside("\"timeout\""));
    if (const auto found = object.find("dialogname"); found != object.end())
        trigger.dialogname = text(*found, place.inside("\"dialogname\""), TutorialFile::MAX_NAME_LENGTH);
    if (const auto found = object.find("buttonname"); found != object.end())
        trigger.buttonname = text(*found, place.inside("\"buttonname\""), TutorialFile::MAX_NAME_LENGTH);
    if (const auto found = object.find("chessindex"); found != object.end())
        trigger.chessindex = cell(*found, place.inside("\"chessindex\""));
    if (const auto found = object.find("chess"); found != object.end()) {
        // A list of one cell fails inside cells(), and a list of three fails the size test below.
        const std::vector<int> pair = cells(*found, place.inside("\"chess\""), 2);
        if (pair.size() != 2)
            place.fail("\"chess\" must name two cells");
        trigger.chess = std::array<int, 2>{pair[0], pair[1]};
    }
    return trigger;
}

// ---- Actions ----

enum class Form { Name, Text, Cells, Seconds, Flag, Placement, ZOrder, Colours, DropMode, Direction, Ignored };

// One field of an action: the key it is found under, the check its value must pass, and whether
// leaving it out is an error. The form Ignored accepts a value of whatever type.
struct Field {
    const char* key;
    Form form;
    bool required;
};

using Rules = std::vector<Field>;

// Shared by the two dialog kinds, so their fields cannot drift apart.
const Rules& dialogRules()
{
    static const Rules rules = {{"dialogname", Form::Name, true},  {"posx", Form::Placement, true},
                                {"posy", Form::Placement, true},   {"buttonname", Form::Name, false},
                                {"showbutton", Form::Flag, false}, {"content", Form::Text, false},
                                {"labelname", Form::Name, false}};
    return rules;
}

// Every kind the tutorial knows, with the fields it reads.
const std::map<std::string, Rules, std::less<>>& kinds()
{
    // An empty rule list means that the action takes no fields. A kind missing here is dropped by
    // readAction() and never reaches TutorialActions::run, so a new action has to be added to this
    // table too.
    static const std::map<std::string, Rules, std::less<>> table = {
        {"ShowTutorialDialog", dialogRules()},
        {"ShowDialog", dialogRules()},
        {"SetDialogContent",
         {{"labelname", Form::Name, false},
          {"content", Form::Text, false},
          {"buttonname", Form::Name, false},
          {"showbutton", Form::Flag, false},
          {"rolePicRes", Form::Name, false},
          {"rolePosx", Form::Placement, false},
          {"rolePosy", Form::Placement, false}}},
        {"ShowMask", {{"maskZOrder", Form::ZOrder, false}}},
        {"SetAnimation", {{"node", Form::Name, true}}},
        {"HightLightChessOnMask", {{"chess", Form::Cells, true}}},
        {"HightLightObjectOnMask", {{"objectname", Form::Name, true}}},
        {"DisableHint", {}},
        {"MoveSpriteOnChessBoard",
         {{"spritename", Form::Name, true},
          {"path", Form::Cells, true},
          {"steptime", Form::Seconds, true},
          {"loop", Form::Ignored, false},
          {"revert", Form::Ignored, false}}},
        {"DisableAllChessSwap", {}},
        {"EnableChessSwap", {{"chess", Form::Cells, true}}},
        {"HideMask", {}},
        {"HideDialog", {{"dialogname", Form::Name, true}}},
        {"EnableHint", {{"isButtonHint", Form::Flag, false}}},
        {"UseBoosterChangeSpecial", {{"chessindex", Form::Cells, true}}},
        {"RemoveHightLightOnMask", {{"chess", Form::Ignored, false}}},
        {"RemoveSprite", {{"spritename", Form::Name, true}}},
        {"EnableAllChessSwap", {}},
        {"SetChessTypes", {{"count", Form::Colours, true}}},
        {"SetDropMode", {{"value", Form::DropMode, true}}},
        {"ShowArrow", {{"pointobject", Form::Name, true}, {"direction", Form::Direction, true}}},
        {"DisableAllButton", {}},
        {"EnableButton", {{"buttonname", Form::Name, true}}},
        {"HideArrow", {}},
        {"DisableAllChessUseBooster", {}},
        {"EnableAllChessUseBooster", {}},
        {"EnableChessesUseBooster", {{"chess", Form::Cells, true}}},
        {"EnableAllButton", {}},
        {"Save", {{"name", Form::Name, false}}},
        {"PauseAllEvent", {}},
        {"ResumeAllEvent", {}},
        {"PauseEvent", {{"name", Form::Name, true}}},
        {"ResumeEvent", {{"name", Form::Name, true}}},
        {"ExecuteTutorial", {{"tutorialname", Form::Name, true}}},
        {"ShowMapPlayDialog", {}},
        {"DisableMapScene", {}},
        {"EnableMapScene", {}},
        {"Continue", {{"name", Form::Name, false}}},
    };
    return table;
}

void checkPlacement(const Json& value, const Place& place)
{
    if (!value.is_object())
        place.fail("must be an object with \"type\"");
    const auto type = value.find("type");
    if (type == value.end())
        place.fail("must give \"type\"");
    // Called for its check alone. The type has to be a text of proper length, but which types
    // exist is not decided here.
    text(*type, place.inside("\"type\""), TutorialFile::MAX_NAME_LENGTH);
    // The amount may be left out; Action::placement() then reads it as 0.
    if (const auto amount = value.find("value"); amount != value.end()) {
        if (!amount->is_number() || !(std::abs(amount->get<double>()) <= 10000))
            place.fail("\"value\" must be a number from -10000 to 10000");
    }
}

// Checks without keeping the result. The action stores the raw JSON and its accessors convert the
// value again, so a form here has to be at least as strict as the accessor that later reads the
// field.
void checkField(const Json& value, Form form, const Place& place)
{
    switch (form) {
    case Form::Name: text(value, place, TutorialFile::MAX_NAME_LENGTH); break;
    case Form::Text: text(value, place); break;
    case Form::Cells: cells(value, place); break;
    case Form::Seconds:
        // seconds() lets 0 through for time-outs, so it is refused separately here.
        if (seconds(value, place) <= 0)
            place.fail("must be more than 0 seconds");
        break;
    case Form::Flag:
        if (!value.is_boolean())
            place.fail("must be true or false");
        break;
    case Form::Placement: checkPlacement(value, place); break;
    case Form::ZOrder: whole(value, -10000, 10000, place); break;
    case Form::Colours: whole(value, 1, 6, place); break;
    case Form::DropMode: whole(value, 1, 2, place); break;
    // The spelling counts, including upper and lower case.
    case Form::Direction: {
        const std::string direction = text(value, place, TutorialFile::MAX_NAME_LENGTH);
        if (direction != "UpToDown" && direction != "DownToUp")
            place.fail("must be \"UpToDown\" or \"DownToUp\"");
        break;
    }
    case Form::Ignored: break;
    }
}

// An unknown kind is skipped with a warning, while a known kind with a bad or missing field fails
// the whole load.
std::optional<TutorialFile::Action> readAction(const Json& object, const Place& place)
{
    if (!object.is_object())
        place.fail("must be an object");
    const auto kind = object.find("action");
    if (kind == object.end())
        place.fail("must give \"action\"");
    const std::string name = text(*kind, place.inside("\"action\""), TutorialFile::MAX_NAME_LENGTH);
    const auto rules = kinds().find(name);
    if (rules == kinds().end()) {
        XLog::warn(place.file + ": " + place.entry + ": action " + inQuotes(name) + " is no tutorial action; skipped");
        return std::nullopt;
    }
    // Walks the rules and not the object, so keys without a rule are not checked; they stay in the
    // stored object all the same.
    for (const Field& field : rules->second) {
        const auto found = object.find(field.key);
        if (found == object.end()) {
            if (field.required)
                place.fail(inQuotes(name) + " must give " + inQuotes(field.key));
            continue;
        }
        checkField(*found, field.form, place.inside(inQuotes(field.key)));
    }
    return TutorialFile::Action{name, object};
}

// Gives a list even when it holds no actions. The engine tells the two cases apart: an absent list
// is a null pointer and keeps the previous tutorial's actions, while an empty one replaces them
// and does nothing.
TutorialFile::ActionsPtr readActions(const Json& list, const Place& place)
{
    // The limit counts the entries as written, including those skipped later for an unknown kind.
    if (!list.is_array() || list.size() > TutorialFile::MAX_ACTIONS)
        place.fail("must be a list of at most " + std::to_string(TutorialFile::MAX_ACTIONS) + " actions");
    auto actions = std::make_shared<TutorialFile::Actions>();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Numbered by the place in the file, from 1, so a skipped action does not shift the
        // numbers in later messages.
        if (std::optional<TutorialFile::Action> action = readAction(list[i], place.inside("action " + std::to_string(i + 1))))
            actions->push_back(std::move(*action));
    }
    return actions;
}

// ---- Entries ----

TutorialFile::Entry readEntry(const Json& object, const Place& place)
{
    if (!object.is_object())
        place.fail("must be an object");
    // All four parts may be absent. An absent one stays empty, which TutorialEngine::arm() reads
    // as keeping what the tutorial before it had.
    TutorialFile::Entry entry;
    if (const auto found = object.find("StartTrigger"); found != object.end())
        entry.StartTrigger = readTrigger(*found, true, place.inside("\"StartTrigger\""));
    if (const auto found = object.find("StartAction"); found != object.end())
        entry.StartAction = readActions(*found, place.inside("\"StartAction\""));
    if (const auto found = object.find("CompleteTrigger"); found != object.end())
        entry.CompleteTrigger = readTrigger(*found, false, place.inside("\"CompleteTrigger\""));
    if (const auto found = object.find("CompleteAction"); found != object.end())
        entry.CompleteAction = readActions(*found, place.inside("\"CompleteAction\""));
    return entry;
}

// Every tutorial an action arms by name must have an entry.
void checkNamedTutorials(const TutorialFile::Content& content, const std::string& file)
{
    // Needs the full set of entries, because an action may name a tutorial that is read after its
    // own. Names given to "Save" and "Continue" are not checked here.
    for (const auto& [name, entry] : content.tutorials) {
        for (const TutorialFile::ActionsPtr& list : {entry.StartAction, entry.CompleteAction}) {
            if (!list)
                continue;
            for (const TutorialFile::Action& action : *list) {
                if (action.kind == "ExecuteTutorial" && !content.entry(action.text("tutorialname")))
                    fail(file, inQuotes(name), "\"ExecuteTutorial\" names " + inQuotes(action.text("tutorialname"))
                                                 + ", which has no entry");
            }
        }
    }
}

// Works on the merged object, so its messages carry the main file's name even for an entry that
// came from an import.
TutorialFile::Content check(const Json& merged)
{
    const std::string file = TutorialFile::FILE_NAME;
    TutorialFile::Content content;
    const auto chain = merged.find("stepchain");
    if (chain == merged.end() || !chain->is_array())
        fail(file, "\"stepchain\"", "must be a list of tutorial names");
    // The length is tested before any name is copied.
    if (chain->size() > TutorialFile::MAX_TUTORIALS)
        fail(file, "\"stepchain\"", "more than " + std::to_string(TutorialFile::MAX_TUTORIALS) + " tutorials");
    for (std::size_t i = 0; i < chain->size(); ++i)
        content.stepchain.push_back(text((*chain)[i], {file, "\"stepchain\" name " + std::to_string(i + 1)},
                                         TutorialFile::MAX_NAME_LENGTH));
    // The 2 leaves room for "stepchain" and "import", the keys that are not tutorials.
    if (merged.size() > TutorialFile::MAX_TUTORIALS + 2)
        fail(file, "file", "more than " + std::to_string(TutorialFile::MAX_TUTORIALS) + " tutorials");
    for (const auto& [key, value] : merged.items()) {
        if (key == "stepchain" || key == "import")
            continue;
        // A key does not pass through text(), so its length is tested here against the same limit.
        if (key.empty() || key.size() > TutorialFile::MAX_NAME_LENGTH)
            fail(file, "tutorial name", "must hold 1 to " + std::to_string(TutorialFile::MAX_NAME_LENGTH) + " characters");
        content.tutorials.emplace(key, readEntry(value, {file, inQuotes(key)}));
    }
    // Thanks to this, walking the chain in the engine always meets an entry. The reverse is not
    // demanded: a tutorial outside the chain is valid and can be armed by name.
    for (const std::string& name : content.stepchain) {
        if (!content.entry(name))
            fail(file, "\"stepchain\"", inQuotes(name) + " has no entry");
    }
    checkNamedTutorials(content, file);
    return content;
}

} // namespace

// These texts must equal the engine's EVENT_ constants, which key its handler table. The engine
// also walks this list to stop listening, so an event missing here would keep its listener after
// the tutorial has changed.
const std::array<std::string_view, 7>& TutorialFile::eventNames()
{
    static const std::array<std::string_view, 7> names = {"StartPlay",     "DialogShow",      "ClickButton",
                                                          "ExecuteSwap",   "ChessUseBooster", "TutorialTimeout",
                                                          "TutorialEnterMap"};
    return names;
}

// Allows ASCII letters, digits, underscore, hyphen and dot, so part-2.json passes while
// sub/part.json fails for its slash. A leading dot is refused, which rules out "..".
bool TutorialFile::isBareFileName(std::string_view name)
{
    // The empty test has to come first, because front() needs at least one character.
    if (name.empty() || name.size() > MAX_NAME_LENGTH || name.front() == '.')
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
               || c == '.';
    });
}

// The reader must hold a function; the engine puts in its default before calling. No main file is
// an error, not an empty tutorial.
TutorialFile::Content TutorialFile::read(const Reader& reader)
{
    const std::optional<std::string> text = reader(FILE_NAME);
    if (!text)
        fail(FILE_NAME, "file", "not found");
    return parse(*text, reader);
}

// Later files win. If the main file and two imports each define "intro", the second import's
// version stays. Whole top-level values are replaced, so a "stepchain" in an import takes the
// place of the main one and is not appended to it.
TutorialFile::Content TutorialFile::parse(std::string_view text, const Reader& reader)
{
    Json merged = decode(text, FILE_NAME);
    if (const auto imports = merged.find("import"); imports != merged.end()) {
        if (!imports->is_array() || imports->size() > MAX_IMPORTS)
            fail(FILE_NAME, "\"import\"", "must be a list of at most " + std::to_string(MAX_IMPORTS) + " file names");
        // The loop writes into merged, so it walks its own copy of the list.
        const Json list = *imports;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Place place{FILE_NAME, "\"import\" " + std::to_string(i + 1)};
            // The parameter named text hides the helper function, hence the leading colons.
            const std::string name = ::text(list[i], place, MAX_NAME_LENGTH);
            if (!isBareFileName(name))
                place.fail(inQuotes(name) + " is no bare file name");
            // One import that cannot be read fails the whole load, since the chain may depend on
            // its tutorials.
            const std::optional<std::string> imported = reader(name);
            if (!imported)
                place.fail(inQuotes(name) + " not found");
            // An import's own "import" is not followed; its other keys replace the main file's.
            Json document = decode(*imported, name);
            // The values can be moved out because the decoded document is dropped at the end of
            // each turn.
            for (auto& [key, value] : document.items()) {
                if (key != "import")
                    merged[key] = std::move(value);
            }
        }
    }
    return check(merged);
}

// The pointer leads into the map and holds as long as the content is neither changed nor
// destroyed. An unknown name gives null.
const TutorialFile::Entry* TutorialFile::Content::entry(std::string_view name) const
{
    const auto found = tutorials.find(name);
    return found == tutorials.end() ? nullptr : &found->second;
}

// ---- Reading a checked action ----

std::string TutorialFile::Action::text(const char* key) const
{
    // Absent and unreadable both become the empty text; optionalText() is for callers that must
    // tell a missing field apart.
    return optionalText(key).value_or(std::string());
}

std::optional<std::string> TutorialFile::Action::optionalText(const char* key) const
{
    const auto found = fields.find(key);
    // Testing the type first gives nullopt where get() would throw.
    if (found == fields.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

// A missing field and an empty list look the same to the caller.
std::vector<int> TutorialFile::Action::cells(const char* key) const
{
    std::vector<int> result;
    if (const auto found = fields.find(key); found != fields.end() && found->is_array()) {
        // Read through double because the check accepts 5.0 as well as 5; both give cell 5. The
        // range was tested at load time, so the cast fits.
        for (const Json& index : *found)
            result.push_back(static_cast<int>(index.get<double>()));
    }
    return result;
}

// The caller's default also stands in for a value that is not a number.
double TutorialFile::Action::number(const char* key, double absent) const
{
    const auto found = fields.find(key);
    return found != fields.end() && found->is_number() ? found->get<double>() : absent;
}

// Only a JSON true or false counts; a number such as 1 gives the default.
bool TutorialFile::Action::flag(const char* key, bool absent) const
{
    const auto found = fields.find(key);
    return found != fields.end() && found->is_boolean() ? found->get<bool>() : absent;
}

// Returns the type and the amount. A missing field gives an empty type and 0; an object with just
// a type gives that type and 0.
std::pair<std::string, double> TutorialFile::Action::placement(const char* key) const
{
    const auto found = fields.find(key);
    if (found == fields.end() || !found->is_object())
        return {};
    const auto type = found->find("type");
    const auto value = found->find("value");
    return {type != found->end() && type->is_string() ? type->get<std::string>() : std::string(),
            value != found->end() && value->is_number() ? value->get<double>() : 0.0};
}
