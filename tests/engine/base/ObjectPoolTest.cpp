/*
 * Checks the order in which an object pool hands out, takes back and detaches nodes. The fixture's
 * factory numbers nodes as they are created, and the tests read those numbers back through the
 * pool's get.
 */
#include "engine/ObjectPool.h"

#include <gtest/gtest.h>

namespace {

// Names its nodes by creation order, so the hand-out order can be read.
class NamedPool : public ::testing::Test {
protected:
    // The factory captures the fixture and counts in its member, so a pool made here must not
    // outlive the test.
    std::shared_ptr<ObjectPool<>> make(int count) {
        return ObjectPool<>::create(count, [this] {
            auto node = platform::Node::create();
            node->setTag(++made);
            return node;
        });
    }
    std::vector<int> tags(ObjectPool<>& pool, int gets) {
        std::vector<int> result;
        for (int i = 0; i < gets; ++i) {
            result.push_back(pool.get()->getTag());
        }
        return result;
    }
    int made = 0;
};

// Tags 1 to 3 are made up front and leave as 3, 2, 1. The fourth get finds nothing free, so 4 and
// 5 are made and 5 goes out first.
TEST_F(NamedPool, HandsOutLastInFirstOutAndGrowsByTwo) {
    auto pool = make(3);
    EXPECT_EQ(tags(*pool, 5), (std::vector<int>{3, 2, 1, 5, 4}));
    EXPECT_EQ(made, 5);
    EXPECT_EQ(pool->usedpool().size(), 5u);
}

TEST_F(NamedPool, EmptyPoolMakesTwoAndHandsOutTheSecond) {
    auto pool = make(0);
    EXPECT_EQ(pool->cursor(), 0);
    EXPECT_EQ(tags(*pool, 2), (std::vector<int>{2, 1}));
}

TEST_F(NamedPool, ReturnedObjectComesBackNextAndIsListedOnce) {
    auto pool = make(2);
    auto object = pool->get();
    EXPECT_TRUE(pool->put(object));
    EXPECT_EQ(pool->get(), object);
    EXPECT_EQ(std::count(pool->usedpool().begin(), pool->usedpool().end(), object), 1);
}

TEST_F(NamedPool, RefusesAnObjectPutBackTwice) {
    auto pool = make(2);
    auto object = pool->get();
    EXPECT_TRUE(pool->put(object));
    EXPECT_FALSE(pool->put(object));
    EXPECT_EQ(pool->get(), object);
    // Had the refused put listed the object again, this second get would return it once more.
    EXPECT_NE(pool->get(), object);
}

TEST_F(NamedPool, FreeObjectDetachesEveryNode) {
    auto pool = make(2);
    auto parent = platform::Node::create();
    auto used = pool->get();
    parent->addChild(used);
    used->addChild(platform::Node::create());
    pool->freeObject();
    EXPECT_EQ(used->getParent(), nullptr);
    EXPECT_TRUE(used->getChildren().empty());
    EXPECT_EQ(pool->cursor(), 0);
}

} // namespace
