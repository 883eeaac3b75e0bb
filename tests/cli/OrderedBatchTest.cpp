// RunInOrder: work on worker threads, results taken in item order.
#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <vector>

#include "cli/OrderedBatch.h"

namespace {

// Made on the thread that uses it; remembers that thread.
struct Context {
  QThread* thread = QThread::currentThread();
};

}  // namespace

TEST(OrderedBatch, TakesEveryResultOnceInItemOrderOnTheCallingThread) {
  QThread* const caller = QThread::currentThread();
  struct Case {
    int count, workers;
  };
  for (const Case c : {Case{0, 2}, Case{1, 4}, Case{7, 1}, Case{50, 2}, Case{50, 3}, Case{5, 64}}) {
    std::atomic<int> made{0}, wrongThread{0};
    std::vector<int> taken;
    const bool all = RunInOrder<Context>(
        c.count, c.workers,
        [&](Context& context, int i) {
          if (context.thread != QThread::currentThread()) ++wrongThread;
          ++made;
          // Later items finish first now and then.
          if (i % 3 == 0) QThread::usleep(200);
          return i * i;
        },
        [&](int i, int&& result) {
          EXPECT_EQ(QThread::currentThread(), caller);
          EXPECT_EQ(result, i * i);
          taken.push_back(i);
          return true;
        });
    EXPECT_TRUE(all);
    EXPECT_EQ(made, c.count) << c.count << " on " << c.workers;
    EXPECT_EQ(wrongThread, 0);
    std::vector<int> order(static_cast<size_t>(c.count));
    for (int i = 0; i < c.count; ++i) order[static_cast<size_t>(i)] = i;
    EXPECT_EQ(taken, order) << c.count << " on " << c.workers;
  }
}

TEST(OrderedBatch, ARefusedResultEndsTheRunAndLittleIsMadeAhead) {
  for (const int workers : {1, 2, 4}) {
    std::atomic<int> made{0};
    std::vector<int> taken;
    const bool all = RunInOrder<Context>(
        1000, workers,
        [&](Context&, int i) {
          ++made;
          return i;
        },
        [&](int i, int&&) {
          taken.push_back(i);
          return i < 3;
        });
    EXPECT_FALSE(all);
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3})) << workers;
    // Workers stay a few items ahead of the one taken.
    EXPECT_LT(made, 4 + 5 * workers) << workers;
  }
}
