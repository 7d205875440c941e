/*
 * Ties the kind of loss to its report word and its tuned look through arrays indexed by the enum's
 * value.
 */
#include "script/features/FailReason.h"

#include "script/shell/GameConfig.h"

FailReason FailReason::fromTuning(GameConfig& config)
{
    // In the order of Kind: Boom is 2, so keys[2] and looks_[2] belong to it. Reordering the enum
    // means reordering this table and the words below.
    static constexpr const char* keys[] = {"Fail_No_Moves", "Fail_Ginger_Top", "Fail_Boom_Explosion",
                                           "Fail_Cant_Shuffle"};
    FailReason reason;
    for (std::size_t i = 0; i < reason.looks_.size(); ++i) {
        const nlohmann::json look = config.getObject(keys[i]);
        // An entry that is no object leaves its picture and text empty, and the others are still
        // read.
        if (!look.is_object())
            continue;
        if (const auto res = look.find("res"); res != look.end() && res->is_string())
            reason.looks_[i].picture = res->get<std::string>();
        if (const auto text = look.find("description"); text != look.end() && text->is_string())
            reason.looks_[i].description = text->get<std::string>();
    }
    return reason;
}

const char* FailReason::getFailReason() const
{
    static constexpr const char* words[] = {"NoMoves", "GingerClimbTop", "Boom", "Shuffle"};
    return words[index()];
}
