// The store writer without a thread, as in the browser: writes run in slices
// at the end of frames, a write in parts one part a slice when the slice is
// spent, and the writes asked for meanwhile wait their turn.
#include "engine/storage/store_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/queued_writes.h"

using engine::storage::QueuedWrites;
using engine::storage::StoreWriter;

namespace {

// A write of `parts` parts that notes each one it does.
StoreWriter::Parts Noted(std::vector<std::string>& done, std::string name, int parts) {
  auto left = std::make_shared<int>(parts);
  return [&done, name, left](StoreWriter::Clock::time_point) {
    done.push_back(name + std::to_string(*left));
    return --*left == 0;
  };
}

TEST(StoreWriterTest, WithoutAThreadAWriteInPartsRunsOnePartAFrameWhenTheSliceIsSpent) {
  std::vector<std::string> done;  // outlives the writer, which finishes its writes
  StoreWriter writer(false);
  writer.SubmitInParts(Noted(done, "a", 3));
  EXPECT_TRUE(done.empty()) << "nothing runs until the frame's slice";
  writer.RunPending({});
  EXPECT_EQ(done, (std::vector<std::string>{"a3"}));
  EXPECT_TRUE(writer.Busy());
  writer.RunPending({});
  writer.RunPending({});
  EXPECT_EQ(done, (std::vector<std::string>{"a3", "a2", "a1"}));
  EXPECT_FALSE(writer.Busy());
  writer.RunPending({});
  EXPECT_EQ(done.size(), 3u);
}

TEST(StoreWriterTest, AWriteUnderWayIsNeverReplacedOnlyTheOneWaitingAfterIt) {
  std::vector<std::string> done;  // outlives the writer, which finishes its writes
  StoreWriter writer(false);
  writer.SubmitInParts(Noted(done, "a", 2));
  writer.RunPending({});                                    // a is under way
  EXPECT_FALSE(writer.SubmitInParts(Noted(done, "b", 1)));  // waits behind a
  EXPECT_TRUE(writer.SubmitInParts(Noted(done, "c", 2)));   // takes b's place
  writer.Submit([&done] { done.push_back("whole"); });      // and this c's
  writer.RunPending({});
  EXPECT_EQ(done, (std::vector<std::string>{"a2", "a1"})) << "a ends before the next starts";
  writer.Wait();  // quitting: everything asked for, at once
  EXPECT_EQ(done, (std::vector<std::string>{"a2", "a1", "whole"}));
  EXPECT_FALSE(writer.Busy());
}

// A part that comes back undone before its slice is spent waits on
// something beside the frame (the page encoding a photograph): the slice
// ends there rather than asking it again and again until the slice is gone.
TEST(StoreWriterTest, ASliceEndsAtAPartThatComesBackUndoneBeforeTheSliceIsSpent) {
  std::vector<std::string> done;  // outlives the writer, which finishes its writes
  StoreWriter writer(false);
  writer.SubmitInParts(Noted(done, "a", 2));
  writer.RunPending(std::chrono::seconds(60));
  EXPECT_EQ(done, (std::vector<std::string>{"a2"}));
  EXPECT_TRUE(writer.Busy());
  writer.RunPending(std::chrono::seconds(60));
  EXPECT_EQ(done, (std::vector<std::string>{"a2", "a1"}));
  EXPECT_FALSE(writer.Busy());
}

// The photographs' writes, every one kept and in the order asked: without a
// thread, a write in parts runs across frames and the next waits for its end.
TEST(StoreWriterTest, QueuedWritesRunEveryWriteInOrderAcrossFramesWithoutAThread) {
  std::vector<std::string> done;
  QueuedWrites writes(false);
  writes.SubmitInParts(Noted(done, "a", 3));
  writes.Submit([&done] { done.push_back("b"); });
  writes.SubmitInParts(Noted(done, "c", 2));
  writes.RunPending();
  EXPECT_EQ(done, (std::vector<std::string>{"a3"}));
  writes.RunPending();
  writes.RunPending();
  EXPECT_EQ(done, (std::vector<std::string>{"a3", "a2", "a1", "b", "c2"}));
  EXPECT_TRUE(writes.Busy());
  writes.Wait();
  EXPECT_EQ(done, (std::vector<std::string>{"a3", "a2", "a1", "b", "c2", "c1"}));
  EXPECT_FALSE(writes.Busy());
}

TEST(StoreWriterTest, WithAThreadAWriteInPartsRunsToItsEnd) {
  std::vector<std::string> done;
  StoreWriter writer(true);
  writer.SubmitInParts(Noted(done, "a", 3));
  writer.Wait();
  EXPECT_EQ(done, (std::vector<std::string>{"a3", "a2", "a1"}));
}

}  // namespace
