/*
 * Posts names through the shared notification center and checks who hears them, in what order, and
 * what changes made during a post do. The center outlives each test while its observers capture
 * locals by reference, so TearDown removes them all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/NotificationCenter.h"

using namespace platform;

class NotificationCenterTest : public ::testing::Test {
 protected:
  void TearDown() override { center().removeAllObservers(); }
  static NotificationCenter& center() { return NotificationCenter::instance(); }
};

TEST_F(NotificationCenterTest, ObserversHearPostsInOrderUntilRemoved) {
  std::vector<std::string> heard;
  const ObserverId first = center().addObserver([&](const std::string& n) { heard.push_back("1 " + n); });
  center().addObserver([&](const std::string& n) { heard.push_back("2 " + n); });
  center().post("exit");
  center().removeObserver(first);
  center().post("background");
  EXPECT_EQ(heard, (std::vector<std::string>{"1 exit", "2 exit", "2 background"}));
}

TEST_F(NotificationCenterTest, ChangesDuringAPostAreSafe) {
  std::vector<std::string> heard;
  ObserverId victim = 0;
  center().addObserver([&](const std::string&) {
    heard.push_back("remover");
    // The victim is registered second, so it loses its turn in the post already under way.
    center().removeObserver(victim);
    // An observer added during a post does not hear that post.
    center().addObserver([&](const std::string&) { heard.push_back("added"); });
  });
  // The first observer captures the id by reference, because it is known only from here on.
  victim = center().addObserver([&](const std::string&) { heard.push_back("victim"); });
  center().post("a");
  EXPECT_EQ(heard, (std::vector<std::string>{"remover"}));
}
