#include "game/economy/parental_gate.h"

#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace game {

std::string NumberInWords(int n) {
  static const char* const kWords[] = {
      "zero",     "one",     "two",     "three",     "four",     "five",     "six",
      "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
      "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
  return n >= 0 && n <= 20 ? kWords[n] : std::to_string(n);
}

void ParentalGate::Open(std::function<void()> onPassed) {
  onPassed_ = std::move(onPassed);
  if (messageTxt) messageTxt->text = "No real money is spent. Please ask a grown-up to answer.";
  NewQuestion();
  gameObject().SetActive(true);
}

void ParentalGate::NewQuestion() {
  engine::Random& random = engine::Engine::Current().random();
  first_ = random.Range(3, 10);
  second_ = random.Range(3, 10);
  if (questionTxt)
    questionTxt->text =
        "What is " + NumberInWords(first_) + " plus " + NumberInWords(second_) + "?";
  if (answerField) answerField->SetText("");
}

void ParentalGate::Check() {
  std::string typed = answerField ? answerField->text() : std::string();
  std::string digits;
  bool number = false;
  for (char c : typed) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
      number = true;
    } else if (c != ' ') {
      number = false;
      break;
    }
  }
  if (number && digits.size() <= 3 && std::stoi(digits) == answer()) {
    auto passed = std::move(onPassed_);
    onPassed_ = nullptr;
    gameObject().SetActive(false);
    if (passed) passed();
    return;
  }
  if (messageTxt) messageTxt->text = "That is not the answer. Please ask a grown-up to help.";
  NewQuestion();
}

void ParentalGate::Close() {
  onPassed_ = nullptr;
  gameObject().SetActive(false);
}

}  // namespace game
