/*
 * Renders text with SDL_ttf into a texture and draws it as one quad. A change of font, text or
 * dimensions measures the text at once, so the content size is right immediately, but only marks
 * the texture as stale; the costly render waits until the texture is drawn or asked for. Measuring
 * and rendering must use the same fonts, wrap width and alignment, or the box would not match the
 * picture. The fonts belong to FontLibrary and are shared between labels.
 */
#include "platform/render/LabelTTF.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/QuadBuilder.h"
#include "platform/render/TextSizeCache.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

SDL_Surface* renderLines(TTF_Font* font, const std::string& text, SDL_Color color, Uint32 wrap,
                         TextHAlignment alignment) {
  // Alignment is a setting of the font object, which other labels may share, so it is set before
  // each render.
  TTF_SetFontWrappedAlign(font, ttfAlignOf(alignment));
  return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, wrap);
}

// The outline is the text grown by the outline size on every side; the fill goes on top.
Uint32 outlineWrap(Uint32 wrap, int outlineSize) { return wrap ? wrap + static_cast<Uint32>(2 * outlineSize) : 0; }

}  // namespace

LabelTTF::LabelTTF(std::string text, std::string fontName, float fontSize)
    : text_(std::move(text)), fontName_(std::move(fontName)), fontSize_(fontSize) {
  setAnchorPoint(Vec2{0.5f, 0.5f});
}

// The constructor only stores values; fontChanged then looks up the fonts and sets the first size.
LabelTTFPtr LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
  LabelTTFPtr label(new LabelTTF(text, fontName, fontSize));
  label->fontChanged();
  return label;
}

// Fonts are looked up (a search of the folders) when the font, its size or the outline changes.
void LabelTTF::fontChanged() {
  // Sizes are rounded to the nearest whole number, with halves going up: 18.5 asks for 19.
  const int size = static_cast<int>(std::lround(fontSize_));
  fill_ = FontLibrary::instance().font(fontName_, size);
  outlined_ = outlineSize_ > 0 ? FontLibrary::instance().font(fontName_, size, outlineSize_) : nullptr;
  changed();
}

void LabelTTF::changed() {
  dirty_ = true;
  Size size = textSize();
  // Dimensions only enlarge the box. Text of 120 by 24 with dimensions 200 by 0 gets a box of 200
  // by 24, and text larger than the dimensions keeps its full size.
  if (dimensions_.width > 0) size.width = std::max(size.width, dimensions_.width);
  if (dimensions_.height > 0) size.height = std::max(size.height, dimensions_.height);
  setContentSize(size);
}

void LabelTTF::setString(const std::string& text) {
  // An unchanged string leaves the texture valid, so setting the same text every frame costs no
  // render.
  if (text == text_) return;
  text_ = text;
  changed();
}

void LabelTTF::setFontName(const std::string& fontName) {
  if (fontName == fontName_) return;
  fontName_ = fontName;
  fontChanged();
}

void LabelTTF::setFontSize(float fontSize) {
  if (fontSize == fontSize_) return;
  fontSize_ = fontSize;
  fontChanged();
}

void LabelTTF::setColor(const Color3B& color) {
  if (color == getColor()) return;
  Node::setColor(color);
  recolored();
}

void LabelTTF::enableOutline(Color3B color, int size) {
  // Negative sizes count as no outline.
  size = std::max(size, 0);
  if (color == outlineColor_ && size == outlineSize_) return;
  outlineColor_ = color;
  // A new colour alone needs neither another font nor another measurement.
  if (size == outlineSize_) {
    recolored();
    return;
  }
  // Has to be set before fontChanged, which reads it to pick the outline font.
  outlineSize_ = size;
  fontChanged();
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

// Zero means no wrapping by width, so only line breaks in the text split it. A fractional width is
// cut to whole pixels.
Uint32 LabelTTF::wrapWidth() const { return dimensions_.width > 0 ? static_cast<Uint32>(dimensions_.width) : 0; }

// Follows renderText's choices: no fill, no picture; an outline that fails leaves the fill alone.
Size LabelTTF::textSize() const {
  if (!fill_ || text_.empty()) return {};
  const std::optional<Size> fill = TextSizeCache::instance().size(fill_, text_, wrapWidth(), ttfAlignOf(alignment_));
  // The outline picture encloses the fill, so its size is the size of the whole when it is
  // available.
  if (!fill || outlineSize_ <= 0) return fill.value_or(Size{});
  const std::optional<Size> outline =
      outlined_ ? TextSizeCache::instance().size(outlined_, text_, outlineWrap(wrapWidth(), outlineSize_),
                                                                 ttfAlignOf(alignment_)) : std::nullopt;
  return outline.value_or(*fill);
}

// The caller takes over the returned surface. When both layers succeed, the fill is drawn onto the
// outline's surface and freed; otherwise the fill is returned alone.
SDL_Surface* LabelTTF::renderText() const {
  if (!fill_ || text_.empty()) return nullptr;
  const Color3B fill = getColor();
  SDL_Surface* text = renderLines(fill_, text_, SDL_Color{fill.r, fill.g, fill.b, 255}, wrapWidth(), alignment_);
  if (!text || outlineSize_ <= 0) return text;
  SDL_Surface* outline =
      outlined_ ? renderLines(outlined_, text_, SDL_Color{outlineColor_.r, outlineColor_.g, outlineColor_.b, 255},
                             outlineWrap(wrapWidth(), outlineSize_), alignment_)
               : nullptr;
  if (!outline) return text;
  // The outline surface is larger by the outline size on every side, so the fill starts that far
  // in: for size 2 it is placed at 2,2.
  SDL_Rect place{outlineSize_, outlineSize_, text->w, text->h};
  // Blending lets the outline show through the transparent parts of the fill.
  SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(text, nullptr, outline, &place);
  SDL_FreeSurface(text);
  return outline;
}

void LabelTTF::updateTexture() {
  if (!dirty_) return;
  // Cleared before rendering, so empty or failing text is not rendered again each frame but only
  // after the next change.
  dirty_ = false;
  ++renders_;
  texture_ = Texture::fromSurface(renderText());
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
  // The quad is white because renderText has already put the text and outline colours into the
  // pixels; only the opacity is applied here, so fading needs no new render.
  quads.addQuad(nodeToWorld, local, *texture_, Rect{0, 0, w, h}, false, Color4B{255, 255, 255, displayedOpacity});
  quads.submit(context, texture_.get(), BlendFunc::Normal);
}

}  // namespace platform
