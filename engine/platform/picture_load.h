#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/platform/picture.h"
#include "engine/platform/worker_pool.h"

namespace engine::platform {

// A picture decoded beside the frames by the graphics' workers (in the
// browser, which has no threads, in the idle time at the end of frames, as
// rasters are made there): the frame that asks goes on, and a later one
// finds it done.
class PictureLoad {
 public:
  // Starts `decode`, which must touch nothing the frames use; without a
  // platform (a tool), it runs at once.
  static std::shared_ptr<PictureLoad> Start(std::function<std::optional<Picture>()> decode);
  // A load that is done already, with that outcome.
  static std::shared_ptr<PictureLoad> Done(std::optional<Picture> picture);

  bool done() const { return !task_ || task_->done(); }
  // The picture, moved out once done; nullopt before, after it was taken, or
  // when it would not decode.
  std::optional<Picture> Take();
  // Has it done now, here if no worker has started it.
  void Wait();

 private:
  struct Outcome {
    std::optional<Picture> picture;
  };
  std::shared_ptr<WorkerPool::Task> task_;  // nullptr: done
  std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
};

}  // namespace engine::platform
