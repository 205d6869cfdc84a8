#pragma once
// The layout and timing numbers that the scenes and the game share: where
// the gameplay screen's dolls stand at each step of a contest, their scale,
// and the contest's timeline. Canvas units (the canvas is 1080 x 1920, origin
// at its centre, y up) and seconds of scaled time.
#include "engine/core/math.h"

namespace game {

// Both dolls of the gameplay screen, and the archive's saved dolls, are drawn
// at this scale.
inline constexpr float kDollScale = 0.55f;
// How far a doll's soles lie below her centre, in doll frame units.
inline constexpr float kSolesBelowCentre = 936;

// The player's doll while dressing, and beside the reward panel.
inline constexpr engine::Vec2 kPlayerDressingAt{0, 160};
inline constexpr engine::Vec2 kPlayerRewardedAt{0, 100};
// The opponent's doll waits off the canvas until the contest.
inline constexpr engine::Vec2 kOpponentWaitingAt{900, -15};
// Where the dolls stand while they are scored: side by side on the stage,
// on one line, wholly in view between the wallet bars and the score sheet.
inline constexpr engine::Vec2 kPlayerOnStage{-255, 150};
inline constexpr engine::Vec2 kOpponentOnStage{255, 150};
// A place above as a position in the canvas's plane.
inline constexpr engine::Vec3 InPlane(engine::Vec2 at) {
  return {at.x, at.y, 0};
}
// How long the dolls take to walk to their places.
inline constexpr float kDollMoveSeconds = 0.5f;
inline constexpr float kDollStepSeconds = 0.2f;  // back to dressing, to the picture panel

// The contest, from the submit button: the versus panel shows this long,
// then the comparison starts. From its start, the player's sparkle shows at
// kPlayerSparkleAt, the opponent's at kOpponentSparkleAt, and the verdict
// (the reward panel) comes at kVerdictAt.
inline constexpr float kVersusSeconds = 2.5f;
inline constexpr float kPlayerSparkleAt = 2;
inline constexpr float kOpponentSparkleAt = 7;
inline constexpr float kVerdictAt = 13;

// A fashion show's runway: each model comes in from the right, walks to the
// middle, turns and poses, then waits at her place on the line; on the
// podium the models stand on their steps (first, second and third place).
// They keep one scale throughout, so that their pictures are made once.
inline constexpr float kRunwayScale = 0.42f;
inline constexpr engine::Vec2 kRunwayEntryAt{780, 40};
inline constexpr engine::Vec2 kRunwayPoseAt{0, 40};
inline constexpr engine::Vec2 kRunwayLineAt[3] = {{-340, 260}, {0, 260}, {340, 260}};
inline constexpr engine::Vec2 kPodiumAt[3] = {{0, 200}, {-340, 140}, {340, 100}};

}  // namespace game
