/*
 * Maps food, skin, eye, mouth and floor numbers to sprite names, and fills an atlas with the
 * pictures. AddGameArt paints groups into separate queues, on parallel threads where the platform
 * has them, then merges the queues in array order. DumpAtlas builds such an atlas and saves its
 * page, while WriteEmojiSheet runs the same painting just to record the emoji that pass through
 * it. The helpers at the end give the art code outlines, a coin and centred cropping.
 */
#include "scene/art/GameArt.h"

#include <cmath>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/assets/EmojiSheet.h"
#include "engine/core/Compat.h"
#include "engine/core/Log.h"
#include "scene/art/ArtKit.h"
#include "scene/art/ChestArt.h"
#include "scene/art/HomeArt.h"
#include "scene/art/SettingsArt.h"

namespace {

// Indexed by food id, so the order fixes which picture an id shows: 12 is Cherry.
constexpr const char* kFoodNames[kOrdinaryFoodCount] = {
    "Pumpkin",  "Cake",        "Cheese",    "Tomato",   "Bread",  "BigMushroom", "TinyMushroom", "Carrot",
    "Tiramisu", "Cauliflower", "Kiwifruit", "Sandwich", "Cherry", "Corn",        "Apple"};
constexpr const char* kBotNames[7] = {"Coin",          "BotMagnetic", "BotMultiply5", "BotRadar",
                                      "BotAccelerate", "BotAgility",  "BotEnlarge"};

/// Hands on what the font paints and keeps a copy in a sheet shared by the painting threads.
class EmojiRecorder : public engine::EmojiSource {
 public:
  EmojiRecorder(std::unique_ptr<engine::EmojiSource> font, engine::EmojiSheet& sheet, std::mutex& lock)
      : font_(std::move(font)), sheet_(sheet), lock_(lock) {}
  bool ok() const override { return font_->ok(); }
  engine::Image Render(std::string_view utf8, int size, float fill) override {
    // The font paints outside the lock, so threads wait for each other only while storing; an
    // empty picture is handed back but not recorded.
    engine::Image img = font_->Render(utf8, size, fill);
    if (!img.empty()) {
      std::lock_guard<std::mutex> hold(lock_);
      sheet_.Put(engine::EmojiSheet::Key(utf8, size, fill), img);
    }
    return img;
  }

 private:
  std::unique_ptr<engine::EmojiSource> font_;
  // Sheet and mutex are borrowed and shared between recorders, so both must outlive them; the font
  // belongs to this recorder alone.
  engine::EmojiSheet& sheet_;
  std::mutex& lock_;
};

}  // namespace

int FoodListOfFace(int face) {
  switch (face) {
    case 1:
      return 3;
    case 2:
      return 2;
    default:
      return 1;
  }
}

std::string FoodListSpriteName(int list, int foodId) {
  int id = foodId >= 0 && foodId < kOrdinaryFoodCount ? foodId : 0;
  return "food" + std::to_string(list) + "/" + kFoodNames[id];
}

std::string FoodSpriteName(int face, int foodId) {
  if (foodId >= kOrdinaryFoodCount) return FoodBotSpriteName(foodId);
  return FoodListSpriteName(FoodListOfFace(face), foodId);
}

std::string FoodBotSpriteName(int foodId) {
  // Ids count on from the ordinary foods: 18 - 15 = 3 gives BotRadar, while 22 gives 7, past the
  // table, and falls back to Coin.
  int i = foodId - kOrdinaryFoodCount;
  return std::string("foodBot/") + kBotNames[i >= 0 && i < 7 ? i : 0];
}

std::string SkinSpriteName(std::string_view node) { return "skin/" + std::string(node); }
std::string MarkSpriteName(int pattern) {
  static const char* const kNames[] = {"Skin1", "MarkStripes", "MarkDots", "MarkScales"};
  return "skin/" + std::string(kNames[pattern > 0 && pattern < 4 ? pattern : 0]);
}
std::string EyeSpriteName(int index) { return "eye/" + std::to_string(index); }
std::string MouthSpriteName(int index) { return "mouth/" + std::to_string(index); }
std::string FloorSpriteName(int index) { return "bg/" + std::to_string(index); }

void AddGameArt(engine::Atlas& atlas, const std::string& emojiFont) {
  AddGameArt(atlas, [&] { return engine::OpenEmoji(emojiFont); });
}

// openEmoji can be called from two threads at the same time, so it must tolerate that, and it must
// return a non-null source.
void AddGameArt(engine::Atlas& atlas, const EmojiOpener& openEmoji) {
  // The groups paint at once, each on its own thread into its own queue (the emoji groups
  // with their own font handle: FreeType's are not shared across threads); the queues join
  // in a fixed order, so the page comes out the same as painted one after another, which is
  // what a build without threads does.
  const std::function<void(engine::Atlas&)> groups[] = {
      [&](engine::Atlas& a) { art::AddFoodArt(a, *openEmoji()); },
      art::AddSnakeArt,
      art::AddArenaArt,
      art::AddUiArt,
      art::AddPropArt,
      art::AddDailyArt,
      [&](engine::Atlas& a) { homeArt::AddHomeArt(a, *openEmoji()); },
      settingsArt::AddSettingsArt,
      chestArt::AddChestArt,
  };
  // Sized once before any thread starts, since each painter keeps a reference to its element.
  std::vector<engine::Atlas> parts(std::size(groups));
  std::vector<std::thread> painters;
  for (size_t i = 1; i < std::size(groups); ++i) {
    if (engine::kHasThreads)
      painters.emplace_back(groups[i], std::ref(parts[i]));
    else
      groups[i](parts[i]);
  }
  groups[0](parts[0]);
  // Merging moves the queues out, so every painter has to be finished first.
  for (std::thread& t : painters) t.join();
  for (engine::Atlas& part : parts) atlas.Merge(std::move(part));
}

