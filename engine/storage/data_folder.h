#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine::storage {

// The folder that holds the save file, the preferences and the log:
// $DRESSUP_DATA_DIR when set and non-empty, else $XDG_DATA_HOME/dressup
// (an absolute path only), else $HOME/.local/share/dressup. The environment
// is read on every call; the folder is created when missing (a failure is
// logged and the path returned all the same).
std::filesystem::path DataFolder();

// Why the data folder cannot hold the game's files (it cannot be created, is
// not a folder, or a file cannot be written and synced in it), or nullopt
// when it can. Checked once at start, before anything is played.
std::optional<std::string> DataFolderProblem();

// The user's pictures folder, where the gallery keeps its albums:
// $DRESSUP_PICTURES_DIR when set and non-empty, else $XDG_PICTURES_DIR (an
// absolute path), else the XDG_PICTURES_DIR line of user-dirs.dirs (in
// $XDG_CONFIG_HOME, else ~/.config), else ~/Pictures. Not created here: the
// gallery creates the album it writes into.
std::filesystem::path PicturesFolder();

}  // namespace engine::storage
