#pragma once

#include <array>

class GameConfig;
#include <string>

// Why a level was lost, as the failing path names it before the game over: the word sent with
// the loss report, and the picture and text the failed dialog shows, from the tuning.
class FailReason {
public:
    enum class Kind { NoMoves, GingerClimbTop, Boom, Shuffle };

    // Reads "Fail_No_Moves", "Fail_Ginger_Top", "Fail_Boom_Explosion" and "Fail_Cant_Shuffle"
    // (objects with "res" and "description").
    static FailReason fromTuning(GameConfig& tuning);

    void failNoMoves() { kind_ = Kind::NoMoves; }
    void failGingerClimbTop() { kind_ = Kind::GingerClimbTop; }
    void failBoom() { kind_ = Kind::Boom; }
    void failShuffle() { kind_ = Kind::Shuffle; }

    Kind kind() const { return kind_; }
    // "NoMoves", "GingerClimbTop", "Boom" or "Shuffle".
    const char* getFailReason() const;
    bool isFailOfGinger() const { return kind_ == Kind::GingerClimbTop; }
    // Each reason keeps its own text, also when two reasons share a picture.
    const std::string& picture() const { return looks_[index()].picture; }
    const std::string& description() const { return looks_[index()].description; }

private:
    struct Look {
        std::string picture;
        std::string description;
    };

    std::size_t index() const { return static_cast<std::size_t>(kind_); }

    std::array<Look, 4> looks_;
    Kind kind_ = Kind::NoMoves;
};
