// Work on many items spread over worker threads, with each result taken in
// the order of the items, as one thread would have taken them.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Calls make(context, i) for i = 0 … count - 1 on `workers` threads, each
// with a Context of its own made on that thread, and take(i, result) on the
// calling thread in the order of i. When take returns false no later result
// is taken, no item not yet begun is made, and the results made ahead are
// dropped. Workers run at most a few items ahead of take, so the results
// waiting stay few. One worker (or one item) makes everything on the calling
// thread. Returns whether every result was taken.
template <typename Context, typename Make, typename Take>
bool RunInOrder(int count, int workers, Make make, Take take) {
  using Result = decltype(make(std::declval<Context&>(), 0));
  workers = std::clamp(workers, 1, std::max(count, 1));
  if (workers == 1) {
    Context context;
    for (int i = 0; i < count; ++i)
      if (!take(i, make(context, i))) return false;
    return true;
  }

  const int ahead = 4 * workers;  // items begun beyond the one take waits for
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::optional<Result>> results(static_cast<size_t>(count));
  int next = 0;       // the next item to begin
  int taken = 0;      // the items taken so far
  bool stop = false;  // take refused a result

  const auto work = [&] {
    Context context;
    for (;;) {
      int item = 0;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stop || next >= count || next < taken + ahead; });
        if (stop || next >= count) return;
        item = next++;
      }
      Result result = make(context, item);
      {
        std::lock_guard lock(mutex);
        results[static_cast<size_t>(item)].emplace(std::move(result));
      }
      changed.notify_all();
    }
  };
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w) threads.emplace_back(work);

  bool all = true;
  for (int i = 0; i < count && all; ++i) {
    std::optional<Result> result;
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return results[static_cast<size_t>(i)].has_value(); });
      result.swap(results[static_cast<size_t>(i)]);
      taken = i + 1;
    }
    changed.notify_all();
    all = take(i, std::move(*result));
  }
  {
    std::lock_guard lock(mutex);
    stop = true;
  }
  changed.notify_all();
  for (std::thread& thread : threads) thread.join();
  return all;
}
