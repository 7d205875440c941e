#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Node.h"
#include "platform/render/SdlDrawContext.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

namespace platform {

// Draws the node tree with SDL: into a window, or headless into a software surface. Either way
// the frame can be read back and saved as PNG. Before a new scene's first frame, the texture
// cache lets go of every picture that scene does not draw, so the pictures of the scene before
// are gone before the new one decodes its own.
class Renderer {
 public:
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // nullptr when SDL cannot make the surface or renderer.
  static std::unique_ptr<Renderer> createHeadless(int width, int height);
  static std::unique_ptr<Renderer> createForWindow(SDL_Window* window, bool vsync);

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  SDL_Renderer* getSdlRenderer() const { return renderer_; }
  SdlDrawContext& getDrawContext() { return context_; }

  void setClearColor(Color4B color) { clearColor_ = color; }
  // Clears, draws the tree from its root and presents (a window) or keeps (headless) the frame.
  void drawFrame(Node* root);
  // Draws the Director's running scene in its render phase.
  void attachToDirector();
  void detachFromDirector();

  // The pixel at (x, y) with y up from the bottom; nullopt outside the frame.
  std::optional<Color4B> readPixel(int x, int y) const;
  // The whole frame as an RGBA surface (caller frees), or nullptr.
  SDL_Surface* captureFrame() const;
  bool saveFrame(const std::string& path) const;

 private:
  Renderer(SDL_Renderer* renderer, SDL_Surface* target, int width, int height);
  static Uint32 uploadFormatFor(SDL_Renderer* renderer);
  static void letGoOfPicturesNotIn(Node* root);
  void decodeNewPictures(Node& root) const;

  SDL_Renderer* renderer_;
  SDL_Surface* target_;  // headless only
  int width_;
  int height_;
  SdlDrawContext context_;
  Color4B clearColor_{0, 0, 0, 255};
  const Node* lastRoot_ = nullptr;
};

}  // namespace platform
