/*
 * Reads a target file into star scores, coin parameters and target slots, and throws LevelError
 * when a part is missing or out of range. The two number lists are required, while each of the
 * four slots may be absent. The parsed document is kept whole beside the checked values.
 */
#include "script/board/LevelTarget.h"

#include "script/board/LevelError.h"
#include "platform/services/DataNumber.h"
#include "platform/services/Json.h"

#include <cstdio>

namespace {

// Scores and coin rewards end in whole numbers of the player's data: a value beyond `most` would wrap.
std::array<double, 3> threeNumbers(const nlohmann::json& doc, const char* key, double most, const std::string& name)
{
    auto found = doc.find(key);
    if (found == doc.end() || !found->is_array() || found->size() != 3)
        throw LevelError(name + ": \"" + key + "\" must be a list of three numbers");
    std::array<double, 3> out{};
    for (size_t i = 0; i < 3; ++i) {
        // Each value is checked against 0 and the limit; a single bad one refuses the file.
        const std::optional<double> value = platform::numberIn<double>((*found)[i], 0, most);
        if (!value)
            throw LevelError(name + ": \"" + key + "\" must hold three numbers from 0 to " + std::to_string(
                                 static_cast<long long>(most)));
        out[i] = *value;
    }
    return out;
}

LevelTargets::Slot readSlot(const nlohmann::json& slot, const std::string& place)
{
    if (!slot.is_object())
        throw LevelError(place + " is not an object");
    auto id = slot.find("id");
    auto count = slot.find("count");
    // The type test comes first because get throws the JSON library's own exception on a text, not
    // a LevelError. The upper limit also keeps the later cast to int exact.
    if (id == slot.end() || !id->is_number_integer() || id->get<long long>() <= 0 || id->get<long long>() > 65535)
        throw LevelError(place + ": \"id\" must be a piece or task id");
    if (count == slot.end() || !count->is_number_integer() || count->get<long long>() < 0
        || count->get<long long>() > 1000000)
        throw LevelError(place + ": \"count\" must be a whole number of 0 or more");
    // The type is optional: a missing one, or a text other than "drop", makes an ordinary slot. A
    // count of 0 is accepted and makes the target complete from the start.
    auto type = slot.find("type");
    const bool isDrop = type != slot.end() && type->is_string() && type->get<std::string>() == "drop";
    return {static_cast<int>(id->get<long long>()), static_cast<int>(count->get<long long>()), isDrop};
}

} // namespace

std::string LevelTarget::fileName(int level)
{
    char name[40];
    std::snprintf(name, sizeof name, "leveltarget_%03d.json", level);
    return name;
}

LevelTarget LevelTarget::parse(const std::string& text, const std::string& name)
{
    LevelTarget target;
    target.document_ = platform::parseJson(text).value_or(nlohmann::json());
    if (!target.document_.is_object())
        throw LevelError(name + ": not a JSON object");
    target.starScore_ = threeNumbers(target.document_, "starscore", kMaxStarScore, name);
    target.coinParameters_ = threeNumbers(target.document_, "coinParameters", kMaxCoinReward, name);
    // Absent slots leave no hole: a file with only "drop1" and "drop3" gives two slots at
    // positions 0 and 1. A slot that is present but null is an error.
    for (const char* key : {"drop1", "drop2", "drop3", "drop4"}) {
        if (auto slot = target.document_.find(key); slot != target.document_.end())
            target.targets_.addSlot(readSlot(*slot, name + " " + key));
    }
    return target;
}
