#pragma once

#include "platform/core/Geometry.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The game's desktop window. Its input pump (the Director's input phase) turns SDL events into
// the engine's: the mouse is the touch (y flipped to y up, in drawable pixels), Escape and AC-back
// are the back key, focus loss or minimising posts the background notice, getting it back the
// foreground notice, and closing the window posts "exit".
class Window {
 public:
  static constexpr const char* kBackgroundNotice = "background";
  static constexpr const char* kForegroundNotice = "foreground";
  static constexpr const char* kExitNotice = "exit";

  // nullptr when SDL video or the window cannot be opened. Without a size, a portrait window
  // that fits the desktop.
  static std::unique_ptr<Window> open(const std::string& title, std::optional<Size> size);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* getSdlWindow() const { return window_; }
  // Drawable pixels (high-DPI aware).
  Size getPixelSize() const;

  // Drains SDL's queue; install with attachToDirector so it runs in the input phase.
  void pumpEvents();
  // Feeds one event; used by pumpEvents and by tests.
  void handleEvent(const SDL_Event& event);
  void attachToDirector();
  bool isCloseRequested() const { return closeRequested_; }

  // Typed text and editing keys go to one receiver at a time (the focused input box).
  struct TextReceiver {
    std::function<void(const std::string&)> onText;
    std::function<void()> onBackspace;
    std::function<void()> onReturn;
  };
  static void setTextReceiver(std::shared_ptr<TextReceiver> receiver);
  static std::shared_ptr<TextReceiver> getTextReceiver();

 private:
  explicit Window(SDL_Window* window) : window_(window) {}
  Vec2 toScreen(int x, int y) const;
  void handleWindowEvent(const SDL_WindowEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void setBackground(bool background);

  SDL_Window* window_;
  bool mouseDown_ = false;
  bool background_ = false;
  bool closeRequested_ = false;
};

}  // namespace platform
