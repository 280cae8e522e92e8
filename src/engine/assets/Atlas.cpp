/*
 * Packs queued pictures into one page, derives a grey copy and keeps one sprite per name that
 * describes its rectangle in both. Pictures wait in pending_ until Build collects the painted
 * ones, lays them out on shelves, copies them in and writes the sprites. Build zeroes the texture
 * ids, so Upload has to follow it before sprites refer to the new page. The queue survives Build,
 * which lets a later Build lay everything out again.
 */
#include "engine/assets/Atlas.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "engine/core/Compat.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Padding on each side of a picture: a 10x6 picture takes a 14x10 cell.
constexpr int kPad = 2;

/// Fills the padding ring around a picture placed at (x, y) with copies of its edge pixels,
/// so linear filtering at the picture's border samples its own colour, not a neighbour's.
void Extrude(Image& page, int x, int y, int w, int h) {
  // Writes kPad pixels outside the picture, so the caller must leave that room; Build does by
  // placing each one at its cell's corner plus kPad.
  for (int row = 0; row < h; ++row) {
    for (int p = 1; p <= kPad; ++p) {
      std::memcpy(page.px(x - p, y + row), page.px(x, y + row), 4);
      std::memcpy(page.px(x + w - 1 + p, y + row), page.px(x + w - 1, y + row), 4);
    }
  }
  // Rows above and below copy the already widened first and last rows, corners included.
  size_t span = size_t(w + 2 * kPad) * 4;
  for (int p = 1; p <= kPad; ++p) {
    std::memcpy(page.px(x - kPad, y - p), page.px(x - kPad, y), span);
    std::memcpy(page.px(x - kPad, y + h - 1 + p), page.px(x - kPad, y + h - 1), span);
  }
}

Image MakeGrey(const Image& src) {
  Image g = src;
  for (size_t i = 0; i < g.rgba.size(); i += 4) {
    // The weights add up to 1, so white stays 255. Pure red gives 76.2, stored as 76; alpha is
    // left alone.
    float l = 0.299f * g.rgba[i] + 0.587f * g.rgba[i + 1] + 0.114f * g.rgba[i + 2];
    uint8_t v = uint8_t(std::min(255.f, l + 0.5f));
    g.rgba[i] = g.rgba[i + 1] = g.rgba[i + 2] = v;
  }
  return g;
}

}  // namespace

Atlas& Atlas::Main() {
  static Atlas atlas;
  return atlas;
}

void Atlas::Add(std::string name, Image img, float pixelsPerUnit, Vec2 pivot, const float border[4]) {
  Pending p{std::move(name), std::move(img), {}, pixelsPerUnit, pivot, {0, 0, 0, 0}};
  if (border) std::copy(border, border + 4, p.border);
  Queue(std::move(p));
}

void Atlas::AddPainted(std::string name, std::function<Image()> paint, float pixelsPerUnit, Vec2 pivot,
                       const float border[4]) {
  // Without threads the picture paints when Build first asks for it.
  const std::launch launch = kHasThreads ? std::launch::async : std::launch::deferred;
  Pending p{std::move(name), {},    std::async(launch, std::move(paint)).share(),
            pixelsPerUnit,   pivot, {0, 0, 0, 0}};
  if (border) std::copy(border, border + 4, p.border);
  Queue(std::move(p));
}

void Atlas::Merge(Atlas&& other) {
  for (Pending& p : other.pending_) Queue(std::move(p));
  other.pending_.clear();
}

void Atlas::Queue(Pending p) {
  // Keeps names unique and gives a replacement the old slot, so packing ties keep their order.
  // Overwriting an entry whose worker still runs waits for that worker, because the last future of
  // an async task blocks when released.
  for (auto& q : pending_) {
    if (q.name == p.name) {
      q = std::move(p);
      return;
    }
  }
  pending_.push_back(std::move(p));
}

