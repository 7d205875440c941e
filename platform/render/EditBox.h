#pragma once

#include "platform/core/Node.h"
#include "platform/core/TouchDispatcher.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class EditBox;
using EditBoxPtr = std::shared_ptr<EditBox>;

// A single-line text-input box. A tap inside starts editing (unless the began callback refuses),
// typed text comes from SDL text input through the window, Return ends editing; a tap outside
// ends it too. The box draws only its background: callers show the text with a label of their own.
class EditBox : public Node {
 public:
  enum class InputMode { SingleLine, Any };
  enum class ReturnType { Default, Done, Send, Search, Go };

  static EditBoxPtr create(Size size);

  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  // 0: no limit. Counted in characters.
  void setMaxLength(int length) { maxLength_ = length; }
  void setInputMode(InputMode mode) { inputMode_ = mode; }
  InputMode getInputMode() const { return inputMode_; }
  void setReturnType(ReturnType type) { returnType_ = type; }
  ReturnType getReturnType() const { return returnType_; }

  // Returning false refuses to start editing.
  void setBeganCallback(std::function<bool()> callback) { onBegan_ = std::move(callback); }
  void setTextChangedCallback(std::function<void(const std::string&)> callback) { onChanged_ = std::move(callback); }
  void setReturnCallback(std::function<void()> callback) { onReturn_ = std::move(callback); }
  void setEndedCallback(std::function<void()> callback) { onEnded_ = std::move(callback); }

  void setBackgroundImage(Scale9SpritePtr background);
  void setBackgroundColor(Color3B color) { backgroundColor_ = color; }
  void setBackgroundOpacity(std::uint8_t opacity) { backgroundOpacity_ = opacity; }
  void showBackground(bool show) { showBackground_ = show; }

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return listening_; }
  void setTouchPriority(int priority);

  // Editing as if the box had been tapped; false when refused.
  bool beginEditing();
  void endEditing();
  bool isEditing() const { return receiver_ != nullptr; }
  // What the window's text input delivers while editing.
  void insertText(const std::string& text);
  void deleteBackward();
  void pressReturn();

  void setContentSize(const Size& size) override;
  void onExit() override;
  void draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;

 private:
  explicit EditBox(Size size);
  bool touchBegan(const Touch& touch);
  void changed();

  std::string text_;
  int maxLength_ = 0;
  InputMode inputMode_ = InputMode::SingleLine;
  ReturnType returnType_ = ReturnType::Default;
  std::function<bool()> onBegan_;
  std::function<void(const std::string&)> onChanged_;
  std::function<void()> onReturn_;
  std::function<void()> onEnded_;
  Scale9SpritePtr background_;
  Color3B backgroundColor_{255, 255, 255};
  std::uint8_t backgroundOpacity_ = 0;
  bool showBackground_ = false;
  TouchListenerPtr listener_;
  bool listening_ = false;
  std::shared_ptr<Window::TextReceiver> receiver_;
};

}  // namespace platform
