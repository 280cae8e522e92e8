#pragma once
// Pools of plain data objects (the arena's food and body entities), so play does not
// allocate. Idle objects wait in a first-in, first-out list; each object is told when it is
// taken (OnSpawn) and returned (OnDeSpawn). Pooled objects live as long as the pool.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// A first-in, first-out queue on a ring buffer: it grows to the largest size it ever held
/// and then never allocates again.
template <class T>
class RingQueue {
 public:
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  T& front() { return buf_[head_]; }
  const T& operator[](size_t i) const { return buf_[(head_ + i) % buf_.size()]; }
  void pop_front() {
    head_ = (head_ + 1) % buf_.size();
    --size_;
  }
  void push_back(T v) {
    if (size_ == buf_.size()) Grow();
    buf_[(head_ + size_) % buf_.size()] = std::move(v);
    ++size_;
  }
  void clear() { head_ = size_ = 0; }

 private:
  void Grow() {
    std::vector<T> next(buf_.empty() ? 16 : buf_.size() * 2);
    for (size_t i = 0; i < size_; ++i) next[i] = std::move(buf_[(head_ + i) % buf_.size()]);
    buf_ = std::move(next);
    head_ = 0;
  }
  std::vector<T> buf_;
  size_t head_ = 0, size_ = 0;
};

/// What a pooled data object is told by its pool.
class IObjPool {
 public:
  virtual ~IObjPool() = default;
  /// The object was taken from a pool (fresh or reused).
  virtual void OnSpawn() = 0;
  /// The object was returned to its pool.
  virtual void OnDeSpawn() = 0;
};

/// A pool of T, which implements IObjPool and can be made without arguments. The pool owns
/// every object it ever made; callers hold raw pointers between Spawn and DeSpawn.
template <class T>
class ObjectPool {
 public:
  /// An idle object (the one returned longest ago) or a new one; its OnSpawn() has run.
  T* Spawn() {
    T* obj;
    if (objList.empty()) {
      owned_.push_back(std::make_unique<T>());
      obj = owned_.back().get();
    } else {
      obj = objList.front();
      objList.pop_front();
    }
    obj->OnSpawn();
    return obj;
  }
  /// Runs OnDeSpawn() and keeps the object for reuse, after the ones returned before it.
  void DeSpawn(T* obj) {
    obj->OnDeSpawn();
    objList.push_back(obj);
  }
  /// How many objects this pool has made in all (idle or in use).
  size_t created() const { return owned_.size(); }

  /// The idle objects, oldest returned first.
  RingQueue<T*> objList;

 private:
  std::vector<std::unique_ptr<T>> owned_;
};

}  // namespace engine
