#pragma once
#include <filesystem>
#include <string_view>

namespace engine::platform {

// The game's asset folder: $DRESSUP_ASSETS_DIR when set, else the installed
// one beside the program (../share/dressup/assets), else the folder the build
// was configured with (the source tree's, or the page's packed files).
std::filesystem::path AssetsDir();

// An asset's file: absolute paths stay as they are, others are taken inside
// the asset folder ("sprites/hair/hair_03.svg").
std::filesystem::path AssetPath(std::string_view relative);

}  // namespace engine::platform
