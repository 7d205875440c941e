#include "script/board/LevelTarget.h"

#include "script/board/LevelError.h"

#include <cstdio>

namespace {

std::array<double, 3> threeNumbers(const nlohmann::json& doc, const char* key, const std::string& name)
{
    auto found = doc.find(key);
    if (found == doc.end() || !found->is_array() || found->size() != 3)
        throw LevelError(name + ": \"" + key + "\" must be a list of three numbers");
    std::array<double, 3> out{};
    for (size_t i = 0; i < 3; ++i) {
        const nlohmann::json& value = (*found)[i];
        if (!value.is_number() || value.get<double>() < 0)
            throw LevelError(name + ": \"" + key + "\" must hold three numbers of 0 or more");
        out[i] = value.get<double>();
    }
    return out;
}

LevelTargets::Slot readSlot(const nlohmann::json& slot, const std::string& place)
{
    if (!slot.is_object())
        throw LevelError(place + " is not an object");
    auto id = slot.find("id");
    auto count = slot.find("count");
    if (id == slot.end() || !id->is_number_integer() || id->get<long long>() <= 0 || id->get<long long>() > 65535)
        throw LevelError(place + ": \"id\" must be a piece or task id");
    if (count == slot.end() || !count->is_number_integer() || count->get<long long>() < 0
        || count->get<long long>() > 1000000)
        throw LevelError(place + ": \"count\" must be a whole number of 0 or more");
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
    target.document_ = nlohmann::json::parse(text, nullptr, false);
    if (!target.document_.is_object())
        throw LevelError(name + ": not a JSON object");
    target.starScore_ = threeNumbers(target.document_, "starscore", name);
    target.coinParameters_ = threeNumbers(target.document_, "coinParameters", name);
    for (const char* key : {"drop1", "drop2", "drop3", "drop4"}) {
        if (auto slot = target.document_.find(key); slot != target.document_.end())
            target.targets_.addSlot(readSlot(*slot, name + " " + key));
    }
    return target;
}
