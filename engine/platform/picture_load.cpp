#include "engine/platform/picture_load.h"

#include <utility>

#include "engine/platform/platform.h"

namespace engine::platform {

std::shared_ptr<PictureLoad> PictureLoad::Start(std::function<std::optional<Picture>()> decode) {
  if (!Platform::Exists()) return Done(decode());
  auto load = std::make_shared<PictureLoad>();
  // The task holds the outcome, not the load: a load let go before its
  // decode ran leaves nothing behind it.
  load->task_ = Platform::Current().graphics().RunBesideFrame(
      [outcome = load->outcome_, decode = std::move(decode)] { outcome->picture = decode(); });
  return load;
}

std::shared_ptr<PictureLoad> PictureLoad::Done(std::optional<Picture> picture) {
  auto load = std::make_shared<PictureLoad>();
  load->outcome_->picture = std::move(picture);
  return load;
}

std::optional<Picture> PictureLoad::Take() {
  if (!done()) return std::nullopt;
  return std::exchange(outcome_->picture, std::nullopt);
}

void PictureLoad::Wait() {
  if (task_) task_->Wait();
}

}  // namespace engine::platform
