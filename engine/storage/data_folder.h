#pragma once
#include <filesystem>

namespace engine::storage {

// The folder that holds the save file, the preferences and the log:
// $DRESSUP_DATA_DIR when set and non-empty, else $XDG_DATA_HOME/dressup
// (an absolute path only), else $HOME/.local/share/dressup. The environment
// is read on every call; the folder is created when missing (a failure is
// logged and the path returned all the same).
std::filesystem::path DataFolder();

// The user's pictures folder, where the gallery keeps its albums:
// $DRESSUP_PICTURES_DIR when set and non-empty, else $XDG_PICTURES_DIR (an
// absolute path), else the XDG_PICTURES_DIR line of user-dirs.dirs (in
// $XDG_CONFIG_HOME, else ~/.config), else ~/Pictures. Not created here: the
// gallery creates the album it writes into.
std::filesystem::path PicturesFolder();

}  // namespace engine::storage
