#pragma once
// Waiting routines: C++20 coroutines owned by a component. A routine suspends on
// `co_await Wait::Seconds(s)`, `Wait::Frame()`, `Wait::Until(pred)` or `Wait::Realtime(s)`
// and is resumed by the scene's frame loop. It stops when its component is destroyed or
// its object deactivated; an exception inside a routine ends only that routine.

#include <functional>

#include "engine/core/Compat.h"

namespace engine {

/// What a suspended routine waits for.
struct WaitState {
  enum class Kind { Frame, Seconds, Realtime, Until } kind = Kind::Frame;
  double remaining = 0;
  std::function<bool()> until;
  int frameRequested = -1;  ///< frame in which it suspended (a frame wait resumes the next one)
};

/// The coroutine type of waiting routines.
class Routine {
 public:
  struct promise_type {
    WaitState wait;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      h_ = o.h_;
      o.h_ = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool done() const { return !h_ || h_.done(); }
  /// Runs the routine up to its first wait; returns false if it finished already.
  bool Begin() {
    if (done()) return false;
    h_.resume();
    return !h_.done();
  }
  /// Advances the routine if its wait is over; returns false once it has finished.
  bool Step(float dt, float unscaledDt, int frame);

 private:
  void Destroy() {
    if (h_) h_.destroy();
    h_ = nullptr;
  }
  Handle h_;
};

/// The awaitables a routine can wait on.
namespace Wait {
struct Awaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
/// Resume in the next frame.
Awaiter Frame();
/// Resume once this many seconds of game time have passed.
Awaiter Seconds(double s);
/// Resume once this many seconds of real (unscaled) time have passed.
Awaiter Realtime(double s);
/// Resume in the first frame in which the predicate holds.
Awaiter Until(std::function<bool()> pred);
}  // namespace Wait

}  // namespace engine
