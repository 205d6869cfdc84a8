#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"

namespace engine::ui {

// A one-line text field. A tap focuses it (one field at a time has the
// focus, and a tap elsewhere takes it away); while focused, typed text is
// appended and backspace removes the last character (a whole UTF-8 code
// point). Its label shows the text, its placeholder shows while it is empty.
class InputField : public Component, public PointerHandler {
 public:
  Ref<Text> textComponent;
  Ref<GameObject> placeholder;
  int characterLimit = 0;  // in characters (code points); 0: no limit

  const std::string& text() const { return text_; }
  // Cut to the limit; listeners hear every change.
  void SetText(std::string utf8);
  void SetTextWithoutNotify(std::string utf8);
  void AddListener(std::function<void(const std::string&)> fn) {
    listeners_.push_back(std::move(fn));
  }
  void AddEndEditListener(std::function<void(const std::string&)> fn) {
    endEdit_.push_back(std::move(fn));
  }

  void Focus();
  // Ends editing: the end-edit listeners hear the text.
  void Blur();
  bool focused() const;
  static InputField* Focused();

  // Typing while focused (the interface routes the keyboard here).
  void Type(const std::string& utf8);
  void Backspace();

  void OnEnable() override { UpdateLook(); }
  void OnDisable() override;
  bool HandlesPress() const override { return true; }
  void OnClick() override { Focus(); }

 private:
  void UpdateLook();
  std::string text_;
  std::vector<std::function<void(const std::string&)>> listeners_;
  std::vector<std::function<void(const std::string&)>> endEdit_;
};

// UTF-8 helpers: the number of code points, and the text cut to n of them.
size_t Utf8Length(const std::string& s);
std::string Utf8Prefix(const std::string& s, size_t codePoints);
// The text with every byte that is not part of a well-formed UTF-8 sequence
// replaced by U+FFFD.
std::string ValidUtf8(const std::string& s);

}  // namespace engine::ui
