#pragma once
#include <map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine::platform {

// DejaVu Sans (regular and bold) opened once per pixel size, from the
// font folder the build was configured with (the system's, or the page's
// packed files) or $DRESSUP_FONT_DIR.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  // nullptr (logged once) when the font file cannot be opened.
  TTF_Font* Get(int pixelSize, bool bold);

 private:
  std::map<std::pair<int, bool>, TTF_Font*> open_;
  bool ready_ = false;
  bool warned_ = false;
};

}  // namespace engine::platform
