/*
 * Replays queued events first in, first out; a size change reaches the renderer before its event
 * is queued.
 */
#include "engine/backend/headless/HeadlessPlatform.h"

namespace engine {

bool HeadlessPlatform::PollEvent(InputEvent* out) {
  if (queue_.empty()) return false;
  *out = queue_.front();
  queue_.pop_front();
  return true;
}

void HeadlessPlatform::SetOutputSize(Vec2i size) {
  renderer_.SetOutputSize(size);
  Push(InputEvent::Resized(size.x, size.y));
}

}  // namespace engine
