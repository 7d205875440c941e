/*
 * Reads the booster catalogue, checks it as a whole and answers lookups from the kept result. The
 * getters go through catalogue(), which on first use fetches the text, hands it to parse() and
 * keeps either the catalogue or the error message in one shared state. The references handed out
 * point into that state, so they end with reset() or setReader().
 */
#include "script/features/ChartBoosterUtil.h"

#include "engine/ScriptError.h"
#include "script/features/BoosterName.h"
#include "script/shell/DataHelper.h"
#include "script/shell/ShellFiles.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

namespace {

using Json = nlohmann::json;
// The root has depth 0, a list in it 1, the list's entries 2 and their texts 3, so a well-formed
// catalogue stays well below this.
constexpr int MAX_DEPTH = 8;

// While there is no catalogue, attempted tells a file not yet read from one that failed, whose
// message is kept in error.
struct State {
    ChartBoosterUtil::Reader reader;
    bool attempted = false;
    std::optional<ChartBoosterUtil::Catalogue> catalogue;
    std::string error;
};

State& state()
{
    static State s;
    return s;
}

[[noreturn]] void fail(const std::string& entry, const std::string& problem)
{
    throw ScriptError(std::string(ChartBoosterUtil::FILE_NAME) + ": " + entry + ": " + problem);
}

std::string inQuotes(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Returns a copy of a required text field; the length limit counts the bytes of the string.
std::string text(const Json& object, const char* key, const std::string& entry)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        fail(entry, inQuotes(key) + " must be a text");
    const std::string& value = found->get_ref<const std::string&>();
    if (value.empty() || value.size() > ChartBoosterUtil::MAX_TEXT_LENGTH)
        fail(entry, inQuotes(key) + " must hold 1 to " + std::to_string(ChartBoosterUtil::MAX_TEXT_LENGTH) + " characters");
    return value;
}

// Accepts 5 and 5.0 alike but refuses 5.5. The range is checked on the double, before the cast, so
// a huge number cannot overflow the int.
int number(const Json& object, const char* key, int low, int high, const std::string& entry)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number())
        fail(entry, inQuotes(key) + " must be a number");
    const double value = found->get<double>();
    if (!(value >= low && value <= high) || value != std::floor(value))
        fail(entry, inQuotes(key) + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return static_cast<int>(value);
}

ChartBoosterUtil::Pack readPack(const Json& object, const std::string& entry)
{
    if (!object.is_object())
        fail(entry, "must be an object");
    ChartBoosterUtil::Pack pack;
    pack.icon = text(object, "icon", entry);
    pack.enablelevel = number(object, "enablelevel", 1, ChartBoosterUtil::MAX_ENABLE_LEVEL, entry);
    pack.pkgTile = text(object, "pkgTile", entry);
    pack.count = number(object, "count", 1, ChartBoosterUtil::MAX_PACK_COUNT, entry);
    pack.explain = text(object, "explain", entry);
    // A cost of 0 is allowed, while the count and the enable level start at 1.
    pack.cost = number(object, "cost", 0, ChartBoosterUtil::MAX_COST, entry);
    return pack;
}

// A screen's list: known names of the screen's kind, each once, each with its pack.
std::vector<ChartBoosterUtil::Entry> readList(const Json& document, const char* key, bool inLevel)
{
    const std::string where = inQuotes(key);
    const auto found = document.find(key);
    if (found == document.end() || !found->is_array())
        fail(where, "must be a list");
    // No name may repeat, so a list longer than the known names cannot be valid and is refused
    // before the loop.
    const std::size_t limit = inLevel ? BoosterName::IN_LEVEL.size() : BoosterName::PRE_LEVEL.size();
    if (found->size() > limit)
        fail(where, "lists more than " + std::to_string(limit) + " boosters");
    std::vector<ChartBoosterUtil::Entry> list;
    std::set<std::string> names;
    for (std::size_t i = 0; i < found->size(); ++i) {
        const Json& item = (*found)[i];
        // Counted from 1 for the message: index 0 of "booster" is reported as "booster" entry 1.
        const std::string entry = where + " entry " + std::to_string(i + 1);
        if (!item.is_object())
            fail(entry, "must be an object");
        ChartBoosterUtil::Entry read{text(item, "name", entry), text(item, "holder", entry)};
        if (inLevel ? !BoosterName::isInLevel(read.name) : !BoosterName::isPreLevel(read.name))
            fail(entry, inQuotes(read.name) + " is no " + (inLevel ? "in-level" : "pre-level") + " booster");
        if (!names.insert(read.name).second)
            fail(entry, inQuotes(read.name) + " is listed twice");
        // Only the presence of the pack is checked here; parse() checks its fields once the lists
        // are read.
        if (!document.contains(read.name))
            fail(entry, inQuotes(read.name) + " has no booster object");
        list.push_back(std::move(read));
    }
    return list;
}

} // namespace

