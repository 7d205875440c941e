#pragma once

#include <stdexcept>
#include <string>

// A level or target file that cannot be played; the message names the file and the place.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
