/*
 * Supplies the rank strip's virtual players and picks which of them appear on a level. load reads
 * the packaged list and read keeps its usable records; choose works on indices into a list of the
 * given length. A level's first choice is random and is saved in UserDefault, so later calls for
 * that level return the same players.
 */
#include "social/VirtualPlayers.h"

#include "engine/UserDefault.h"
#include "engine/XLog.h"
#include "platform/core/Random.h"
#include "platform/services/Json.h"
#include "script/shell/ShellFiles.h"
#include "social/SocialPicture.h"
#include "social/SocialUserDefault.h"

std::vector<VirtualPlayers::Player> VirtualPlayers::load() {
    const auto text = ShellFiles::readThroughSearchPaths(FILE_NAME);
    if (!text) {
        XLog::warn("VirtualPlayers:", FILE_NAME, "is missing; the rank strip has no virtual players");
        return {};
    }
    return read(*text);
}

std::vector<VirtualPlayers::Player> VirtualPlayers::read(const std::string& text) {
    const auto decoded = text.size() <= MAX_FILE_BYTES ? platform::parseJson(text) : std::nullopt;
    if (!decoded || !decoded->is_array()) {
        XLog::warn("VirtualPlayers:", FILE_NAME, "is not an array of players within", MAX_FILE_BYTES, "bytes");
        return {};
    }
    std::vector<Player> players;
    for (const auto& record : *decoded) {
        if (players.size() == MAX_PLAYERS) break;
        const auto sid = SocialUserDefault::readSid(record);
        // find is called only after readSid has accepted the record, which proves it is an object.
        const auto name = sid ? record.find("name") : record.end();
        if (!sid || name == record.end() || !name->is_string() || name->get_ref<const std::string&>().size() > MAX_NAME_BYTES) {
            continue;
        }
        const auto icon = record.find("icon");
        // A missing or undecodable picture leaves a null texture; the player is still kept.
        players.push_back({name->get<std::string>(), *sid,
                           icon != record.end() && icon->is_string() ? SocialPicture::decode(icon->get<std::string>())
                                                                      : nullptr});
    }
    return players;
}

std::vector<std::size_t> VirtualPlayers::choose(int level, std::size_t count) {
    const std::string key = CHOICE_KEY + std::to_string(level);
    const auto stored = UserDefault::getKeyValue(key);
    std::vector<std::size_t> chosen;
    if (stored.is_array()) {
        for (const auto& index : stored) {
            // Stored numbers start at 1 and the returned ones at 0. Numbers beyond the present
            // count are dropped and not replaced: a stored [3, 1] gives 2 and 0 for five players,
            // but just 0 for two.
            if (index.is_number_integer() && index.get<long long>() >= 1 &&
                index.get<long long>() <= static_cast<long long>(count)) {
                chosen.push_back(index.get<std::size_t>() - 1);
            }
        }
        return chosen;
    }
    std::vector<std::size_t> left(count);
    for (std::size_t i = 0; i < count; ++i) left[i] = i;
    nlohmann::json remembered = nlohmann::json::array();
    while (chosen.size() < PER_LEVEL && !left.empty()) {
        // Drawing from left and erasing the pick rules out duplicates. From [0, 1, 2], position 1
        // chooses index 1, remembers 2 and leaves [0, 2].
        const auto at = static_cast<std::size_t>(platform::gameRandom().nextInt(0, static_cast<int>(left.size()) - 1));
        chosen.push_back(left[at]);
        remembered.push_back(left[at] + 1);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    UserDefault::setKeyValue(key, remembered);
    return chosen;
}