ChartBoosterUtil::Catalogue ChartBoosterUtil::parse(std::string_view text)
{
    if (text.size() > MAX_FILE_SIZE)
        fail("the file", "is larger than " + std::to_string(MAX_FILE_SIZE) + " bytes");
    // A callback that returns false makes the parser drop the value without an error, so the flag
    // records why. Once it is set, everything that follows is dropped too.
    bool tooDeep = false;
    // The last argument turns parse exceptions off: broken text gives a discarded value, which is
    // tested below.
    Json document = Json::parse(
        text.begin(), text.end(),
        [&tooDeep](int depth, Json::parse_event_t, Json&) {
            tooDeep = tooDeep || depth > MAX_DEPTH;
            return !tooDeep;
        },
        false);
    // Tested first, as a document dropped for its depth would otherwise be reported as not being a
    // JSON object.
    if (tooDeep)
        fail("the file", "nests deeper than " + std::to_string(MAX_DEPTH) + " levels");
    if (document.is_discarded() || !document.is_object())
        fail("the file", "is not a JSON object");
    Catalogue catalogue;
    catalogue.booster = readList(document, "booster", false);
    catalogue.overbooster = readList(document, "overbooster", false);
    catalogue.gameBooster = readList(document, "gameBooster", true);
    // Keys that are no booster name are passed over, so extra data does no harm. A pack that no
    // list mentions is still read and checked.
    for (const auto& [key, value] : document.items()) {
        if (BoosterName::isInLevel(key) || BoosterName::isPreLevel(key))
            catalogue.packs.emplace(key, readPack(value, inQuotes(key)));
    }
    return catalogue;
}

const ChartBoosterUtil::Catalogue& ChartBoosterUtil::catalogue()
{
    State& s = state();
    // Marked before the read: a bad catalogue fails every use the same way, and is read once.
    if (!s.attempted) {
        s.attempted = true;
        const std::optional<std::string> text = s.reader ? s.reader(FILE_NAME) : ShellFiles::readPackaged(FILE_NAME);
        try {
            // Raised inside the try, so that a missing file is remembered in the same way as a bad
            // one.
            if (!text)
                fail("the file", "is missing");
            s.catalogue = parse(*text);
        } catch (const ScriptError& error) {
            s.error = error.what();
        }
    }
    if (!s.catalogue)
        throw ScriptError(s.error);
    return *s.catalogue;
}

const ChartBoosterUtil::Pack& ChartBoosterUtil::pack(std::string_view name)
{
    const Catalogue& all = catalogue();
    // The map's std::less<> compares with a string_view directly, so no string is built for the
    // lookup.
    const auto found = all.packs.find(name);
    if (found == all.packs.end())
        fail(inQuotes(name), "has no booster object");
    return found->second;
}

const std::vector<ChartBoosterUtil::Entry>& ChartBoosterUtil::getBooster() { return catalogue().booster; }
const std::vector<ChartBoosterUtil::Entry>& ChartBoosterUtil::getOverBooster() { return catalogue().overbooster; }
const std::vector<ChartBoosterUtil::Entry>& ChartBoosterUtil::getBoosterInGameScene() { return catalogue().gameBooster; }
const std::string& ChartBoosterUtil::getChartboosterIcon(std::string_view name) { return pack(name).icon; }
int ChartBoosterUtil::getChartboosterEnableLevel(std::string_view name) { return pack(name).enablelevel; }
const std::string& ChartBoosterUtil::getChartboosterPackageTitle(std::string_view name) { return pack(name).pkgTile; }
int ChartBoosterUtil::getChartboosterPackageCount(std::string_view name) { return pack(name).count; }
const std::string& ChartBoosterUtil::getChartboosterPackageExplain(std::string_view name) { return pack(name).explain; }
int ChartBoosterUtil::getCost(std::string_view name) { return pack(name).cost; }

void ChartBoosterUtil::installUnlockRule()
{
    // The rule asks the catalogue at each call instead of keeping a copy, so it follows a later
    // setReader() or reset().
    DataHelper::setChartboosterEnableLevelLookup([](const std::string& name) { return getChartboosterEnableLevel(name); });
}

void ChartBoosterUtil::setReader(Reader reader)
{
    reset();
    state().reader = std::move(reader);
}

// Forgets the result and the error but keeps the reader, so the next lookup reads again from the
// same source.
void ChartBoosterUtil::reset()
{
    State& s = state();
    s.attempted = false;
    s.catalogue.reset();
    s.error.clear();
}
