#pragma once

#include "platform/core/Geometry.h"

class LevelViewer;

// A finger on the running level: a swap from one cell to another as touches through the
// director's dispatcher, and whether the board is waiting for one.
class LevelTouches {
public:
    // The screen point of a cell's centre (1-based index).
    static platform::Vec2 cellPoint(LevelViewer& scene, int index);
    // Down on the first cell, over to the second and up there, then one frame so the swap begins.
    static void swap(LevelViewer& scene, int from, int to);
    // The level is being played and nothing on the board is under way.
    static bool takesTouch(LevelViewer& scene);
    // Won or lost.
    static bool hasEnded(LevelViewer& scene);
    // The board takes a touch again, or the level has ended.
    static bool isSettled(LevelViewer& scene) { return hasEnded(scene) || takesTouch(scene); }
};
