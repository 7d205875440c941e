#pragma once

#include "platform/render/Texture.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The packaged virtual players of the rank strip ("localVirtualPlayer.json": an array of records
// with "name", "sid" and "icon", Base64 image data), and the three of them each level shows, drawn
// once and kept in the save file under "virtual_player" + level. The file may come with a content
// package, so it is bounded where it is read: records without a name and a usable id are skipped,
// at most MAX_PLAYERS are kept, and a picture that does not decode leaves that player without one.
class VirtualPlayers {
public:
    static constexpr const char* FILE_NAME = "localVirtualPlayer.json";
    static constexpr const char* CHOICE_KEY = "virtual_player";
    static constexpr std::size_t MAX_FILE_BYTES = 8 * 1024 * 1024;
    static constexpr std::size_t MAX_PLAYERS = 100;
    static constexpr std::size_t MAX_NAME_BYTES = 256;
    static constexpr std::size_t PER_LEVEL = 3;

    struct Player {
        std::string name;
        std::string sid;
        platform::TexturePtr texture;  // null when the picture did not decode
    };

    // The players of the file found through the search paths; none when it is missing or broken.
    static std::vector<Player> load();
    static std::vector<Player> read(const std::string& text);

    // The players the level shows, as indexes into a list of `count`, in the order they were drawn:
    // the stored choice (indexes beyond the list left out), else three distinct ones drawn now and
    // stored (written with the save file's next flush).
    static std::vector<std::size_t> choose(int level, std::size_t count);
};
