#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Reading the game's files by name, for the shell's documents.
namespace ShellFiles {

// The folders of one content root, in search order; the packaged root is the empty one.
inline constexpr std::array<std::string_view, 4> CONTENT_FOLDERS = {"hd", "scene", "leveldata",
                                                                    "particles"};

// Through every search path, downloaded folders first.
std::optional<std::string> readThroughSearchPaths(const std::string& fileName);

// Through the packaged folders only: a downloaded package is never consulted.
std::optional<std::string> readPackaged(const std::string& fileName);

}  // namespace ShellFiles
