#pragma once
// The periodic timer that refills the movie's sound: a callback run on a thread
// of its own on a fixed schedule. On the headless backend the schedule is the
// virtual clock: a tick is due every period of virtual time and runs when the
// clock passes it (see headless/headless_timer.h).
#include <cstdint>

namespace plat {

using TimerCallback = void (*)(void* context);

// The timer resolution: nothing to set here; always succeeds.
bool Timer_BeginPeriod(std::uint32_t ms);
void Timer_EndPeriod(std::uint32_t ms);
// Starts a periodic timer whose first tick comes one period from now: its id,
// or 0 when no thread can be started or the period is 0.
std::uint32_t Timer_SetEvent(std::uint32_t periodMs, TimerCallback callback, void* context);
// Stops the timer and waits for its thread; unknown ids (also one already
// killed) are ignored. Called from the timer's own callback it only stops it:
// the callback runs no more once it returns, and the thread is joined by the
// next call from another thread.
void Timer_KillEvent(std::uint32_t id);

}  // namespace plat
