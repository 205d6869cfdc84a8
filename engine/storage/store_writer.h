#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::storage {

// Runs a store's durable writes beside the frame, so that no frame waits on
// the disk: a write asked for is handed over and the caller goes on. Writes
// run one at a time in the order asked; one asked for while another is still
// waiting replaces it, as it would only have written an older state. Where
// there are no threads (the browser build) the writes run in slices at
// RunPending, which the frame loop calls at the end of every frame: a write
// given in parts runs part by part across frames, never longer in a frame
// than its slice (one part may overrun the slice by its own length).
// Handing a write over never waits for one: the writer holds its lock only
// to take the next write, never while it writes, syncs or releases what a
// write held, and it runs at a lower priority than the frame.
class StoreWriter {
 public:
  using Clock = std::chrono::steady_clock;
  // A write in parts: each call does the next part of it, returning once
  // `until` has passed, the write is done, or it waits on something beside
  // the frame (the page); true when it is done. Given a deadline that never
  // comes, it runs to its end.
  using Parts = std::function<bool(Clock::time_point until)>;

  explicit StoreWriter(bool thread = kThreads) : threaded_(thread) {}
  ~StoreWriter();  // finishes every write asked for
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  // True when it took the place of a write that was waiting, which then
  // never runs.
  bool Submit(std::function<void()> write);
  bool SubmitInParts(Parts write);
  // True while a write waits or runs.
  bool Busy();
  // Returns once every write asked for has run.
  void Wait();
  // Without a writer thread: runs the writes waiting here, for up to `slice`.
  // Otherwise nothing.
  void RunPending(std::chrono::microseconds slice);

  // Whether this platform's writers have a thread of their own.
#ifdef __EMSCRIPTEN__
  static constexpr bool kThreads = false;
#else
  static constexpr bool kThreads = true;
#endif

 private:
  void Loop();
  // Without a thread: runs the writes asked for until `until` has passed.
  void RunUntil(Clock::time_point until);
  // Runs the next part of `write`; true when it is done (or failed).
  static bool RunPart(const Parts& write, Clock::time_point until);

  const bool threaded_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  Parts waiting_;
  Parts current_;  // without a thread: the write under way, between slices
  bool running_ = false;
  bool stop_ = false;
  std::thread thread_;
};

// The writer of the game's stores.
StoreWriter& BackgroundWriter();
// Tests play the browser's writes natively: on, the game's stores are written
// in slices at RunPending, as without threads; off, as the platform does.
void WriteInSlicesForTests(bool on);
// Waits for every store write asked for, the shared preferences' too:
// quitting, going to the background, and tests before they look at the disk.
void WaitForStoreWrites();
// The share of a frame the game's store writes take where there is no writer
// thread.
inline constexpr std::chrono::microseconds kStoreWriteSlice{4000};

}  // namespace engine::storage
