#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Uploads the best score of every level whose upload flag (per level and social id, in the save
// file) is not set, while the player is logged in. A successful upload sets the flags of the levels
// it carried, for the scores it carried; a failed one changes nothing, so those levels go with the
// next upload (the next stored win or the next arrival of the profile).
class UpdateMaskScore {
public:
    // Nothing without a social id; otherwise [{"level", "score"}] of every level with a best score
    // above 0 whose flag is not set, in level order (possibly empty).
    static std::optional<nlohmann::json> getUpdatainfo();
    // Sends getUpdatainfo while logged in, also an empty list.
    static void putUpdateScore();
    // Clears the flag of every level for that id.
    static void resetUpdateState(const std::optional<std::string>& sid);

private:
    static void PutLevelsInfoSuccessCallback(const std::string& sid, const nlohmann::json& carried);
};
