#pragma once

// Draw layers of the level scene's board. The vocabulary's animation batches sit on these
// layers too, so both the level scene and the vocabulary include this one header.
inline constexpr int CHESSLAYER_DROPHOLE = 1;
inline constexpr int CHESSLAYER_TRANSPORTER = 1;
inline constexpr int CHESSLAYER_RANDOM_CHANGE = 1;
inline constexpr int CHESSLAYER_ICE = 2;
inline constexpr int CHESSLAYER_CROP = 2;
inline constexpr int CHESSLAYER_GRASS = 3;
inline constexpr int CHESSLAYER_TRANSPORTRECEIVER = 4;
// Plain piece animations; the piece views themselves go one above, at 6.
inline constexpr int CHESSLAYER_BUBBLE = 5;
inline constexpr int CHESSLAYER_GINGER = 6;
inline constexpr int CHESSLAYER_TRANSPORT = 6;
inline constexpr int CHESSLAYER_BOOM = 6;
inline constexpr int CHESSLAYER_LOCK = 7;
inline constexpr int CHESSLAYER_CHOCOLATE = 7;
inline constexpr int CHESSLAYER_TOP = 8;
