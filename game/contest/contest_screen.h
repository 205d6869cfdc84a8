#pragma once

namespace game {

// Gives the dress-up controller its view of the gameplay screen
// (DressUpScreen): the popups and price labels of ButtonScript, the score
// flags of ScoringAndComparing and the wallet labels of RewardScript, each
// read through its Instance. The contest's controllers bind it on creation.
void BindDressUpScreen();

}  // namespace game