bool DumpAtlas(const std::string& path) {
  engine::Atlas atlas;
  AddGameArt(atlas);
  if (!atlas.Build(4096)) return false;
  engine::Log::Info("atlas " + std::to_string(atlas.page().w) + "x" + std::to_string(atlas.page().h) + ", " +
                    std::to_string(atlas.Names().size()) + " sprites -> " + path);
  return engine::SavePng(atlas.page(), path);
}

bool WriteEmojiSheet(const std::string& dir, const std::string& emojiFont) {
  engine::EmojiSheet sheet;
  std::mutex lock;
  // Never built or saved: the painting matters here only for what the recorders put in the sheet.
  engine::Atlas scratch;
  AddGameArt(scratch,
             [&] { return std::make_unique<EmojiRecorder>(engine::OpenEmoji(emojiFont), sheet, lock); });
  if (!sheet.Save(dir + "/" + engine::EmojiSheet::kPngName, dir + "/" + engine::EmojiSheet::kJsonName))
    return false;
  engine::Log::Info("emoji sheet: " + std::to_string(sheet.pictures().size()) + " pictures -> " + dir);
  return true;
}

namespace art {

// Walks clockwise from the top, alternating outer tips and inner notches every 180/points degrees:
// five points give ten corners 36 degrees apart. Zero points give an empty outline.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int points) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    float a = (-90.f + 180.f / float(points) * float(i)) * engine::kDeg2Rad;
    float r = i % 2 == 0 ? outer : inner;
    pts.push_back(c + Vec2(std::cos(a), std::sin(a)) * r);
  }
  return pts;
}

void Heart(Sketch& s, Vec2 c, float size, const Paint& paint) {
  // With size 100 the lobes have radius 27 and centres 24 to each side, so they overlap in the
  // middle and cover the polygon's notch.
  float r = size * 0.27f;
  std::vector<Vec2> pts;
  // The lower point and the two lobes' outer tangents, then the lobes as circles.
  pts.push_back(c + Vec2(0, size * 0.48f));
  pts.push_back(c + Vec2(-size * 0.47f, -size * 0.02f));
  pts.push_back(c + Vec2(0, -size * 0.12f));
  pts.push_back(c + Vec2(size * 0.47f, -size * 0.02f));
  s.Polygon(pts, paint);
  s.Circle(c + Vec2(-size * 0.24f, -size * 0.16f), r, paint);
  s.Circle(c + Vec2(size * 0.24f, -size * 0.16f), r, paint);
}

Image CoinPicture(int size) {
  Sketch s(size, 128, 2);
  Vec2 c{64, 64};
  s.Circle(c + Vec2(0, 3), 56, Solid(0x8A5A00, 0.5f));
  s.Circle(c, 56, Paint::Radial({48, 40}, 80, Hex(0xFFF1A0), Hex(0xD99200)));
  s.Ring(c, 48, 5, Solid(0xB87800));
  s.Circle(c, 44, Paint::Radial({52, 48}, 60, Hex(0xFFE680), Hex(0xF0B020)));
  auto star = StarPoints(c + Vec2(0, 3), 26, 11, 5);
  s.Polygon(star, Solid(0xB87800, 0.8f));
  star = StarPoints(c, 26, 11, 5);
  s.Polygon(star, Paint::Linear({64, 38}, {64, 90}, Hex(0xFFFBE0), Hex(0xFFD040)));
  s.Ellipse({44, 36}, {14, 7}, -35, Solid(0xFFFFFF, 0.55f));
  return s.Done();
}

// Crops the transparent margin while keeping the original centre as the pivot, measured from the
// bottom left. In a 100 x 100 picture with paint at x 20 to 90 and y 10 to 60, the crop is 70 x 50
// and the pivot (30/70, 10/50).
void AddCentred(engine::Atlas& atlas, const std::string& name, const Image& img, float ppu) {
  Rect b = engine::Painter::AlphaBounds(img);
  float cx = float(img.w) * 0.5f, cy = float(img.h) * 0.5f;
  // Keep the centre inside the crop so the pivot stays within the picture.
  int x0 = int(std::min(b.x, cx)), y0 = int(std::min(b.y, cy));
  int x1 = int(std::max(b.x + b.w, cx)), y1 = int(std::max(b.y + b.h, cy));
  // A picture with nothing painted has no bounds to crop to and is kept whole.
  if (b.w <= 0) x0 = y0 = 0, x1 = img.w, y1 = img.h;
  Image crop = Image::Make(x1 - x0, y1 - y0);
  crop.Blit(img, -x0, -y0);
  Vec2 pivot{(cx - float(x0)) / float(crop.w), (float(y1) - cy) / float(crop.h)};
  atlas.Add(name, std::move(crop), ppu, pivot);
}

}  // namespace art
