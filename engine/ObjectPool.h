#pragma once

#include "platform/core/Node.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// A free list of reusable nodes made by a creation function. Handed out last in, first out; an
// empty pool grows by two. The pool keeps a reference to every node it made for its whole life.
template <class T = platform::Node>
class ObjectPool {
public:
    using Ptr = std::shared_ptr<T>;
    using Create = std::function<Ptr()>;

    static std::shared_ptr<ObjectPool> create(int count, Create createfun) {
        auto made = std::make_shared<ObjectPool>(std::move(createfun));
        made->increase(count);
        return made;
    }

    explicit ObjectPool(Create createfun) : createfun_(std::move(createfun)) {}

    Ptr get() {
        if (pool_.empty()) {
            increase(GROWTH);
        }
        Ptr object = pool_.back();
        pool_.pop_back();
        if (std::find(usedpool_.begin(), usedpool_.end(), object) == usedpool_.end()) {
            usedpool_.push_back(object);
        }
        return object;
    }

    // Refuses (false) an object that is already free, so two later gets never hand out one object.
    bool put(const Ptr& object) {
        if (std::find(pool_.begin(), pool_.end(), object) != pool_.end()) {
            return false;
        }
        pool_.push_back(object);
        const auto used = std::find(usedpool_.begin(), usedpool_.end(), object);
        if (used != usedpool_.end()) {
            usedpool_.erase(used);
        } else {
            made_.push_back(object);
        }
        return true;
    }

    void increase(int count) {
        for (int i = 0; i < count; ++i) {
            Ptr object = createfun_();
            made_.push_back(object);
            pool_.push_back(std::move(object));
        }
    }

    // Detaches every node of the pool with cleanup, clears its children and lets go of it.
    void freeObject() {
        for (const Ptr& object : made_) {
            object->removeFromParent(true);
            object->removeAllChildren(true);
        }
        made_.clear();
        pool_.clear();
        usedpool_.clear();
    }

    int cursor() const { return static_cast<int>(pool_.size()); }
    const std::vector<Ptr>& usedpool() const { return usedpool_; }

    static constexpr int GROWTH = 2;

private:
    Create createfun_;
    std::vector<Ptr> pool_;
    std::vector<Ptr> usedpool_;
    std::vector<Ptr> made_;
};
