#include "script/level/ChessParticle.h"

#include "script/board/GridUtil.h"

ChessParticle::ChessParticle()
{
    for (const char* name : {RANDOM_CHANGE_PATICLE_NAME, REMOVE_MUL_PATICLE_NAME, REMOVE_INFECT_PATICLE_NAME,
                             REMOVE_LxL_PATICLE_NAME, REMOVE_COOKIE_PATICLE_NAME, REMOVE_COOKIE_DOUBLE_PATICLE_NAME,
                             REMOVE_LOCK_PATICLE_NAME, REMOVE_STATIC_BARRIER_NAME, REMOVE_STATIC_DOUBLE_BARRIER_NAME,
                             REMOVE_MOVE_BARRIER_NAME}) {
        const std::string file = name;
        pools_[file] = Pool::create(POOL_SIZE, [file] { return ParticleEffect::create(file); });
    }
}

ChessParticle::Pool* ChessParticle::getParticlePoolByName(const std::string& name)
{
    auto found = pools_.find(name);
    return found == pools_.end() ? nullptr : found->second.get();
}

std::shared_ptr<ParticleEffect> ChessParticle::showByName(platform::Node& parent, const std::string& name, float x,
                                                          float y)
{
    Pool* pool = getParticlePoolByName(name);
    if (!pool)
        return nullptr;
    std::shared_ptr<ParticleEffect> particle = pool->get();
    particle->show(parent, x, y);
    return particle;
}

void ChessParticle::showAtCell(platform::Node& parent, const std::string& name, int cell)
{
    showByName(parent, name, static_cast<float>(GridUtil::getPosX(cell)), static_cast<float>(GridUtil::getPosY(cell)));
}

void ChessParticle::showRandomChangeParticle(platform::Node& parent, float x, float y)
{
    showByName(parent, RANDOM_CHANGE_PATICLE_NAME, x, y);
}

void ChessParticle::showCombineChess(platform::Node& parent, int cell)
{
    showAtCell(parent, REMOVE_MUL_PATICLE_NAME, cell);
}

void ChessParticle::showInfect(platform::Node& parent, float x, float y)
{
    showByName(parent, REMOVE_INFECT_PATICLE_NAME, x, y);
}

void ChessParticle::showLxLRemove(platform::Node& parent, int cell)
{
    showAtCell(parent, REMOVE_LxL_PATICLE_NAME, cell);
}

void ChessParticle::showCookieRemove(platform::Node& parent, float x, float y)
{
    showByName(parent, REMOVE_COOKIE_PATICLE_NAME, x, y);
}

void ChessParticle::showDoubleCookieRemove(platform::Node& parent, float x, float y)
{
    showByName(parent, REMOVE_COOKIE_DOUBLE_PATICLE_NAME, x, y);
}

void ChessParticle::showLockRemove(platform::Node& parent, float x, float y)
{
    showByName(parent, REMOVE_LOCK_PATICLE_NAME, x, y);
}

void ChessParticle::showStaticBarrier(platform::Node& parent, float x, float y)
{
    showByName(parent, REMOVE_STATIC_BARRIER_NAME, x, y);
}

void ChessParticle::showDoubleStaticBarrier(platform::Node& parent, float x, float y)
{
    showByName(parent, REMOVE_STATIC_DOUBLE_BARRIER_NAME, x, y);
}

void ChessParticle::showMoveBarrier(platform::Node& parent, float x, float y)
{
    showByName(parent, REMOVE_MOVE_BARRIER_NAME, x, y);
}
