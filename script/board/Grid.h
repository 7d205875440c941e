#pragma once

#include <cstdint>

// One board cell. Fixed-width fields keep the whole board one compact block;
// the array is made once and reset in place for every level.
struct Grid {
    std::int8_t parentIndex = 0;
    bool isEmpty = false;
    bool canDrop = false;
    bool nodata = false;
    bool isChocolateMaker = false;
    bool isDropHole = false;
    bool isMouseOutJustNow = false;
    bool isChocolate = false;
    bool isMoveBarrier = false;
    bool isSwallow = false;
    bool hasBottomBarrier = false;
    bool hasRightBarrier = false;
    std::uint8_t swallowCounter = 0;
    bool isGrass = false;
    std::uint8_t grassId = 0;
    bool hasLock = false;
    bool isRandChange = false;
    bool hasIce = false;
    std::uint8_t iceId = 0;
    bool isTransportSender = false;
    bool isTransportReceiver = false;
    std::uint8_t transportTo = 0;
    std::uint16_t bubble = 0;
    std::uint8_t compose = 0;
    bool isMatch4H = false;
    bool isMatch4V = false;
    bool isMatchL = false;
    bool isGingerbread = false;
    bool isCollectJewel = false;
    bool isGeneraterGinger = false;
    std::uint16_t reference = 0;
    std::int8_t boomCount = 0;
    bool canSwap = false;
    bool canUseBooster = false;
    bool isRealEmpty = false;

    // The state every cell has before a level file is applied. Every field is
    // set, so nothing of the previous level survives on cells the file omits.
    void resetForLevel();

    bool isLineOrAreaSpecial() const { return isMatch4H || isMatch4V || isMatchL; }
};
