/*
 * Stores ready-made emoji pictures by name and moves them to and from a PNG page with a JSON
 * index. On the writing side, pictures enter through Put, Pack assigns each a rectangle, and Save
 * writes the page and the index. Load checks both files against each other, cuts every rectangle
 * back out and fills a new sheet, which Render then searches. Key builds the name for lookups, so
 * pictures must be stored under names made the same way.
 */
#include "engine/assets/EmojiSheet.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine {

namespace {
/// Pages stay this narrow; pictures go in rows under each other.
constexpr int kPageWidth = 1024;

/// Where each picture goes: left to right in rows as tall as their tallest picture.
std::map<std::string, Rect> Pack(const std::map<std::string, Image>& pictures, Vec2i* page) {
  std::map<std::string, Rect> at;
  int x = 0, y = 0, row = 0, width = 0;
  for (const auto& [key, img] : pictures) {
    // A row is closed when the next picture would cross the limit: with three 400 px pictures the
    // third would end at 1200, so it starts a new row. The x > 0 test keeps a picture wider than
    // the page from opening an empty row first.
    if (x > 0 && x + img.w > kPageWidth) {
      y += row;
      x = row = 0;
    }
    at[key] = {float(x), float(y), float(img.w), float(img.h)};
    x += img.w;
    row = std::max(row, img.h);
    width = std::max(width, x);
  }
  *page = {width, y + row};
  return at;
}

/// A whole number a picture's place or size can be (no page is 2^24 px wide).
bool IsCount(const nlohmann::json& j) {
  // The upper bound also keeps the sum of a position and a size within int, which Load relies on.
  return j.is_number_integer() && j.get<long long>() >= 0 && j.get<long long>() < (1 << 24);
}
}  // namespace

std::string EmojiSheet::Key(std::string_view utf8, int size, float fill) {
  std::string key;
  char buf[32];
  for (size_t i = 0; i < utf8.size();) {
    // NextCodePoint moves i forward. Code points are joined by "+", and a presentation selector
    // stays part of the name: U+2764 U+FE0F at 64 and 0.64 is "2764+FE0F 64 0.640".
    std::snprintf(buf, sizeof buf, "%s%X", key.empty() ? "" : "+", unsigned(NextCodePoint(utf8, i)));
    key += buf;
  }
  std::snprintf(buf, sizeof buf, " %d %.3f", size, double(fill));
  return key.append(buf);
}

void EmojiSheet::Put(const std::string& key, Image img) { pictures_[key] = std::move(img); }

Image EmojiSheet::Render(std::string_view utf8, int size, float fill) {
  if (!ok()) return {};  // the load said why, once
  const std::string key = Key(utf8, size, fill);
  auto it = pictures_.find(key);
  if (it == pictures_.end()) {
    Log::Error("emoji sheet: no picture \"" + key + "\"");
    return {};
  }
  return it->second;
}

bool EmojiSheet::Save(const std::string& pngPath, const std::string& jsonPath) const {
  if (pictures_.empty()) {
    Log::Error("emoji sheet: no pictures to write to " + pngPath);
    return false;
  }
  Vec2i size;
  const std::map<std::string, Rect> at = Pack(pictures_, &size);
  Image page = Image::Make(size.x, size.y);
  nlohmann::json sprites = nlohmann::json::object();
  for (const auto& [key, r] : at) {
    page.Blit(pictures_.at(key), int(r.x), int(r.y));
    sprites[key] = {int(r.x), int(r.y), int(r.w), int(r.h)};
  }
  // The index is written only after the page succeeded.
  if (!SavePng(page, pngPath)) return false;
  std::ofstream out(jsonPath, std::ios::trunc);
  out << nlohmann::json{{"page", {size.x, size.y}}, {"sprites", sprites}}.dump(1) << '\n';
  // Flushing here brings out write errors that buffering would otherwise hide until the
  // destructor.
  if (!out.flush()) {
    Log::Error("emoji sheet: cannot write " + jsonPath);
    return false;
  }
  return true;
}

EmojiSheet EmojiSheet::Load(const std::string& pngPath, const std::string& jsonPath) {
  auto fail = [](const std::string& why) {
    Log::Error("emoji sheet: " + why + "; the emoji are drawn instead");
    return EmojiSheet{};
  };
  std::ifstream in(jsonPath);
  if (!in) return fail("cannot read " + jsonPath);
  // Parsing without exceptions marks bad input as discarded, so it ends in fail like the other
  // faults.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded()) return fail(jsonPath + " is not JSON");
  const nlohmann::json* pageSize = j.is_object() && j.contains("page") ? &j["page"] : nullptr;
  if (!pageSize || !pageSize->is_array() || pageSize->size() != 2 || !IsCount((*pageSize)[0]) ||
      !IsCount((*pageSize)[1]) || !j.contains("sprites") || !j["sprites"].is_object() || j["sprites"].empty())
    return fail(jsonPath + " does not give a page size and an object of sprites");
  const Image page = LoadPng(pngPath);
  if (page.empty()) return fail("cannot read " + pngPath);
  // Catches a page and an index from different runs, whose rectangles would cut the wrong pixels.
  if (page.w != (*pageSize)[0].get<int>() || page.h != (*pageSize)[1].get<int>())
    return fail(pngPath + " is " + std::to_string(page.w) + "x" + std::to_string(page.h) + ", not the size " +
                jsonPath + " was written for");
  EmojiSheet sheet;
  for (const auto& [key, r] : j["sprites"].items()) {
    const bool counts = r.is_array() && r.size() == 4 && std::all_of(r.begin(), r.end(), IsCount);
    // One bad rectangle rejects the whole sheet. Zero sizes pass IsCount, so they are refused
    // separately.
    if (!counts || r[2] == 0 || r[3] == 0 || r[0].get<int>() + r[2].get<int>() > page.w ||
        r[1].get<int>() + r[3].get<int>() > page.h)
      return fail(std::string("the rectangle of \"")
                      .append(key)
                      .append("\" in ")
                      .append(jsonPath)
                      .append(" is not [x, y, w, h] inside the page"));
    Image img = Image::Make(r[2].get<int>(), r[3].get<int>());
    // A negative offset makes Blit crop: for [64, 0, 32, 32] it copies page columns 64 to 95 into
    // columns 0 to 31.
    img.Blit(page, -r[0].get<int>(), -r[1].get<int>());
    sheet.Put(key, std::move(img));
  }
  return sheet;
}

}  // namespace engine
