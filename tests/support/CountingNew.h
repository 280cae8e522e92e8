#pragma once
// Replaces the global operator new and delete of the program that includes this header (in
// exactly one source file) with malloc/free versions that count allocations, so tests and
// benchmarks can tell how many heap allocations a stretch of frames made. The arena and
// match allocation tests and the arena and UI benchmarks share this one counter.

#include <atomic>
#include <cstdlib>
#include <new>

namespace counting_new {
inline std::atomic<long> allocations{0};
/// Allocations made so far by this program.
inline long Count() { return allocations.load(std::memory_order_relaxed); }
}  // namespace counting_new

// GCC sees free() meet a pointer from operator new and warns, although both ends here are
// malloc/free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  counting_new::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
// The standard library asks for nothrow memory too (stable_sort's buffer); those forms must
// come from the same malloc, or the sanitizer sees its own new meet this free.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  counting_new::allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
