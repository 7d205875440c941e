/*
 * Paints a surface in one solid colour, saves it as PNG to a temporary file and returns the bytes
 * as Base64.
 */
#include "TestPictures.h"

#include "platform/services/Crypto.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

std::string pictureText(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 60, 40, 255));
    std::string bytes;
    SDL_RWops* out = SDL_RWFromFP(std::tmpfile(), SDL_TRUE);
    // The 0 keeps the stream open, so its position gives the PNG's length before it is rewound and
    // read.
    IMG_SavePNG_RW(surface, out, 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWseek(out, 0, RW_SEEK_SET);
    SDL_RWread(out, bytes.data(), 1, bytes.size());
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return platform::Crypto::base64Encode(bytes);
}
