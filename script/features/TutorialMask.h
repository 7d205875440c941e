#pragma once

#include "engine/NodeExtend.h"
#include "platform/core/Node.h"
#include "platform/render/ClippingNode.h"
#include "script/features/TutorialFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TutorialMask;
using TutorialMaskPtr = std::shared_ptr<TutorialMask>;

// What the player sees of a tutorial: a dark veil over the screen with clear holes over the cells
// or objects a step points at, the hand that walks over the board, the bobbing arrow and the
// speech dialogs. The dialogs, the hand and the arrow are layout objects kept alive by the title
// screen and moved by name onto whichever layer a step names. An object a step names that the
// layout lacks is logged once and that step does nothing.
class TutorialMask : public NodeExtend<platform::Node> {
public:
    static constexpr const char* NAME = "TutorialMask";
    static constexpr int MASK_ZORDER = 2;
    static constexpr int SPRITE_ZORDER = 8;  // the board's top layer: above the mask and the pieces
    static constexpr std::uint8_t VEIL_OPACITY = 180;
    static constexpr const char* OK_BUTTON = "TutorialOKButton";
    static constexpr const char* STORY_OK_BUTTON = "storyOkButton";
    static constexpr const char* ARROW = "TutorialArrow";
    static constexpr double ARROW_MOVE_TIME = 0.5;

    // Where the OK buttons' "ClickButton" comes from: the level to report with it.
    using LevelSource = std::function<int()>;

    // Builds the veil over the screen and wires the two OK buttons.
    static TutorialMaskPtr create(LevelSource currentLevel);

    // ---- Holes ----
    void addHole(platform::NodePtr hole);
    // A one-cell hole over each cell; board is the layer the cell centres are given in.
    void hightLightChess(const std::vector<int>& chesses, platform::Node& board);
    void hightLightObjectOnMask(const std::string& objectname);
    void removeHightLight();
    std::size_t holeCount() const;
    const platform::NodePtr& stencil() const { return stencil_; }

    // ---- Placement by others ----
    // Moves the mask onto the parent at the draw order, centred, and shows it.
    void showOn(platform::Node& parent, int zorder);
    // Removes every hole and hides the mask where it stands.
    void hideMask();

    // ---- Hand and arrow ----
    // The hand walks the path of cells over and over; one cell: it stands there.
    void moveSpriteOnChessBoard(const std::string& spritename, const std::vector<int>& path, double steptime,
                                platform::Node& board, platform::Node& workinglayer);
    // Removes a named sprite (the hand) from its parent, stopping its actions.
    void removeSprite(const std::string& spritename);
    // A second show restarts the arrow at the new object instead of adding a second one.
    void showArrow(const std::string& pointobject, const std::string& direction, platform::Node& workinglayer);
    void hideArrow();

    // ---- Buttons ----
    void disableAllButton();
    void enableAllButton();
    void enableButton(const std::string& name);

    // ---- Dialogs ----
    void showDialog(const TutorialFile::Action& action, platform::Node& workinglayer);
    void hideDialog(const std::string& dialogname);
    void setDialogContent(const TutorialFile::Action& action);
    void showRoleByLabelAction(const TutorialFile::Action& action);

    // A layout object by name, or nullptr; a missing one is logged the first time it is asked for.
    platform::NodePtr object(const std::string& name);

protected:
    void onNodeExit() override { removeHightLight(); }

private:
    explicit TutorialMask(LevelSource currentLevel) : currentLevel_(std::move(currentLevel)) {}
    void build();
    void wireButton(const char* name);
    platform::NodePtr takeHole();
    platform::Vec2 cellInSpaceOf(int cell, platform::Node& board, const platform::Node& space) const;
    void showButton(const TutorialFile::Action& action);
    void setLabel(const std::string& labelname, const std::string& content);

    LevelSource currentLevel_;
    platform::ClippingNodePtr clip_;
    platform::NodePtr stencil_;
    std::vector<platform::NodePtr> freeHoles_;
    std::set<std::string, std::less<>> missing_;
};
