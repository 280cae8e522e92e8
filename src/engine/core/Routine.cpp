/*
 * Decides in each frame whether a suspended routine may go on. Awaiting stores a WaitState in the
 * coroutine's promise, Step checks it against the frame's time and resumes the coroutine once it
 * is met, and the next co_await overwrites it.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Swallowing the exception lets the coroutine go on to its final suspend point, so done() turns
// true.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an unknown exception");
  }
}

bool Routine::Step(float dt, float unscaledDt, int frame) {
  if (done()) return false;
  WaitState& w = h_.promise().wait;
  // A wait begun in this frame starts counting in the next one.
  if (frame <= w.frameRequested) return true;
  bool ready = false;
  switch (w.kind) {
    case WaitState::Kind::Frame:
      ready = true;
      break;
    case WaitState::Kind::Seconds:
      // Seconds(0.05) with dt = 0.02 leaves 0.03, 0.01, then -0.01, so the third counted frame
      // resumes it.
      w.remaining -= dt;
      ready = w.remaining <= 0;
      break;
    case WaitState::Kind::Realtime:
      w.remaining -= unscaledDt;
      ready = w.remaining <= 0;
      break;
    case WaitState::Kind::Until:
      // An empty predicate counts as met, since calling it would throw.
      ready = !w.until || w.until();
      break;
  }
  if (ready) h_.resume();
  return !h_.done();
}

namespace Wait {
void Awaiter::await_suspend(Routine::Handle h) noexcept {
  state.frameRequested = Time::frameCount;
  h.promise().wait = std::move(state);
}
Awaiter Frame() { return Awaiter{WaitState{WaitState::Kind::Frame, 0, {}, -1}}; }
Awaiter Seconds(double s) { return Awaiter{WaitState{WaitState::Kind::Seconds, s, {}, -1}}; }
Awaiter Realtime(double s) { return Awaiter{WaitState{WaitState::Kind::Realtime, s, {}, -1}}; }
Awaiter Until(std::function<bool()> pred) {
  return Awaiter{WaitState{WaitState::Kind::Until, 0, std::move(pred), -1}};
}
}  // namespace Wait

}  // namespace engine
