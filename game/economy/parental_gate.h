#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace game {

// A small task for a grown-up before anything that stands for a purchase: a
// sum written in words, whose answer is typed in figures. Easy for an adult
// who reads, out of reach of a young child. Passing it runs the action it was
// opened for; closing it or a wrong answer runs nothing.
class ParentalGate : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> questionTxt, messageTxt;
  engine::Ref<engine::ui::InputField> answerField;

  // Shows the gate with a new question; `onPassed` runs once it is answered.
  void Open(std::function<void()> onPassed);
  // The confirm button: checks the typed answer.
  void Check();
  // The close button: hides the gate, nothing is given.
  void Close();

  int answer() const { return first_ + second_; }

 private:
  void NewQuestion();
  std::function<void()> onPassed_;
  int first_ = 0, second_ = 0;
};

// A number from 0 to 20 in words, in the language the game shows ("seven").
std::string NumberInWords(int n);

}  // namespace game
