#pragma once

#include "platform/core/Geometry.h"

#include <string>

class LevelViewer;
class OfferDialog;

// A finger on the running level: a swap from one cell to another or an in-level booster placed
// on a cell, as touches through the director's dispatcher, and whether the board is waiting for
// the next one.
class LevelTouches {
public:
    // The screen point of a cell's centre (1-based index).
    static platform::Vec2 cellPoint(LevelViewer& scene, int index);
    // Down on the first cell, over to the second and up there, then one frame so the swap begins.
    static void swap(LevelViewer& scene, int from, int to);
    // A finger down and up at a screen point; a button runs its press a moment after the release.
    static void tap(platform::Vec2 point);
    // The booster's button on the bar (unless that booster is armed already), then the cell. A
    // booster that none is owned of opens its purchase dialog, which is closed again; a locked
    // one does not react.
    static void useBooster(LevelViewer& scene, const std::string& name, int cell);
    // The level is being played and nothing on the board is under way: no touch, and no shield
    // over the screen (a booster's banner, the moves' flight). An armed booster waits for a cell.
    static bool takesTouch(LevelViewer& scene);
    // Won or lost.
    static bool hasEnded(LevelViewer& scene);
    // A last-chance offer that waits for the player's answer, if any.
    static OfferDialog* openOffer(LevelViewer& scene);
    // The board takes a touch again, an offer waits for an answer, or the level has ended.
    static bool isSettled(LevelViewer& scene) { return hasEnded(scene) || takesTouch(scene) || openOffer(scene); }
};
