/*
 * Walks the JSON table down to one named frame, checking presence and type at each level, so a
 * malformed table gives no rectangle instead of an exception.
 */
#include "script/level/play/OrnamentFrames.h"

std::optional<platform::Rect> OrnamentFrames::getTextureRectByName(const std::string& name) const
{
    const auto frames = table_.find("frames");
    if (frames == table_.end() || !frames->is_object())
        return std::nullopt;
    const auto entry = frames->find(name);
    if (entry == frames->end() || !entry->is_object())
        return std::nullopt;
    const auto frame = entry->find("frame");
    if (frame == entry->end() || !frame->is_object())
        return std::nullopt;
    float values[4];
    const char* keys[4] = {"x", "y", "w", "h"};
    // All four numbers are required: a frame with x, y and w but no h answers none.
    for (int i = 0; i < 4; ++i) {
        const auto value = frame->find(keys[i]);
        if (value == frame->end() || !value->is_number())
            return std::nullopt;
        values[i] = value->get<float>();
    }
    return platform::Rect{{values[0], values[1]}, {values[2], values[3]}};
}
