#pragma once
#include <filesystem>

namespace engine::storage {

// The folder that holds the save file, the preferences and the log:
// $DRESSUP_DATA_DIR when set and non-empty, else $XDG_DATA_HOME/dressup
// (an absolute path only), else $HOME/.local/share/dressup. The environment
// is read on every call; the folder is created when missing (a failure is
// logged and the path returned all the same).
std::filesystem::path DataFolder();

// DataFolder()/"Pictures", created when missing: where screenshots go.
std::filesystem::path PicturesFolder();

}  // namespace engine::storage
