// The worker pool runs each task once: on a worker, in the idle slices of a
// pool without workers (the browser), or on the thread that waits for it.
#include "engine/platform/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace {
using engine::platform::WorkerPool;

TEST(WorkerPoolTest, WithoutWorkersTasksRunInIdleSlicesOrWhenWaitedFor) {
  WorkerPool pool(0);
  int ran[3] = {};
  auto a = pool.Submit([&] { ++ran[0]; });
  auto b = pool.Submit([&] { ++ran[1]; });
  auto c = pool.Submit([&] { ++ran[2]; });
  EXPECT_FALSE(a->done());
  c->Wait();  // run here, out of turn
  EXPECT_TRUE(c->done());
  EXPECT_EQ(ran[0] + ran[1], 0);
  EXPECT_EQ(pool.RunFor(std::chrono::seconds(10)), 2);  // the two left; c is not run again
  EXPECT_EQ(ran[0], 1);
  EXPECT_EQ(ran[1], 1);
  EXPECT_EQ(ran[2], 1);
  EXPECT_EQ(pool.RunFor(std::chrono::seconds(10)), 0);
  EXPECT_TRUE(a->done() && b->done());
  // A spent budget starts nothing.
  auto d = pool.Submit([&] { ++ran[0]; });
  EXPECT_EQ(pool.RunFor(std::chrono::microseconds(0)), 0);
  EXPECT_FALSE(d->done());
}

// Work for later frames waits behind every task for this one, but a task
// ahead that is needed now goes before the others ahead.
TEST(WorkerPoolTest, TasksAheadRunAfterTheOthersUnlessHurried) {
  WorkerPool pool(0);
  std::vector<char> order;
  auto run = [&](char name) { return [&order, name] { order.push_back(name); }; };
  pool.Submit(run('a'), true);
  auto b = pool.Submit(run('b'), true);
  pool.Submit(run('c'));
  pool.Submit(run('d'), true);
  pool.Hurry(b);
  pool.Submit(run('e'));
  pool.RunFor(std::chrono::seconds(10));
  EXPECT_EQ(std::string(order.begin(), order.end()), "cbead");
}

// A task in parts, in a pool without workers, runs part by part within each
// slice, its next part first in the next one; waiting for it, or a worker,
// runs it to its end at once.
TEST(WorkerPoolTest, TasksInPartsRunPartByPartInSlicesAndWholeWhenWaitedForOrOnAWorker) {
  using Clock = WorkerPool::Clock;
  std::vector<char> order;
  // Done at its second part, or at once when it may run to its end.
  auto twoParts = [&order](char name) {
    return [&order, name, parts = 0](Clock::time_point until) mutable {
      order.push_back(name);
      return ++parts == 2 || until == Clock::time_point::max();
    };
  };
  WorkerPool pool(0);
  auto a = pool.SubmitInParts(twoParts('a'));
  pool.Submit([&] { order.push_back('b'); });
  EXPECT_EQ(pool.RunFor(std::chrono::seconds(10)), 2);
  EXPECT_TRUE(a->done());
  EXPECT_EQ(std::string(order.begin(), order.end()), "aab");  // not "aba"

  // Never done within a slice: its parts run until the slice is spent, and a
  // wait finishes it.
  int parts = 0;
  auto endless = pool.SubmitInParts([&parts](Clock::time_point until) {
    ++parts;
    return until == Clock::time_point::max();
  });
  EXPECT_EQ(pool.RunFor(std::chrono::microseconds(200)), 0);
  EXPECT_FALSE(endless->done());
  EXPECT_GE(parts, 1);
  endless->Wait();
  EXPECT_TRUE(endless->done());
  EXPECT_EQ(pool.RunFor(std::chrono::seconds(10)), 0);  // not run again

  order.clear();
  WorkerPool workers(2);
  auto c = workers.SubmitInParts(twoParts('c'));
  c->Wait();
  EXPECT_EQ(std::string(order.begin(), order.end()), "c");
}

TEST(WorkerPoolTest, WorkersRunEveryTaskOnceAndWaitingSeesItsResult) {
  std::atomic<int> runs{0};
  std::vector<int> results(200, 0);
  {
    WorkerPool pool(3);
    std::vector<std::shared_ptr<WorkerPool::Task>> tasks;
    for (int i = 0; i < 200; ++i)
      tasks.push_back(pool.Submit([&, i] {
        results[i] = i * i;
        ++runs;
      }));
    for (int i = 199; i >= 0; --i) {  // from the last: some are still queued, some running
      tasks[i]->Wait();
      EXPECT_EQ(results[i], i * i);
    }
  }
  EXPECT_EQ(runs.load(), 200);
}

}  // namespace
