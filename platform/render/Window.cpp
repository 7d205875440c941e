/*
 * Opens an SDL window and translates its events into touches, key callbacks and notices. Once
 * attached to the Director, pumpEvents drains the queue in the input phase and passes each event
 * to handleEvent, which hands keys and window changes to their own handlers. Three flags carry
 * state between events: whether a touch is in progress, whether the window is in the background
 * and whether closing was requested. The text receiver is shared by the whole process rather than
 * kept per window.
 */
#include "platform/render/Window.h"

#include "platform/core/Director.h"
#include "platform/core/NotificationCenter.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Held weakly, so whoever registers a receiver must keep its shared_ptr alive; once that is gone,
// typed text is simply dropped.
std::weak_ptr<Window::TextReceiver>& textReceiver() {
  static std::weak_ptr<Window::TextReceiver> receiver;
  return receiver;
}

// A 9:16 window that takes most of the desktop's height.
Size defaultSize() {
  // These values stand if SDL cannot report the desktop, giving a window of 648 by 1152. A usable
  // height of 1080 gives 972, and a width of 546.75 rounded to 547.
  SDL_Rect usable{0, 0, 720, 1280};
  SDL_GetDisplayUsableBounds(0, &usable);
  const float height = std::max(320.0f, usable.h * 0.9f);
  return Size{std::round(height * 9.0f / 16.0f), std::round(height)};
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, std::optional<Size> size) {
  // When the software renderer draws into the window, its frame goes to the screen as it is (shared
  // memory on X11) rather than through an OpenGL texture: that way loads a whole GL driver (without a
  // GPU, a software rasteriser of some 90 MiB) only to copy one picture. GPU renderers never use
  // this path. The SDL_FRAMEBUFFER_ACCELERATION environment variable still decides when it is set.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return nullptr;
  // value_or evaluates defaultSize even when a size is given, and the display query inside it
  // needs the video subsystem started above.
  const Size windowSize = size.value_or(defaultSize());
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(windowSize.width), static_cast<int>(windowSize.height),
                                        SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  if (!window) return nullptr;
  return std::unique_ptr<Window>(new Window(window));
}

Window::~Window() {
  // The window has to go before the video subsystem that owns it is shut down.
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Size Window::getPixelSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

// Mouse positions arrive in window points with y down. In a window of 400 by 800 points and 800 by
// 1600 pixels, a click at (100, 200) becomes (200, 1200).
Vec2 Window::toScreen(int x, int y) const {
  int pointsW = 1, pointsH = 1;
  SDL_GetWindowSize(window_, &pointsW, &pointsH);
  const Size pixels = getPixelSize();
  // The lower bound of 1 prevents a division by zero when the window reports no size.
  const float sx = pixels.width / static_cast<float>(std::max(pointsW, 1));
  const float sy = pixels.height / static_cast<float>(std::max(pointsH, 1));
  return Vec2{static_cast<float>(x) * sx, pixels.height - static_cast<float>(y) * sy};
}

void Window::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handleEvent(event);
}

void Window::attachToDirector() {
  // The hook captures this, so the window has to stay alive for as long as the Director may run
  // the hook.
  Director::instance().setPhaseHook(FramePhase::Input, [this] { pumpEvents(); });
}

void Window::handleEvent(const SDL_Event& event) {
  TouchDispatcher& touches = Director::instance().getTouchDispatcher();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      touches.touchBegan(toScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Moves and releases count only after a left press seen here, so the dispatcher gets no
      // touchMoved or touchEnded without a touchBegan.
      if (mouseDown_) touches.touchMoved(toScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      touches.touchEnded(toScreen(event.button.x, event.button.y));
      break;
    case SDL_KEYDOWN:
      handleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      // The local shared_ptr keeps the receiver alive through the callback, even if the callback
      // replaces or drops it.
      if (auto receiver = getTextReceiver(); receiver && receiver->onText) receiver->onText(event.text.text);
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event.window);
      break;
    case SDL_QUIT:
      // SDL can report one closing both as a window close and as a quit; the shared flag lets only
      // the first of them post the notice.
      if (!closeRequested_) NotificationCenter::instance().post(kExitNotice);
      closeRequested_ = true;
      break;
    default:
      break;
  }
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
    // Holding the key down counts as one press. The back key returns here and does not reach the
    // text receiver, whereas a held backspace goes on deleting.
    if (!event.repeat) Director::instance().getTouchDispatcher().backKeyPressed();
    return;
  }
  auto receiver = getTextReceiver();
  if (!receiver) return;
  if (key == SDLK_BACKSPACE && receiver->onBackspace) receiver->onBackspace();
  if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && receiver->onReturn) receiver->onReturn();
}

void Window::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      setBackground(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      setBackground(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      if (!closeRequested_) NotificationCenter::instance().post(kExitNotice);
      closeRequested_ = true;
      break;
    default:
      break;
  }
}

// Focus loss and minimising often come together: each change is posted once.
void Window::setBackground(bool background) {
  if (background == background_) return;
  background_ = background;
  // Clearing the flag makes the later button release a no-op, so a cancelled touch is not ended as
  // well. The cancel goes out before the background notice.
  if (mouseDown_ && background) {
    mouseDown_ = false;
    Director::instance().getTouchDispatcher().touchCancelled();
  }
  NotificationCenter::instance().post(background ? kBackgroundNotice : kForegroundNotice);
}

void Window::setTextReceiver(std::shared_ptr<TextReceiver> receiver) { textReceiver() = receiver; }

std::shared_ptr<Window::TextReceiver> Window::getTextReceiver() { return textReceiver().lock(); }

}  // namespace platform
