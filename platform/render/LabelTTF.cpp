#include "platform/render/LabelTTF.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/QuadBuilder.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int ttfAlignOf(TextHAlignment alignment) {
  switch (alignment) {
    case TextHAlignment::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextHAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextHAlignment::Left: break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

SDL_Surface* renderLines(TTF_Font* font, const std::string& text, SDL_Color color, Uint32 wrap) {
  return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, wrap);
}

}  // namespace

LabelTTF::LabelTTF(std::string text, std::string fontName, float fontSize)
    : text_(std::move(text)), fontName_(std::move(fontName)), fontSize_(fontSize) {
  setAnchorPoint(Vec2{0.5f, 0.5f});
}

LabelTTFPtr LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
  LabelTTFPtr label(new LabelTTF(text, fontName, fontSize));
  label->updateTexture();
  return label;
}

void LabelTTF::changed() {
  dirty_ = true;
  updateTexture();
}

void LabelTTF::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  changed();
}

void LabelTTF::setFontName(const std::string& fontName) {
  if (fontName == fontName_) return;
  fontName_ = fontName;
  changed();
}

void LabelTTF::setFontSize(float fontSize) {
  if (fontSize == fontSize_) return;
  fontSize_ = fontSize;
  changed();
}

void LabelTTF::setColor(const Color3B& color) {
  if (color == getColor()) return;
  Node::setColor(color);
  changed();
}

void LabelTTF::enableOutline(Color3B color, int size) {
  size = std::max(size, 0);
  if (color == outlineColor_ && size == outlineSize_) return;
  outlineColor_ = color;
  outlineSize_ = size;
  changed();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  changed();
}

void LabelTTF::setDimensions(const Size& dimensions) {
  if (dimensions == dimensions_) return;
  dimensions_ = dimensions;
  changed();
}

SDL_Surface* LabelTTF::renderText() const {
  const int size = static_cast<int>(std::lround(fontSize_));
  TTF_Font* font = FontLibrary::instance().font(fontName_, size);
  if (!font || text_.empty()) return nullptr;
  TTF_SetFontWrappedAlign(font, ttfAlignOf(alignment_));
  const Uint32 wrap = dimensions_.width > 0 ? static_cast<Uint32>(dimensions_.width) : 0;
  const Color3B fill = getColor();
  SDL_Surface* text = renderLines(font, text_, SDL_Color{fill.r, fill.g, fill.b, 255}, wrap);
  if (!text || outlineSize_ <= 0) return text;
  // The outline is the text grown by the outline size on every side; the fill goes on top.
  TTF_Font* outlined = FontLibrary::instance().font(fontName_, size, outlineSize_);
  if (!outlined) return text;
  TTF_SetFontWrappedAlign(outlined, ttfAlignOf(alignment_));
  SDL_Surface* outline = renderLines(outlined, text_, SDL_Color{outlineColor_.r, outlineColor_.g, outlineColor_.b, 255},
                                     wrap ? wrap + static_cast<Uint32>(2 * outlineSize_) : 0);
  if (!outline) return text;
  SDL_Rect place{outlineSize_, outlineSize_, text->w, text->h};
  SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(text, nullptr, outline, &place);
  SDL_FreeSurface(text);
  return outline;
}

void LabelTTF::updateTexture() {
  if (!dirty_) return;
  dirty_ = false;
  ++renders_;
  texture_ = Texture::fromSurface(renderText());
  Size size = texture_ ? Size{static_cast<float>(texture_->getPixelsWide()), static_cast<float>(texture_->getPixelsHigh())}
                       : Size{};
  if (dimensions_.width > 0) size.width = std::max(size.width, dimensions_.width);
  if (dimensions_.height > 0) size.height = std::max(size.height, dimensions_.height);
  setContentSize(size);
}

const TexturePtr& LabelTTF::getTexture() {
  updateTexture();
  return texture_;
}

void LabelTTF::draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) {
  updateTexture();
  if (!texture_) return;
  const float w = static_cast<float>(texture_->getPixelsWide()), h = static_cast<float>(texture_->getPixelsHigh());
  const Size box = getContentSize();
  const float shift = alignment_ == TextHAlignment::Center ? 0.5f : alignment_ == TextHAlignment::Right ? 1.0f : 0.0f;
  // Vertically centred in a taller box.
  const Rect local{(box.width - w) * shift, (box.height - h) / 2, w, h};
  QuadBuilder quads;
  quads.addQuad(nodeToWorld, local, *texture_, Rect{0, 0, w, h}, false, Color4B{255, 255, 255, displayedOpacity});
  quads.submit(context, texture_.get(), BlendFunc::Normal);
}

}  // namespace platform
