/*
 * Runs each periodic timer's callback on its own thread, timed by the steady clock or, for
 * headless timers, one tick at a time at the headless clock's request. Timers are shared pointers
 * in a registry under g_registryMutex; each timer's mutex and condition variables carry its stop
 * request and the single-tick handshake. Killing a timer from its own callback parks it in
 * g_retired for a later join.
 */
#include "platform/media_timer.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless_clock.h"
#include "platform/headless/headless_timer.h"

namespace plat {

namespace {

// Shared by the registry and its thread; stopping and tickWanted change only under mutex, while
// dueMs, once registered, is read and written only under g_registryMutex.
struct PeriodicTimer {
  std::uint32_t id = 0;
  std::uint32_t periodMs = 0;
  TimerCallback callback = nullptr;
  void* context = nullptr;
  bool headless = false;
  std::mutex mutex;
  std::condition_variable wake;       // to the timer's thread: stop, or (headless) tick
  std::condition_variable tickEnded;  // headless: from the timer's thread
  bool stopping = false;
  bool tickWanted = false;
  std::uint32_t dueMs = 0;  // headless: the next tick's virtual time
  std::thread thread;
};

using TimerPointer = std::shared_ptr<PeriodicTimer>;

std::mutex g_registryMutex;
std::vector<TimerPointer> g_timers;
// Timers killed from their own callback: their threads end on their own and
// are joined by the next call from another thread.
std::vector<TimerPointer> g_retired;
std::uint32_t g_nextId = 1;

// The real schedule: ticks at start + k periods; ticks missed while a callback
// ran long are skipped, not run in a burst.
void RunOnSteadyClock(PeriodicTimer& timer) {
  const auto period = std::chrono::milliseconds(timer.periodMs);
  auto next = std::chrono::steady_clock::now() + period;
  std::unique_lock lock(timer.mutex);
  while (!timer.wake.wait_until(lock, next, [&timer] { return timer.stopping; })) {
    // The lock is dropped around the callback because the callback may call Timer_KillEvent, which
    // takes this mutex to set stopping.
    lock.unlock();
    timer.callback(timer.context);
    lock.lock();
    const auto now = std::chrono::steady_clock::now();
    // With a 10 ms period, next at 100 and a callback ending at 127, next becomes 130: the ticks
    // at 110 and 120 are skipped.
    while (next <= now) {
      next += period;
    }
  }
}

void RunOnVirtualTicks(PeriodicTimer& timer) {
  std::unique_lock lock(timer.mutex);
  for (;;) {
    timer.wake.wait(lock, [&timer] { return timer.stopping || timer.tickWanted; });
    if (timer.stopping) {
      break;
    }
    lock.unlock();
    timer.callback(timer.context);
    lock.lock();
    timer.tickWanted = false;
    timer.tickEnded.notify_all();
  }
  // Releases a RunTimerTick whose request the stop preempted.
  timer.tickWanted = false;
  timer.tickEnded.notify_all();
}

// A thread cannot join itself, so the caller's is left; joins wait outside the registry lock
// because a retired thread may still be in its callback, which may call these functions.
void JoinRetired() {
  std::vector<TimerPointer> joinable;
  {
    std::lock_guard lock(g_registryMutex);
    for (auto it = g_retired.begin(); it != g_retired.end();) {
      if ((*it)->thread.get_id() != std::this_thread::get_id()) {
        joinable.push_back(*it);
        it = g_retired.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (const TimerPointer& timer : joinable) {
    timer->thread.join();
  }
}

}  // namespace

bool Timer_BeginPeriod(std::uint32_t) {
  return true;
}

void Timer_EndPeriod(std::uint32_t) {}

std::uint32_t Timer_SetEvent(std::uint32_t periodMs, TimerCallback callback, void* context) {
  JoinRetired();
  if (periodMs == 0 || callback == nullptr) {
    return 0;
  }
  auto timer = std::make_shared<PeriodicTimer>();
  timer->periodMs = periodMs;
  timer->callback = callback;
  timer->context = context;
  timer->headless = Backend_IsHeadless();
  timer->dueMs = headless::VirtualTimeMs() + periodMs;
  std::lock_guard lock(g_registryMutex);
  // Ids wrap around past 0, which stays free to mean failure.
  timer->id = g_nextId++;
  if (g_nextId == 0) {
    g_nextId = 1;
  }
  PeriodicTimer* running = timer.get();
  try {
    timer->thread =
        std::thread(running->headless ? RunOnVirtualTicks : RunOnSteadyClock, std::ref(*running));
  } catch (const std::system_error&) {
    return 0;
  }
  g_timers.push_back(timer);
  return timer->id;
}

void Timer_KillEvent(std::uint32_t id) {
  TimerPointer timer;
  {
    std::lock_guard lock(g_registryMutex);
    for (auto it = g_timers.begin(); it != g_timers.end(); ++it) {
      if ((*it)->id == id) {
        timer = *it;
        g_timers.erase(it);
        break;
      }
    }
  }
  if (timer != nullptr) {
    {
      std::lock_guard lock(timer->mutex);
      timer->stopping = true;
    }
    timer->wake.notify_all();
    // Inside its own callback the thread cannot be joined; g_retired keeps the timer alive until
    // another thread joins it.
    if (timer->thread.get_id() == std::this_thread::get_id()) {
      std::lock_guard lock(g_registryMutex);
      g_retired.push_back(timer);
      return;
    }
    timer->thread.join();
  }
  JoinRetired();
}

namespace headless {

// Unsigned distances from nowMs survive the 32-bit wrap: nowMs 4294967290 and dueMs 4 give a wait
// of 10. Ties go to the first timer; with none, *dueMs is targetMs.
bool NextTimerTick(std::uint32_t nowMs, std::uint32_t targetMs, std::uint32_t* dueMs) {
  std::lock_guard lock(g_registryMutex);
  bool found = false;
  std::uint32_t soonest = targetMs - nowMs;
  for (const TimerPointer& timer : g_timers) {
    const std::uint32_t wait = timer->dueMs - nowMs;
    if (timer->headless && wait <= soonest && (!found || wait < soonest)) {
      soonest = wait;
      found = true;
    }
  }
  *dueMs = nowMs + soonest;
  return found;
}

// Only the first timer due exactly at dueMs runs; another due then stays due for the next search.
void RunTimerTick(std::uint32_t dueMs) {
  TimerPointer timer;
  {
    std::lock_guard lock(g_registryMutex);
    for (const TimerPointer& candidate : g_timers) {
      if (candidate->headless && candidate->dueMs == dueMs) {
        timer = candidate;
        timer->dueMs += timer->periodMs;
        break;
      }
    }
  }
  if (timer == nullptr) {
    return;
  }
  std::unique_lock lock(timer->mutex);
  if (timer->stopping) {
    return;
  }
  timer->tickWanted = true;
  timer->wake.notify_all();
  timer->tickEnded.wait(lock, [&timer] { return !timer->tickWanted; });
}

void RestartTimerSchedules(std::uint32_t nowMs) {
  std::lock_guard lock(g_registryMutex);
  for (const TimerPointer& timer : g_timers) {
    timer->dueMs = nowMs + timer->periodMs;
  }
}

}  // namespace headless

}  // namespace plat
