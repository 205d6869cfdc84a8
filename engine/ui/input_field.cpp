/*
 * Holds a text field's content and focus, with the UTF-8 helpers they rely on. Type and Backspace
 * build a new string and hand it to SetText, which applies the limit, refreshes the label and
 * placeholder, and calls the listeners if the stored text changed. g_focused is shared by all
 * fields, and Focus and Blur switch the platform's text input along with it.
 */
#include "engine/ui/input_field.h"

#include "engine/platform/platform.h"

namespace engine::ui {
namespace {
Ref<InputField> g_focused;
bool IsContinuation(char c) {
  // Continuation bytes have the top bits 10: 0xA9 & 0xC0 is 0x80, while 'A' (0x41) gives 0x40.
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

size_t Utf8Length(const std::string& s) {
  size_t n = 0;
  for (char c : s) n += !IsContinuation(c);
  return n;
}

std::string Utf8Prefix(const std::string& s, size_t codePoints) {
  size_t seen = 0;
  // Stops at the first byte of the character after the last one kept, so no sequence is split.
  for (size_t i = 0; i < s.size(); ++i)
    if (!IsContinuation(s[i]) && seen++ == codePoints) return s.substr(0, i);
  return s;
}

std::string ValidUtf8(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    // Length of the sequence and the allowed range of its second byte.
    size_t n = 0;
    // Narrowed below for E0 and F0 to refuse overlong forms, and for F4 to refuse values above
    // U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    if (b < 0x80)
      n = 1;
    else if (b >= 0xC2 && b <= 0xDF)
      n = 2;
    else if (b == 0xE0)
      n = 3, lo = 0xA0;
    else if (b >= 0xE1 && b <= 0xEC)
      n = 3;
    else if (b == 0xED)
      n = 3, hi = 0x9F;  // no surrogates
    else if (b >= 0xEE && b <= 0xEF)
      n = 3;
    else if (b == 0xF0)
      n = 4, lo = 0x90;
    else if (b >= 0xF1 && b <= 0xF3)
      n = 4;
    else if (b == 0xF4)
      n = 4, hi = 0x8F;
    // Fails for a byte that cannot start a sequence and for a sequence cut off by the end of the
    // text.
    bool ok = n > 0 && i + n <= s.size();
    for (size_t k = 1; ok && k < n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      ok = k == 1 ? c >= lo && c <= hi : IsContinuation(s[i + k]);
    }
    if (ok) {
      out.append(s, i, n);
      i += n;
    } else {
      out += "\xEF\xBF\xBD";
      // Only one byte is skipped, so the bytes E2 41 become U+FFFD followed by 'A'.
      ++i;
    }
  }
  return out;
}

void InputField::SetTextWithoutNotify(std::string utf8) {
  text_ =
      characterLimit > 0 ? Utf8Prefix(utf8, static_cast<size_t>(characterLimit)) : std::move(utf8);
  UpdateLook();
}

void InputField::SetText(std::string utf8) {
  std::string before = text_;
  SetTextWithoutNotify(std::move(utf8));
  // Compared after the cut, so typing at the limit notifies nobody.
  if (text_ == before) return;
  auto snapshot = listeners_;
  for (auto& fn : snapshot) fn(text_);
}

void InputField::Focus() {
  if (!isActiveAndEnabled() || focused()) return;
  // The other field must blur first, or its Blur would clear the new focus's text input.
  if (InputField* other = Focused()) other->Blur();
  g_focused = this;
  if (platform::Platform::Exists()) platform::Platform::Current().SetTextInput(true);
}

void InputField::Blur() {
  if (!focused()) return;
  // Cleared before the listeners run, so a Blur from one of them returns at once.
  g_focused = nullptr;
  if (platform::Platform::Exists()) platform::Platform::Current().SetTextInput(false);
  auto snapshot = endEdit_;
  for (auto& fn : snapshot) fn(text_);
}

bool InputField::focused() const {
  return g_focused.get() == this;
}
InputField* InputField::Focused() {
  return g_focused.get();
}

void InputField::Type(const std::string& utf8) {
  if (!focused()) return;
  std::string next = text_ + utf8;
  if (characterLimit > 0) next = Utf8Prefix(next, static_cast<size_t>(characterLimit));
  SetText(std::move(next));
}

void InputField::Backspace() {
  if (!focused() || text_.empty()) return;
  // Steps back to the character's first byte: for C3 A9, cut goes from 1 to 0 and both bytes go.
  size_t cut = text_.size() - 1;
  while (cut > 0 && IsContinuation(text_[cut])) --cut;
  SetText(text_.substr(0, cut));
}

void InputField::OnDisable() {
  Blur();
}

void InputField::UpdateLook() {
  if (Text* label = textComponent.get()) label->text = text_;
  if (GameObject* p = placeholder.get(); p && p->activeSelf() != text_.empty())
    p->SetActive(text_.empty());
}

}  // namespace engine::ui
