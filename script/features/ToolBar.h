#pragma once

#include "script/features/BoosterName.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

class BoosterHost;
class BoosterTouchController;
class GameBooster;

namespace platform { class Node; }

// The in-level booster bar: one button per booster of the catalogue's in-level list, in the
// layout node "gameBoosterParent" below the board. One bar for the run, built with the level
// scene; the purchase dialog reaches it through `instance()`.
class ToolBar {
public:
    static constexpr const char* PARENT = "gameBoosterParent";
    static constexpr std::string_view BOOSTER_NAME_MATCH_ROW = BoosterName::MATCH_ROW;
    static constexpr std::string_view BOOSTER_NAME_MATCH_COL = BoosterName::MATCH_COL;
    static constexpr std::string_view BOOSTER_NAME_MATCH_LxL = BoosterName::MATCH_LxL;
    static constexpr std::string_view BOOSTER_NAME_REMOVE_ONE_CHESS = BoosterName::REMOVE_ONE_CHESS;
    static constexpr std::string_view BOOSTER_NAME_REMOVE_SAME_COLOR = BoosterName::REMOVE_SAME_COLOR;

    // Builds the buttons at their holders; the controller must be initialised first.
    ToolBar(BoosterHost& host, BoosterTouchController& controller);
    ~ToolBar();
    ToolBar(const ToolBar&) = delete;
    ToolBar& operator=(const ToolBar&) = delete;

    // The bar of the level scene; null before it is built.
    static ToolBar* instance();

    // Each entry of the level scene: every button shows its booster and its count, and is
    // unlocked or locked at the level.
    void initBooster(int level);
    void initOneChartbooster(const std::string& name, int level);
    // The settings panel hides the bar while it is open.
    void showAllBooster(bool isShow);

    // The button of a booster; null for a booster the bar does not hold.
    GameBooster* button(std::string_view name) const;
    // Lowers the owned count of the booster by one (a use that took effect).
    void countDown(std::string_view name);
    platform::Node& parent() const { return *parent_; }
    BoosterHost& host() const { return host_; }

    static bool isMatchRow(std::string_view name) { return name == BOOSTER_NAME_MATCH_ROW; }
    static bool isMatchCol(std::string_view name) { return name == BOOSTER_NAME_MATCH_COL; }
    static bool isMatchLxL(std::string_view name) { return name == BOOSTER_NAME_MATCH_LxL; }
    static bool isRemoveOneChess(std::string_view name) { return name == BOOSTER_NAME_REMOVE_ONE_CHESS; }
    static bool isRemoveSameColor(std::string_view name) { return name == BOOSTER_NAME_REMOVE_SAME_COLOR; }

private:
    BoosterHost& host_;
    std::shared_ptr<platform::Node> parent_;
    std::map<std::string, std::shared_ptr<GameBooster>, std::less<>> booster_;
};
