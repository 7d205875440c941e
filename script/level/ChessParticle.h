#pragma once

#include "script/level/play/BoardViewPool.h"
#include "script/level/play/ParticleEffect.h"

#include <map>
#include <memory>
#include <string>

// The ten named particle bursts that end removals and changes on the board, each from a pool of
// its own made up front, so that no particle definition is read during play.
class ChessParticle {
public:
    using Pool = BoardViewPool<ParticleEffect>;

    static constexpr const char* RANDOM_CHANGE_PATICLE_NAME = "bhuan.plist";
    static constexpr const char* REMOVE_MUL_PATICLE_NAME = "nxuanz.plist";
    static constexpr const char* REMOVE_INFECT_PATICLE_NAME = "wuranx.plist";
    static constexpr const char* REMOVE_LxL_PATICLE_NAME = "Xbaoz.plist";
    static constexpr const char* REMOVE_COOKIE_PATICLE_NAME = "xbingg.plist";
    static constexpr const char* REMOVE_COOKIE_DOUBLE_PATICLE_NAME = "xsbingg.plist";
    static constexpr const char* REMOVE_LOCK_PATICLE_NAME = "xsul.plist";
    static constexpr const char* REMOVE_STATIC_BARRIER_NAME = "xzangai.plist";
    static constexpr const char* REMOVE_STATIC_DOUBLE_BARRIER_NAME = "xszangai.plist";
    static constexpr const char* REMOVE_MOVE_BARRIER_NAME = "xkeyid.plist";
    static constexpr int POOL_SIZE = 5;

    // Makes the ten pools of five.
    ChessParticle();

    // Null for a name that is none of the ten.
    Pool* getParticlePoolByName(const std::string& name);
    // A particle of that pool restarted on the parent at (x, y); null for an unknown name.
    std::shared_ptr<ParticleEffect> showByName(platform::Node& parent, const std::string& name, float x, float y);

    void showRandomChangeParticle(platform::Node& parent, float x, float y);
    void showCombineChess(platform::Node& parent, int cell);
    void showInfect(platform::Node& parent, float x, float y);
    void showLxLRemove(platform::Node& parent, int cell);
    void showCookieRemove(platform::Node& parent, float x, float y);
    void showDoubleCookieRemove(platform::Node& parent, float x, float y);
    void showLockRemove(platform::Node& parent, float x, float y);
    void showStaticBarrier(platform::Node& parent, float x, float y);
    void showDoubleStaticBarrier(platform::Node& parent, float x, float y);
    void showMoveBarrier(platform::Node& parent, float x, float y);

private:
    void showAtCell(platform::Node& parent, const std::string& name, int cell);

    std::map<std::string, std::shared_ptr<Pool>> pools_;
};
