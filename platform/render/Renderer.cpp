/*
 * Draws a node tree into a window or a software surface and reads frames back as pixels. A frame
 * advances the texture frame count, lets go of pictures if the root changed, starts the context,
 * decodes new pictures, visits the tree, flushes and presents. Two contexts that draw nothing
 * reuse the same tree visit to learn which textures are used and which still lack pixels. The
 * renderer and the headless surface are owned here and freed in the destructor.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Director.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"

#include <SDL_image.h>

namespace platform {

namespace {

// Visits a tree as the frame would draw it, only marking the textures it would use.
class UseMarker : public DrawContext {
 public:
  void drawTriangles(const Texture* texture, std::span<const Vertex>, std::span<const int>, BlendFunc) override {
    // An untextured draw passes a null texture and has nothing to mark.
    if (texture) texture->markUsed();
  }
  void drawTrianglesInRect(const Texture* texture, std::span<const Vertex>, std::span<const int>, BlendFunc,
                           const PixelRect&) override {
    if (texture) texture->markUsed();
  }
};

// Visits a tree as the frame would draw it, gathering the pictures on screen that hold no pixels.
class PictureGatherer : public DrawContext {
 public:
  PictureGatherer(int width, int height) : width_(static_cast<float>(width)), height_(static_cast<float>(height)) {}

  void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int>,
                     BlendFunc) override {
    gather(texture, vertices);
  }
  void drawTrianglesInRect(const Texture* texture, std::span<const Vertex> vertices, std::span<const int>, BlendFunc,
                           const PixelRect&) override {
    gather(texture, vertices);
  }

  // Borrowed pointers, used within one decodeNewPictures call. A texture gets an entry for each
  // draw that shows it, so it can appear more than once.
  std::vector<const Texture*> pictures;

 private:
  void gather(const Texture* texture, std::span<const Vertex> vertices) {
    if (texture && !texture->holdsPixels() && !SdlDrawContext::isOffScreen(vertices, width_, height_)) {
      pictures.push_back(texture);
    }
  }

  float width_;
  float height_;
};

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* target, int width, int height)
    : renderer_(renderer),
      target_(target),
      width_(width),
      height_(height),
      context_(renderer, width, height, uploadFormatFor(renderer)) {
  // The headless surface stays the same for the renderer's life, so it is set once. A software
  // window's surface is fetched again each frame in drawFrame.
  if (target_) context_.setDirectTarget(target_);
}

// SDL's software renderer has fast blitters (scaled, tinted, blended) only for ARGB8888 targets
// and pictures; with RGBA32 it falls back to a generic one several times slower. GPU renderers
// take RGBA32 as it is.
Uint32 Renderer::uploadFormatFor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // If SDL cannot describe the renderer, it is treated like a GPU one and gets RGBA32.
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
    return SDL_PIXELFORMAT_ARGB8888;
  }
  return SDL_PIXELFORMAT_RGBA32;
}

Renderer::~Renderer() {
  // The order matters: pending draws need the renderer, textures must let go of it before it is
  // destroyed, and the surface it draws into is freed last.
  context_.flush();
  Texture::releaseRenderer(renderer_);
  SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
}

std::unique_ptr<Renderer> Renderer::createHeadless(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!target) return nullptr;
  // Without blending, the blit in captureFrame copies the alpha as it is instead of mixing the
  // picture into the empty frame.
  SDL_SetSurfaceBlendMode(target, SDL_BLENDMODE_NONE);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  if (!renderer) {
    SDL_FreeSurface(target);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(renderer, target, width, height));
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window, bool vsync) {
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  // The fallback does not ask for vsync, even when the caller did.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return nullptr;
  int width = 0, height = 0;
  // The size is in output pixels, which can differ from the window's size on high-density screens.
  SDL_GetRendererOutputSize(renderer, &width, &height);
  return std::unique_ptr<Renderer>(new Renderer(renderer, nullptr, width, height));
}

void Renderer::drawFrame(Node* root) {
  // Comes before any marking, because letGoOfPicturesNotIn compares use against currentFrame().
  Texture::nextFrame();
  // The old root is only compared by address, never dereferenced, so it may already be gone.
  if (root != lastRoot_) {
    lastRoot_ = root;
    letGoOfPicturesNotIn(root);
  }
  if (!target_ && uploadFormatFor(renderer_) == SDL_PIXELFORMAT_ARGB8888) {
    // A software window draws into the window's surface, which a resize replaces.
    context_.setDirectTarget(SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_)));
  }
  context_.startFrame(SDL_Color{clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a});
  // With no root the frame is still cleared and presented.
  if (root) {
    decodeNewPictures(*root);
    root->visit(context_, AffineTransform::identity(), 255);
  }
  context_.flush();
  SDL_RenderPresent(renderer_);
}

// A frame that shows several pictures not yet decoded (a screen's first) decodes them together.
void Renderer::decodeNewPictures(Node& root) const {
  PictureGatherer gatherer(width_, height_);
  root.visit(gatherer, AffineTransform::identity(), 255);
  // With a single picture nothing is decoded here, and the drawing visit that follows meets it
  // still without pixels.
  if (gatherer.pictures.size() > 1) Texture::decodeTogether(gatherer.pictures, renderer_, uploadFormatFor(renderer_));
}

void Renderer::letGoOfPicturesNotIn(Node* root) {
  UseMarker marker;
  // UseMarker makes no off-screen test, unlike PictureGatherer, so pictures the tree draws outside
  // the frame are kept too. A null root marks nothing.
  if (root) root->visit(marker, AffineTransform::identity(), 255);
  TextureCache::instance().releaseUnusedSince(Texture::currentFrame());
}

void Renderer::attachToDirector() {
  // The hook holds a bare pointer to this object, so detachFromDirector has to run before the
  // renderer is destroyed. With no running scene, drawFrame gets a null root.
  Director::instance().setPhaseHook(FramePhase::Render,
                                    [this] { drawFrame(Director::instance().getRunningScene().get()); });
}

void Renderer::detachFromDirector() { Director::instance().setPhaseHook(FramePhase::Render, {}); }

SDL_Surface* Renderer::captureFrame() const {
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!frame) return nullptr;
  if (target_) {
    // The blit also converts ARGB8888 to the RGBA32 that callers expect.
    SDL_BlitSurface(target_, nullptr, frame, nullptr);
    return frame;
  }
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) != 0) {
    SDL_FreeSurface(frame);
    return nullptr;
  }
  return frame;
}

// Copies the whole frame for one pixel; to look at many, call captureFrame once and read from
// that.
std::optional<Color4B> Renderer::readPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
  SDL_Surface* frame = captureFrame();
  if (!frame) return std::nullopt;
  // Surface rows run from the top: in a frame 100 high, y = 0 reads row 99. Rows are pitch bytes
  // apart, which may be more than width * 4.
  const auto* row = static_cast<const Uint8*>(frame->pixels) + (height_ - 1 - y) * frame->pitch;
  // RGBA32 stores the bytes as r, g, b, a on either byte order.
  const Uint8* pixel = row + x * 4;
  Color4B color{pixel[0], pixel[1], pixel[2], pixel[3]};
  SDL_FreeSurface(frame);
  return color;
}

bool Renderer::saveFrame(const std::string& path) const {
  SDL_Surface* frame = captureFrame();
  if (!frame) return false;
  const bool saved = IMG_SavePNG(frame, path.c_str()) == 0;
  SDL_FreeSurface(frame);
  return saved;
}

}  // namespace platform
