#pragma once

#include "platform/core/Node.h"
#include "platform/render/TextAlignment.h"
#include "platform/render/Texture.h"

#include <SDL_ttf.h>

#include <memory>
#include <string>

namespace platform {

class LabelTTF;
using LabelTTFPtr = std::shared_ptr<LabelTTF>;

// TrueType text, optionally outlined. The content size follows every change at once (layouts read
// it); the picture is rendered only when it is needed, once per change of text, font, size, colour,
// outline or box, and drawn from that texture until the next change. A screen that draws nothing
// renders no text.
class LabelTTF : public Node {
 public:
  static LabelTTFPtr create(const std::string& text = "", const std::string& fontName = "arial", float fontSize = 30);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFontName(const std::string& fontName);
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(float fontSize);
  float getFontSize() const { return fontSize_; }
  // The fill colour; it is baked into the picture so it does not tint the outline.
  void setColor(const Color3B& color) override;
  // 0 or less: no outline.
  void enableOutline(Color3B color, int size);
  void disableOutline() { enableOutline(outlineColor_, 0); }
  int getOutlineSize() const { return outlineSize_; }
  Color3B getOutlineColor() const { return outlineColor_; }
  void setHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getHorizontalAlignment() const { return alignment_; }
  // A width greater than 0 wraps the text; a box larger than the text places it by alignment.
  void setDimensions(const Size& dimensions);
  const Size& getDimensions() const { return dimensions_; }

  // Renders the picture now when something changed; its size is the content size (or the box).
  void updateTexture();
  const TexturePtr& getTexture();
  int getRenderCount() const { return renders_; }

  void draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;

 private:
  LabelTTF(std::string text, std::string fontName, float fontSize);
  void fontChanged();
  void changed();
  void recolored() { dirty_ = true; }
  Uint32 wrapWidth() const;
  Size textSize() const;
  SDL_Surface* renderText() const;

  std::string text_;
  std::string fontName_;
  float fontSize_;
  Color3B outlineColor_{0, 0, 0};
  int outlineSize_ = 0;
  TextHAlignment alignment_ = TextHAlignment::Left;
  Size dimensions_;
  TTF_Font* fill_ = nullptr;      // owned by the font library
  TTF_Font* outlined_ = nullptr;  // the same font outlined; none without an outline
  TexturePtr texture_;
  bool dirty_ = true;
  int renders_ = 0;
};

}  // namespace platform
