/*
 * Asks for the sum of two numbers written in words and runs a stored action when the typed answer
 * matches. Open stores the action and shows a question, Check compares the answer with the current
 * operands, and Close drops the action. A wrong answer changes the question but keeps the action,
 * so the player can try again.
 */
#include "game/economy/parental_gate.h"

#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/content/language.h"

namespace game {

std::string NumberInWords(int n) {
  // Entry n must hold the word for n, since the number is used directly as the index.
  static const Words kWords[] = {
      Say("number.0"),  Say("number.1"),  Say("number.2"),  Say("number.3"),  Say("number.4"),
      Say("number.5"),  Say("number.6"),  Say("number.7"),  Say("number.8"),  Say("number.9"),
      Say("number.10"), Say("number.11"), Say("number.12"), Say("number.13"), Say("number.14"),
      Say("number.15"), Say("number.16"), Say("number.17"), Say("number.18"), Say("number.19"),
      Say("number.20")};
  return n >= 0 && n <= 20 ? kWords[n].Text() : std::to_string(n);
}

void ParentalGate::Open(std::function<void()> onPassed) {
  onPassed_ = std::move(onPassed);
  if (messageTxt) ShowWords(*messageTxt, Say("gate.message"));
  NewQuestion();
  gameObject().SetActive(true);
}

void ParentalGate::NewQuestion() {
  engine::Random& random = engine::Engine::Current().random();
  first_ = random.Range(3, 10);
  second_ = random.Range(3, 10);
  if (questionTxt)
    ShowWords(*questionTxt, Say("gate.question")
                                .With("first", NumberInWords(first_))
                                .With("second", NumberInWords(second_)));
  if (answerField) answerField->SetText("");
}

void ParentalGate::Check() {
  std::string typed = answerField ? answerField->text() : std::string();
  std::string digits;
  bool number = false;
  // Spaces are skipped, so "1 2" counts as 12, while any other character refuses the whole answer.
  // Empty input leaves number false.
  for (char c : typed) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
      number = true;
    } else if (c != ' ') {
      number = false;
      break;
    }
  }
  // The tests before std::stoi matter: it throws on empty text and on values too large for an int.
  if (number && digits.size() <= 3 && std::stoi(digits) == answer()) {
    // The action is taken out and the gate hidden before it runs, so an action that opens the gate
    // again keeps its new question and callback.
    auto passed = std::move(onPassed_);
    onPassed_ = nullptr;
    gameObject().SetActive(false);
    if (passed) passed();
    return;
  }
  if (messageTxt) ShowWords(*messageTxt, Say("gate.wrong"));
  NewQuestion();
}

void ParentalGate::Close() {
  onPassed_ = nullptr;
  gameObject().SetActive(false);
}

}  // namespace game
