/*
 * Holds one pooled view while the shield shows; showing it again takes no second one.
 */
#include "arena/SnakeShield.h"

#include "arena/ArenaHost.h"

void SnakeShield::OnShowHide(bool v) {
  ArenaViewPools* views = ArenaHost::Ins().Views();
  if (!views) return;
  if (v) {
    if (!render && snake) render = views->TakeShieldView(*snake);
  } else if (render) {
    views->ReturnShieldView(render);
    render = nullptr;
  }
}

void SnakeShield::DeSpawn() {
  OnShowHide(false);
  // Without a snake, showing takes no view until Bind runs again.
  snake = nullptr;
}
