#include "script/features/DropItem.h"

#include <algorithm>
#include <string_view>

void DropItem::setItem(int itemId, int itemCount)
{
    id = itemId;
    count = itemCount;
    totalCount = itemCount;
    isDrop = false;
    shown_ = itemCount;
}

void DropItem::setType(const char* type)
{
    isDrop = type && std::string_view(type) == "drop";
}

void DropItem::setCount(int n)
{
    count = n;
    shown_ = n;
}

void DropItem::updateLabel(bool animate, bool countDown)
{
    if (countDown) {
        totalCount = std::max(totalCount - 1, 0);
        shown_ = totalCount;
    } else {
        shown_ = count;
    }
    if (animate)
        ++animations_;
}
