#pragma once

typedef struct _TTF_Font TTF_Font;

namespace engine::platform {

// DejaVu Sans (regular and bold), from the font folder the build was
// configured with (the system's, or the page's packed files) or
// $DRESSUP_FONT_DIR. Each face is opened once and set to the pixel size asked
// for at each use: opening it at a new size would read and parse the file
// again, milliseconds in the frame of a text's first size. Main thread only.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  // The face at that size until the next call; nullptr (logged once) when
  // the font file cannot be opened.
  TTF_Font* Get(int pixelSize, bool bold);

 private:
  struct Face {
    TTF_Font* font = nullptr;
    int size = 0;
    bool tried = false;
  };
  Face faces_[2];  // regular, bold
  bool ready_ = false;
  bool warned_ = false;
};

}  // namespace engine::platform
