/*
 * Runs a timed coroutine from OnEnable that adds the player's groups to the sheet, then the
 * opponent's.
 */
#include "game/contest/score_reveal.h"

#include "game/contest/scoring_and_comparing.h"

namespace game {

void ScoreReveal::OnEnable() {
  StartCoroutine(Reveal());
}

engine::Routine ScoreReveal::Reveal() {
  co_await engine::Wait(playerStart);
  for (int group = 0; group < 3; ++group) {
    if (ScoringAndComparing* scores = sheet.get()) scores->AddPlayerScore(group);
    co_await engine::Wait(step);
  }
  // The player's loop has already used 3 * step, so opponentStart still counts from the moment of
  // enabling.
  co_await engine::Wait(opponentStart - playerStart - 3 * step);
  for (int group = 0; group < 3; ++group) {
    if (ScoringAndComparing* scores = sheet.get()) scores->AddOpponentScore(group);
    co_await engine::Wait(step);
  }
}

}  // namespace game