bool Atlas::Build(int maxSize) {
  if (!Find(kWhite) &&
      std::none_of(pending_.begin(), pending_.end(), [](const Pending& p) { return p.name == kWhite; }))
    Add(kWhite, Image::Make(4, 4, Color::White()));
  for (Pending& p : pending_)
    if (p.painting.valid()) {
      // Blocks until the worker is done, or runs a deferred paint here; an exception thrown by
      // paint comes out of this call. Dropping the future afterwards makes the next Build use the
      // stored image.
      p.img = p.painting.get();
      p.painting = {};
    }

  // Tallest first packs shelves tightly; ties keep the order of Add so builds repeat.
  std::vector<int> order(pending_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return pending_[size_t(a)].img.h > pending_[size_t(b)].img.h; });

  long long area = 0;
  int widest = 0;
  for (auto& p : pending_) {
    area += (long long)(p.img.w + 2 * kPad) * (p.img.h + 2 * kPad);
    widest = std::max(widest, p.img.w + 2 * kPad);
  }
  // Starts at the smallest power of two whose square covers the summed cells and that holds the
  // widest one. Three 100x100 pictures plus the 4x4 white need 3 * 10816 + 64 = 32512 pixels, so
  // 128 (16384) is too small and 256 is taken.
  int width = 64;
  while (width < maxSize && ((long long)width * width < area || width < widest)) width *= 2;

  struct Place {
    int x, y;
  };
  std::vector<Place> places(pending_.size());
  int height = 0;
  for (;;) {
    int x = 0, y = 0, shelf = 0;
    bool fits = width >= widest;
    for (int i : order) {
      const Image& img = pending_[size_t(i)].img;
      int cw = img.w + 2 * kPad, ch = img.h + 2 * kPad;
      // With those cells of 104 at width 256, two fit on the first shelf; the third would reach
      // 312 and opens a shelf at y = 104, giving a height of 208 and a page height of 256.
      if (x + cw > width) {
        y += shelf;
        x = 0;
        shelf = 0;
      }
      places[size_t(i)] = {x + kPad, y + kPad};
      x += cw;
      shelf = std::max(shelf, ch);
    }
    height = y + shelf;
    if (fits && height <= maxSize) break;
    // Shelves waste space, so the area is only a lower bound and a layout that is too tall is
    // retried at double width. Giving up here leaves the page and sprites of the previous Build
    // untouched.
    if (width >= maxSize) {
      Log::Error("the sprite atlas does not fit in " + std::to_string(maxSize) + " px");
      return false;
    }
    width *= 2;
  }
  int pageH = 64;
  while (pageH < height) pageH *= 2;

  page_ = Image::Make(width, pageH);
  for (size_t i = 0; i < pending_.size(); ++i) {
    const Pending& p = pending_[i];
    // Nothing to copy, but the name still gets a sprite below.
    if (p.img.empty()) continue;
    page_.Blit(p.img, places[i].x, places[i].y);
    Extrude(page_, places[i].x, places[i].y, p.img.w, p.img.h);
  }
  grey_ = MakeGrey(page_);

  for (size_t i = 0; i < pending_.size(); ++i) {
    const Pending& p = pending_[i];
    auto it = sprites_.find(p.name);
    if (it == sprites_.end()) it = sprites_.emplace(p.name, Sprite{}).first;
    Sprite& s = it->second;
    s.name = p.name;
    // The old ids belong to the previous page, which the new uv no longer matches.
    s.texture = s.greyTexture = 0;
    s.uv = {float(places[i].x) / float(width), float(places[i].y) / float(pageH),
            float(p.img.w) / float(width), float(p.img.h) / float(pageH)};
    s.sizePx = {float(p.img.w), float(p.img.h)};
    s.pivot = p.pivot;
    std::copy(p.border, p.border + 4, s.border);
    s.pixelsPerUnit = p.ppu;
  }
  return true;
}

void Atlas::Upload(Renderer& r) {
  TextureId page = r.CreateTexture(page_);
  TextureId grey = r.CreateTexture(grey_);
  for (auto& [name, s] : sprites_) {
    s.texture = page;
    s.greyTexture = grey;
  }
}

const Sprite* Atlas::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

const Sprite& Atlas::Get(std::string_view name) const {
  if (const Sprite* s = Find(name)) return *s;
  // Remembers reported names, so a sprite looked up every frame does not flood the log.
  if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
    warned_.emplace_back(name);
    Log::Error("missing sprite \"" + std::string(name) + "\", drawing white instead");
  }
  if (const Sprite* w = Find(kWhite)) return *w;
  // Before the first Build there is no page yet; an untextured sprite still draws.
  static const Sprite fallback{kWhite, 0, 0, {0, 0, 1, 1}, {4, 4}};
  return fallback;
}

std::vector<std::string> Atlas::Names() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  for (auto& [name, s] : sprites_) names.push_back(name);
  // The hash map has no stable order; sorting makes the list repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

void Atlas::Clear() {
  pending_.clear();
  // Unlike Build, this destroys the sprites, so pointers obtained from Find become invalid.
  sprites_.clear();
  page_ = {};
  grey_ = {};
  warned_.clear();
}

}  // namespace engine
