/*
 * Answers questions about target slots by a linear search for the id; an unknown id gives null or
 * false.
 */
#include "script/board/LevelTargets.h"

#include <algorithm>
#include <utility>

// With duplicate ids the first slot wins. The pointer is valid only until a slot is added or the
// list is cleared.
const LevelTargets::Slot* LevelTargets::find(int id) const
{
    auto found = std::find_if(slots_.begin(), slots_.end(), [id](const Slot& s) { return s.id == id; });
    return found == slots_.end() ? nullptr : &*found;
}

LevelTargets::Slot* LevelTargets::find(int id)
{
    return const_cast<Slot*>(std::as_const(*this).find(id));
}

bool LevelTargets::isDropItem(int id) const
{
    const Slot* slot = find(id);
    return slot && slot->isDrop;
}

bool LevelTargets::isCollectOK(int id) const
{
    const Slot* slot = find(id);
    return slot && slot->count <= 0;
}

std::vector<int> LevelTargets::ids() const
{
    std::vector<int> out;
    for (const Slot& slot : slots_)
        out.push_back(slot.id);
    return out;
}
