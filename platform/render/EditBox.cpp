/*
 * A text field that edits its text at the end only. A touch inside starts an edit, which puts a
 * fresh receiver on the Window; typed text, backspace and return come back through it to
 * insertText(), deleteBackward() and pressReturn(). A touch outside, return or leaving the scene
 * ends the edit. The owner's callbacks run through runGuarded().
 */
#include "platform/render/EditBox.h"

#include "platform/core/CallbackGuard.h"
#include "platform/core/Director.h"
#include "platform/render/QuadBuilder.h"
#include "platform/render/Utf8.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

EditBox::EditBox(Size size) : listener_(std::make_shared<TouchListener>()) {
  setAnchorPoint(Vec2{0.5f, 0.5f});
  Node::setContentSize(size);
  listener_->swallow = true;
}

EditBoxPtr EditBox::create(Size size) {
  EditBoxPtr box(new EditBox(size));
  // Set here and not in the constructor, since a weak pointer needs the shared owner to exist. It
  // is weak because the box holds the listener, and a strong capture would keep both alive
  // forever.
  std::weak_ptr<EditBox> weak = box;
  box->listener_->onBegan = [weak](const Touch& touch) {
    auto self = weak.lock();
    return self && self->touchBegan(touch);
  };
  return box;
}

void EditBox::setContentSize(const Size& size) {
  Node::setContentSize(size);
  if (background_) {
    background_->setContentSize(size);
    background_->setPosition(size.width / 2, size.height / 2);
  }
}

void EditBox::setText(const std::string& text) {
  text_ = text;
  // The limit counts characters, not bytes, and 0 or less means none. With a limit of 2, "aé€"
  // keeps 1 + 2 = 3 bytes.
  if (maxLength_ > 0) {
    const auto codes = Utf8::decode(text_);
    if (static_cast<int>(codes.size()) > maxLength_) {
      // Cut at the byte where character number maxLength starts.
      std::size_t bytes = 0;
      for (int i = 0; i < maxLength_; ++i) {
        const auto lead = static_cast<unsigned char>(text_[bytes]);
        bytes += lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
      }
      // A last character with bytes missing can step past the end; the minimum keeps resize from
      // adding zero bytes.
      text_.resize(std::min(bytes, text_.size()));
    }
  }
}

void EditBox::setBackgroundImage(Scale9SpritePtr background) {
  if (background_) background_->removeFromParent();
  background_ = std::move(background);
  if (!background_) return;
  addChild(background_, -1);
  // Same size as before, called to stretch and centre the new image.
  setContentSize(getContentSize());
}

void EditBox::setTouchEnabled(bool enabled) {
  TouchDispatcher& touches = Director::instance().getTouchDispatcher();
  // listening_ keeps a repeated call from adding the listener twice.
  if (enabled && !listening_) touches.addListener(listener_);
  if (!enabled && listening_) touches.removeListener(listener_);
  listening_ = enabled;
}

void EditBox::setTouchPriority(int priority) {
  listener_->priority = priority;
  if (listening_) {
    setTouchEnabled(false);
    setTouchEnabled(true);
  }
}

bool EditBox::touchBegan(const Touch& touch) {
  const Size size = getContentSize();
  const bool inside = isVisible() && isRunning() &&
                      Rect{0, 0, size.width, size.height}.containsPoint(convertToNodeSpace(touch.location));
  // A hidden or stopped box counts as not touched. Returning false leaves the touch unclaimed.
  if (!inside) {
    endEditing();
    return false;
  }
  if (!isEditing()) beginEditing();
  return true;
}

bool EditBox::beginEditing() {
  if (isEditing()) return true;
  // Stays true when there is no callback, so the edit goes ahead; onBegan_ can refuse it before
  // anything is set up.
  bool allowed = true;
  if (onBegan_) runGuarded([&] { allowed = onBegan_(); });
  if (!allowed) return false;
  receiver_ = std::make_shared<Window::TextReceiver>();
  std::weak_ptr<EditBox> weak = std::static_pointer_cast<EditBox>(shared_from_this());
  receiver_->onText = [weak](const std::string& text) {
    if (auto self = weak.lock()) self->insertText(text);
  };
  receiver_->onBackspace = [weak] {
    if (auto self = weak.lock()) self->deleteBackward();
  };
  receiver_->onReturn = [weak] {
    if (auto self = weak.lock()) self->pressReturn();
  };
  Window::setTextReceiver(receiver_);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
  return true;
}

void EditBox::endEditing() {
  if (!isEditing()) return;
  // Another box may have put its own receiver there since; then that one and the SDL text input
  // are left alone.
  if (Window::getTextReceiver() == receiver_) {
    Window::setTextReceiver(nullptr);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
  }
  // Dropped before the callback, so onEnded_ finds the edit already over.
  receiver_.reset();
  if (onEnded_) runGuarded(onEnded_);
}

void EditBox::insertText(const std::string& text) {
  if (!isEditing()) return;
  std::string typed = text;
  if (inputMode_ == InputMode::SingleLine) std::erase(typed, '\n');
  setText(text_ + typed);
  changed();
}

void EditBox::deleteBackward() {
  if (!isEditing() || text_.empty()) return;
  // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so a whole character
  // goes: "a€" has 4 bytes, and cut moves from 3 to 1.
  std::size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  text_.resize(cut);
  changed();
}

void EditBox::pressReturn() {
  if (!isEditing()) return;
  if (onReturn_) runGuarded(onReturn_);
  endEditing();
}

void EditBox::changed() {
  if (onChanged_) {
    // A copy, because the callback may call setText() and change text_ while it still reads its
    // argument.
    const std::string text = text_;
    runGuarded([&] { onChanged_(text); });
  }
}

void EditBox::onExit() {
  // Ends the edit first, so onEnded_ runs before Node::onExit(). Touches stay off afterwards until
  // setTouchEnabled(true) is called.
  endEditing();
  setTouchEnabled(false);
  Node::onExit();
}

void EditBox::draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) {
  if (!showBackground_ || backgroundOpacity_ == 0) return;
  const Size size = getContentSize();
  QuadBuilder quads;
  quads.addSolid(nodeToWorld, Rect{0, 0, size.width, size.height},
                 Color4B(backgroundColor_, static_cast<std::uint8_t>(backgroundOpacity_ * displayedOpacity / 255)));
  quads.submit(context, nullptr, BlendFunc::Normal);
}

}  // namespace platform
