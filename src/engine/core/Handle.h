#pragma once
// Weak references to scene objects and components. A handle reads as null from the moment
// its target is destroyed, so code that keeps a reference across frames never touches a
// freed object.

#include <memory>

namespace engine {

/// The liveness token an object shares with its handles.
class Lifetime {
 public:
  Lifetime() : alive_(std::make_shared<bool>(true)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  ~Lifetime() { *alive_ = false; }
  void Kill() { *alive_ = false; }
  bool alive() const { return *alive_; }
  std::weak_ptr<bool> token() const { return alive_; }

 private:
  std::shared_ptr<bool> alive_;
};

/// A weak handle to T (a SceneObject or a Component).
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}   // NOLINT: reads like a null pointer
  Handle(T* p) { Reset(p); }  // NOLINT: handles are made from live pointers everywhere
  void Reset(T* p) {
    ptr_ = p;
    token_ = p ? p->lifetime().token() : std::weak_ptr<bool>();
  }
  /// The target, or null once it has been destroyed.
  T* get() const {
    auto t = token_.lock();
    return t && *t ? ptr_ : nullptr;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<bool> token_;
};

}  // namespace engine
