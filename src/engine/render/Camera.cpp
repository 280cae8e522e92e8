/*
 * Converts between world units and window pixels around the position of the camera's object, and
 * keeps the list of enabled cameras. Both point conversions use the same pixels-per-unit scale, so
 * one undoes the other up to rounding.
 */
#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/device/Screen.h"

namespace engine {

Rect Camera::ViewRect(Vec2i screen) const {
  Vec2 c = transform().position().xy();
  float halfH = orthographicSize;
  // A height of 0 counts as 1 here, which avoids a division by zero.
  float halfW = halfH * float(screen.x) / float(std::max(screen.y, 1));
  return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2i screen) const {
  Vec2 c = transform().position().xy();
  float ppu = PixelsPerUnit(screen);
  // On a screen 1000 pixels high with orthographicSize 5, a point 1 unit above the centre lands at
  // y = 500 - 100 = 400.
  return {(world.x - c.x) * ppu + float(screen.x) * 0.5f, float(screen.y) * 0.5f - (world.y - c.y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 pixel, Vec2i screen) const {
  Vec2 c = transform().position().xy();
  float ppu = PixelsPerUnit(screen);
  return {c.x + (pixel.x - float(screen.x) * 0.5f) / ppu, c.y + (float(screen.y) * 0.5f - pixel.y) / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return WorldToScreen(world, Screen::size()); }
Vec2 Camera::ScreenToWorld(Vec2 pixel) const { return ScreenToWorld(pixel, Screen::size()); }

void Camera::OnEnable() { enabled_.push_back(this); }

void Camera::OnDisable() { std::erase(enabled_, this); }

}  // namespace engine
