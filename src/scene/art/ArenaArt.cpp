// Arena floors and walls. Floors are computed per pixel from functions that repeat with
// the tile, so the tiles join without seams; their tones stay dark so that the glowing
// snakes and candy stand out.

#include <cmath>
#include <functional>

#include "scene/art/ArtKit.h"
#include "scene/art/GameArt.h"

namespace art {

namespace {

constexpr int kTile = 256;

float Smooth(float e0, float e1, float v) {
  float t = engine::Mathf::Clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

/// Distance (px) from v to the nearest multiple of `step`.
float GridDistance(float v, float step) {
  float m = std::fmod(v, step);
  if (m < 0) m += step;
  return std::min(m, step - m);
}

Image Tile(const std::function<Color(float x, float y)>& shade) {
  Image img = Image::Make(kTile, kTile);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      // Four samples per pixel smooth the thin lines without breaking the period.
      Color acc{0, 0, 0, 0};
      for (int s = 0; s < 4; ++s) {
        Color c = shade(float(x) + 0.25f + 0.5f * float(s % 2), float(y) + 0.25f + 0.5f * float(s / 2));
        acc = {acc.r + c.r * 0.25f, acc.g + c.g * 0.25f, acc.b + c.b * 0.25f, 1};
      }
      img.Blend(x, y, acc);
    }
  return img;
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, engine::Mathf::Clamp01(t)); }

/// Hexagon cells: 7 across and 8 rows per tile (4 lattice periods of sqrt(3)), the lattice
/// squeezed by 1% vertically so it closes on the tile.
Image HexFloor(const engine::ValueNoise& grain) {
  const float sx = 7.f / kTile, sy = 4.f * std::sqrt(3.f) / kTile;
  const float pxPerUnit = kTile / 7.f;
  engine::ValueNoise cells(56, 11);
  return Tile([&](float x, float y) {
    Vec2 p{x * sx, y * sy};
    const Vec2 period{1, std::sqrt(3.f)};
    auto modv = [](float v, float m) { return v - m * std::floor(v / m); };
    Vec2 a{modv(p.x, period.x) - 0.5f, modv(p.y, period.y) - period.y * 0.5f};
    Vec2 b{modv(p.x - 0.5f, period.x) - 0.5f, modv(p.y - period.y * 0.5f, period.y) - period.y * 0.5f};
    Vec2 g = a.SqrLength() < b.SqrLength() ? a : b;
    Vec2 centre = p - g;
    float hexDist = std::max(std::fabs(g.x), std::fabs(g.x) * 0.5f + std::fabs(g.y) * 0.8660254f);
    float edge = (0.5f - hexDist) * pxPerUnit;  // px from the cell's border
    int ix = int(std::lround(centre.x * 2)) % 14, iy = int(std::lround(centre.y / (period.y * 0.5f))) % 8;
    float v = cells.At(float((ix + 14) % 14), float((iy + 8) % 8));
    Color base = Mix(Hex(0x0B1022), Hex(0x141C38), v);
    base = Mix(base, Hex(0x1A2446), Smooth(10, 0, edge) * 0.6f);  // lighter bevel inside
    float line = Smooth(2.2f, 0.8f, edge);
    Color c = Mix(base, Hex(0x2A3C70), line);
    float n = grain.Fractal(x / 32.f, y / 32.f, 3);
    return Mix(c, Hex(0x000000), (1 - n) * 0.25f);
  });
}

Image GridFloor(const engine::ValueNoise& grain) {
  return Tile([&](float x, float y) {
    float fine = std::min(GridDistance(x, 32), GridDistance(y, 32));
    float bold = std::min(GridDistance(x, 128), GridDistance(y, 128));
    Color c = Hex(0x081218);
    c = Mix(c, Hex(0x12303C), Smooth(1.4f, 0.4f, fine));
    c = Mix(c, Hex(0x1E5466), Smooth(2.2f, 0.8f, bold));
    float cross = Vec2(GridDistance(x, 128), GridDistance(y, 128)).Length();
    c = Mix(c, Hex(0x2E8CA0), Smooth(9, 0, cross) * 0.6f);
    float n = grain.Fractal(x / 32.f, y / 32.f, 3);
    return Mix(c, Hex(0x000000), (1 - n) * 0.3f);
  });
}

Image DotFloor(const engine::ValueNoise& grain) {
  return Tile([&](float x, float y) {
    // Rows of dots every 32 px, every other row shifted by half a step.
    float row = std::floor(y / 32.f);
    float shift = std::fmod(row, 2.f) != 0 ? 16.f : 0.f;
    float d = Vec2(GridDistance(x - 16 - shift, 32), GridDistance(y - 16, 32)).Length();
    Color c = Mix(Hex(0x110A1E), Hex(0x1A1030), grain.Fractal(x / 32.f, y / 32.f, 2));
    c = Mix(c, Hex(0x2C1F4A), Smooth(9, 3, d) * 0.6f);
    return Mix(c, Hex(0x5A44A0), Smooth(4, 2.8f, d));
  });
}

Image StoneFloor(const engine::ValueNoise& grain) {
  engine::ValueNoise veins(16, 23);
  return Tile([&](float x, float y) {
    float n = grain.Fractal(x / 32.f, y / 32.f, 4);
    float v = std::fabs(veins.Fractal(x / 16.f, y / 16.f, 2) - 0.5f);
    Color c = Mix(Hex(0x0A1414), Hex(0x18282A), n);
    return Mix(c, Hex(0x24403E), Smooth(0.03f, 0.0f, v) * 0.5f);
  });
}

/// A glowing wall strip 512 px long, uniform along its length (the frame stretches it).
Image Wall(bool vertical) {
  constexpr int kThick = 24, kLong = 512;
  Image img = Image::Make(vertical ? kThick : kLong, vertical ? kLong : kThick);
  for (int j = 0; j < img.h; ++j)
    for (int i = 0; i < img.w; ++i) {
      float across = (vertical ? float(i) : float(j)) + 0.5f;
      float d = std::fabs(across - kThick * 0.5f) / (kThick * 0.5f);  // 0 centre, 1 edge
      float core = Smooth(0.32f, 0.18f, d);
      float glow = std::exp(-d * d * 5.f) * (1 - d * d);
      Color c = Mix(Hex(0xFF2E7E), Hex(0xFFE0F0), core);
      img.Blend(i, j, c, std::max(core, glow * 0.85f));
    }
  return img;
}

}  // namespace

void AddArenaArt(engine::Atlas& atlas) {
  engine::ValueNoise grain(8, 5);  // 8 cells of 32 px: repeats with the 256 px tile
  // The floors are the costliest pictures: each paints on its own worker.
  atlas.AddPainted(
      FloorSpriteName(0), [grain] { return HexFloor(grain); }, kFloorPpu);
  atlas.AddPainted(
      FloorSpriteName(1), [grain] { return GridFloor(grain); }, kFloorPpu);
  atlas.AddPainted(
      FloorSpriteName(2), [grain] { return DotFloor(grain); }, kFloorPpu);
  atlas.AddPainted(
      FloorSpriteName(3), [grain] { return StoneFloor(grain); }, kFloorPpu);
  atlas.Add(kWallV, Wall(true), kWallPpu);
  atlas.Add(kWallH, Wall(false), kWallPpu);
}

}  // namespace art
