#pragma once
// The sprite atlas: named pictures packed into one RGBA page (plus a grey copy for the grey
// material). Pictures are added at start (procedural art, emoji, icons), packed once, then
// uploaded to the renderer. Lookup is by name.

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/render/Sprite.h"

namespace engine {

class Renderer;

class Atlas {
 public:
  /// The game's one atlas.
  static Atlas& Main();

  /// Queues a picture; `border` gives 9-slice borders in pixels (left, bottom, right, top).
  /// A second picture under the same name replaces the first.
  void Add(std::string name, Image img, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f},
           const float border[4] = nullptr);
  /// Queues a picture that `paint` makes on a worker thread, started now, so costly
  /// pictures paint beside each other and beside the rest of the start (without threads it
  /// paints in Build). `paint` may only use what it captured by value. Build waits for it;
  /// it packs as if added here.
  void AddPainted(std::string name, std::function<Image()> paint, float pixelsPerUnit = 100,
                  Vec2 pivot = {0.5f, 0.5f}, const float border[4] = nullptr);
  /// Moves every picture queued in `other` to the end of this queue, in its order (a name
  /// already queued here is replaced in place, as Add does).
  void Merge(Atlas&& other);
  /// Packs every queued picture into one page (shelf packing, 2 px padding with edge
  /// extrusion so filtering does not bleed). Returns false when they do not fit `maxSize`.
  /// Packing again after more Adds keeps every earlier picture.
  bool Build(int maxSize = 4096);
  /// Uploads the page and its grey copy; fills the texture ids of every sprite.
  void Upload(Renderer& r);

  /// The sprite of that name, or null.
  const Sprite* Find(std::string_view name) const;
  /// The sprite of that name; a missing name logs once and gives the plain white sprite.
  const Sprite& Get(std::string_view name) const;
  /// A white 4x4 sprite, always present (untextured quads, fallback).
  const Sprite& White() const { return Get(kWhite); }
  bool Has(std::string_view name) const { return Find(name) != nullptr; }

  const Image& page() const { return page_; }
  const Image& greyPage() const { return grey_; }
  std::vector<std::string> Names() const;
  void Clear();

  static constexpr const char* kWhite = "white";

 private:
  struct Pending {
    std::string name;
    Image img;
    std::shared_future<Image> painting;  ///< AddPainted's worker; `img` once Build has it
    float ppu;
    Vec2 pivot;
    float border[4];
  };
  void Queue(Pending p);
  std::vector<Pending> pending_;
  /// Lets Find look up a string_view without making a string.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  /// Sprites keep their address across rebuilds, so components may hold `const Sprite*`.
  std::unordered_map<std::string, Sprite, NameHash, std::equal_to<>> sprites_;
  Image page_, grey_;
  mutable std::vector<std::string> warned_;
};

}  // namespace engine
