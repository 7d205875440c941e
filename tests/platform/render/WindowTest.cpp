/*
 * Builds SDL events by hand, passes them straight to the window's handleEvent and checks what
 * comes out on the engine side. Mouse events should arrive as touches through the Director's
 * dispatcher, window events as notices through the NotificationCenter, and certain keys as back
 * presses. The fixture's observer and listener write what they receive into string lists, so tests
 * compare whole sequences, order included.
 */
#include "platform/core/Director.h"
#include "platform/core/NotificationCenter.h"
#include "platform/render/Window.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Feeds SDL events to a window on the dummy video driver and watches what the engine receives.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::instance().reset();
    window_ = Window::open("test", Size{100, 200});
    // GTEST_SKIP returns from SetUp, and the test body is then not run. TearDown still runs, with
    // observer_ at its initial 0.
    if (!window_) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    observer_ = NotificationCenter::instance().addObserver([this](const std::string& name) { notices_.push_back(name); });
    listener_ = std::make_shared<TouchListener>();
    listener_->onBegan = [this](const Touch& t) { touches_.push_back("began " + where(t)); return true; };
    listener_->onMoved = [this](const Touch& t) { touches_.push_back("moved " + where(t)); };
    listener_->onEnded = [this](const Touch& t) { touches_.push_back("ended " + where(t)); };
    listener_->onCancelled = [this](const Touch&) { touches_.push_back("cancelled"); };
    Director::instance().getTouchDispatcher().addListener(listener_);
  }
  void TearDown() override {
    NotificationCenter::instance().removeObserver(observer_);
    Director::instance().reset();
  }

  // The casts drop any fraction, so the expected strings hold whole numbers.
  static std::string where(const Touch& t) {
    return std::to_string(static_cast<int>(t.location.x)) + "," + std::to_string(static_cast<int>(t.location.y));
  }
  // SDL_Event is a union, so the coordinates must go into the member that matches the type. Motion
  // events leave the button state at zero, so the window has to remember the press from the
  // earlier button-down event.
  void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    }
    window_->handleEvent(e);
  }
  void windowEvent(Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    window_->handleEvent(e);
  }
  void key(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    window_->handleEvent(e);
  }

  std::unique_ptr<Window> window_;
  ObserverId observer_ = 0;
  TouchListenerPtr listener_;
  std::vector<std::string> notices_;
  std::vector<std::string> touches_;
};

TEST_F(WindowTest, MouseIsTheTouchWithYUp) {
  mouse(SDL_MOUSEMOTION, 5, 5);  // no button held: no touch
  mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  mouse(SDL_MOUSEMOTION, 15, 30);
  mouse(SDL_MOUSEBUTTONUP, 15, 30);
  // The window is 200 high and SDL counts y from the top: 20 becomes 180 and 30 becomes 170.
  EXPECT_EQ(touches_, (std::vector<std::string>{"began 10,180", "moved 15,170", "ended 15,170"}));
}

TEST_F(WindowTest, LifecycleNoticesArePostedOncePerChange) {
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  windowEvent(SDL_WINDOWEVENT_CLOSE);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  window_->handleEvent(quit);
  // The six events form three pairs, and the second of each pair brings no new change: focus lost
  // with minimized, restored with focus gained, close with quit.
  EXPECT_EQ(notices_, (std::vector<std::string>{"background", "foreground", "exit"}));
  EXPECT_TRUE(window_->isCloseRequested());
}

TEST_F(WindowTest, GoingToTheBackgroundCancelsAHeldTouch) {
  mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  // The touch has already been cancelled, so this release must not add an "ended" entry.
  mouse(SDL_MOUSEBUTTONUP, 10, 20);
  EXPECT_EQ(touches_, (std::vector<std::string>{"began 10,180", "cancelled"}));
}

TEST_F(WindowTest, EscapeAndAcBackAreTheBackKey) {
  int presses = 0;
  Director::instance().getTouchDispatcher().addBackKeyListener([&] { ++presses; });
  key(SDLK_ESCAPE);
  key(SDLK_AC_BACK);
  // An ordinary key, to show that not every key press counts.
  key(SDLK_a);
  EXPECT_EQ(presses, 2);
}

}  // namespace
}  // namespace platform
