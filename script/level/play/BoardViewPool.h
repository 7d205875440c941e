#pragma once

#include "engine/ObjectPool.h"

#include <functional>
#include <memory>

// A pool of board views made up front; a view is handed back by itself when it leaves the
// scene tree. An empty pool makes two more; the pool never shrinks.
template <class View>
class BoardViewPool : public std::enable_shared_from_this<BoardViewPool<View>> {
public:
    using Ptr = std::shared_ptr<View>;

    static std::shared_ptr<BoardViewPool> create(int count, std::function<Ptr()> make)
    {
        auto pool = std::shared_ptr<BoardViewPool>(new BoardViewPool());
        std::weak_ptr<BoardViewPool> weak = pool;
        pool->objects_ = ObjectPool<View>::create(count, [weak, make = std::move(make)] {
            Ptr view = make();
            if (auto owner = weak.lock())
                ++owner->made_;
            view->setReturnToPool([weak](const std::shared_ptr<platform::Node>& node) {
                if (auto owner = weak.lock())
                    owner->objects_->put(std::static_pointer_cast<View>(node));
            });
            return view;
        });
        return pool;
    }

    Ptr get() { return objects_->get(); }
    int madeCount() const { return made_; }
    int freeCount() const { return objects_->cursor(); }

private:
    BoardViewPool() = default;
    std::shared_ptr<ObjectPool<View>> objects_;
    int made_ = 0;
};
