/*
 * Drives an edit box by touches sent through the director's dispatcher and by text sent to the
 * window's current text receiver. The box must be in the running scene with touches enabled before
 * a tap can reach it, which SetUp arranges. A tap or beginEditing starts editing, after which
 * typed text, backspace and return go through the receiver. The director is shared by the whole
 * process, so it is reset both before and after a test.
 */
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/render/EditBox.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A 40 x 20 box centred at (50, 50) in a running scene.
class EditBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::instance().reset();
    scene_ = Scene::create();
    box_ = EditBox::create(Size{40, 20});
    box_->setPosition(50, 50);
    scene_->addChild(box_);
    Director::instance().runWithScene(scene_);
    // Touches are enabled after the scene runs; leaving a scene turns them off again, as the last
    // test checks.
    box_->setTouchEnabled(true);
  }
  void TearDown() override { Director::instance().reset(); }

  void tap(float x, float y) {
    Director::instance().getTouchDispatcher().touchBegan(Vec2{x, y});
    Director::instance().getTouchDispatcher().touchEnded(Vec2{x, y});
  }
  void type(const std::string& text) {
    auto receiver = Window::getTextReceiver();
    // A failed ASSERT leaves only this helper, not the calling test, but it does keep the null
    // receiver from being used.
    ASSERT_TRUE(receiver);
    receiver->onText(text);
  }

  ScenePtr scene_;
  EditBoxPtr box_;
};

TEST_F(EditBoxTest, TapInsideEditsAndReturnEnds) {
  int returns = 0, ends = 0;
  std::vector<std::string> changes;
  box_->setReturnCallback([&] { ++returns; });
  box_->setEndedCallback([&] { ++ends; });
  box_->setTextChangedCallback([&](const std::string& text) { changes.push_back(text); });
  // The box covers x 30..70 and y 40..60, so this tap misses it.
  tap(10, 10);
  EXPECT_FALSE(box_->isEditing());
  tap(50, 50);
  ASSERT_TRUE(box_->isEditing());
  type("hé");
  // The line feed is dropped and only the x arrives, so the change list gains one entry, "héx".
  type("\nx");
  Window::getTextReceiver()->onBackspace();
  Window::getTextReceiver()->onBackspace();  // removes the two-byte é whole
  EXPECT_EQ(changes, (std::vector<std::string>{"hé", "héx", "hé", "h"}));
  Window::getTextReceiver()->onReturn();
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(box_->isEditing());
  EXPECT_FALSE(Window::getTextReceiver());
  EXPECT_EQ(box_->getText(), "h");
}

TEST_F(EditBoxTest, BeganCallbackCanRefuse) {
  bool allow = false;
  // Captured by reference, so changing allow later changes the answer without setting the callback
  // again.
  box_->setBeganCallback([&] { return allow; });
  tap(50, 50);
  EXPECT_FALSE(box_->isEditing());
  allow = true;
  tap(50, 50);
  EXPECT_TRUE(box_->isEditing());
  tap(5, 5);  // outside ends editing
  EXPECT_FALSE(box_->isEditing());
}

TEST_F(EditBoxTest, MaxLengthCountsCharacters) {
  box_->setMaxLength(3);
  // Four characters in five bytes are cut to three characters, which still take four bytes.
  box_->setText("añbc");
  EXPECT_EQ(box_->getText(), "añb");
  ASSERT_TRUE(box_->beginEditing());
  type("zz");
  EXPECT_EQ(box_->getText(), "añb");
}

TEST_F(EditBoxTest, LeavingTheSceneStopsEditingAndTouches) {
  ASSERT_TRUE(box_->beginEditing());
  box_->removeFromParent();
  EXPECT_FALSE(box_->isEditing());
  EXPECT_FALSE(box_->isTouchEnabled());
}

}  // namespace
}  // namespace platform
