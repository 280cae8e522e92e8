#pragma once
// Replaces the global operator new and delete of the program that includes this header (in
// exactly one source file) with malloc/free versions that count allocations, so tests and
// benchmarks can tell how many heap allocations a stretch of frames made. The arena and
// match allocation tests and the arena and UI benchmarks share this one counter. Each thread
// counts its own: the frames run on the calling thread, while sounds and art still being
// made on workers (slowly, on a loaded machine) are not the frames' allocations.

#include <cstdlib>
#include <new>

namespace counting_new {
inline thread_local long allocations = 0;
/// Allocations made so far by the calling thread.
inline long Count() { return allocations; }
}  // namespace counting_new

// GCC sees free() meet a pointer from operator new and warns, although both ends here are
// malloc/free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  ++counting_new::allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
// The standard library asks for nothrow memory too (stable_sort's buffer); those forms must
// come from the same malloc, or the sanitizer sees its own new meet this free.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  ++counting_new::allocations;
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
