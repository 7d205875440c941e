#pragma once

#include <string>

// A small picture as the host sends one: PNG bytes of width by height pixels, as Base64 text.
std::string pictureText(int width = 8, int height = 8);
