#pragma once

#include <SDL.h>

namespace platform {

// Copies an ARGB8888 picture scaled into an ARGB8888 or RGB888 surface exactly as SDL's software renderer does
// (nearest texel from the centre of each step, its blend formulas), four pixels at a time:
// SDL scales blended, tinted or faded pictures one channel of one pixel at a time, which was
// most of a level frame. Only the cases SDL would scale without clipping are taken.
class ScaledBlitter {
 public:
  struct Copy {
    SDL_Rect from;  // in the picture
    SDL_Rect to;    // in the target
    SDL_Color modulate;
    SDL_BlendMode blend;
  };

  // Whether draw() takes the copy. It does not when SDL would do no worse or something else: not
  // scaled (SDL's unscaled blits are fast), not wholly inside `clip` and the target (SDL clips
  // its own way), outside the picture, a target in another format or another blend.
  static bool takes(const SDL_Rect& pictureBounds, const SDL_Surface& target, const SDL_Rect& clip, const Copy& copy);
  // `pixels` and `pitch` are the ARGB8888 picture's; only for a copy takes() accepted.
  static void draw(const void* pixels, int pitch, SDL_Surface& target, const Copy& copy);
};

}  // namespace platform
