#pragma once

#include "engine/NodeExtend.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct CloudHolder;

// One tile of the cloud column over locked levels: a copy of the layout template "cloudNode",
// whose pieces drift by their layout actions while the tile is on the map.
class MapCloud : public NodeExtend<platform::Node> {
public:
    static constexpr double ACTION_DELAY = 0.1;
    // Consecutive places of the column overlap: they stand this share of a cloud's height apart.
    static constexpr double SPACING = 0.8;

    // Stretches the template to the screen width (size, place, and every piece's place and
    // size, by the map's width factor); once, before any tile is made.
    static void cloudAdapter(double widthFactor);
    // The column for a map of that height: holders from the bottom up, spaced SPACING cloud
    // heights apart.
    static std::vector<CloudHolder> readColumn(double mapHeight, double screenWidth);
    // A tile copied from the adapted template; the cloud pool's creation function.
    static std::shared_ptr<MapCloud> create();

    // Every piece fades out over the duration, with the unlock sound (once for tiles together).
    void fadeOut(double duration);
    void setOpacity(std::uint8_t opacity) override;

    // For tests: forgets the adapted template.
    static void resetTemplate();

protected:
    void onNodeEnter() override;
    void onNodeExit() override;

private:
    struct Piece {
        platform::SpritePtr sprite;
        float scaleX = 1, scaleY = 1;
        platform::Vec2 position;
        std::optional<std::string> action;
    };
    std::vector<Piece> pieces_;
};
