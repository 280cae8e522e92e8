/*
 * Wraps the key-value store so that each write is followed by a save and doubtful stored values
 * are made usable on reading. Types the wrapper adds are built on the store's own: booleans on
 * integers, 64-bit integers on text. The volume and option accessors go through these same calls
 * and cache nothing, so a read follows the latest write.
 */
#include "player/Preference.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/store/KeyValueStore.h"

using engine::Prefs;

int Preference::GetInt(const std::string& key, int def) { return Prefs::GetInt(key, def); }

void Preference::PutInt(const std::string& key, int value) {
  Prefs::SetInt(key, value);
  Prefs::Save();
}

float Preference::GetFloat(const std::string& key, float def) { return Prefs::GetFloat(key, def); }

void Preference::PutFloat(const std::string& key, float value) {
  Prefs::SetFloat(key, value);
  Prefs::Save();
}

std::string Preference::GetString(const std::string& key, const std::string& def) {
  return Prefs::GetString(key, def);
}

void Preference::PutString(const std::string& key, const std::string& value) {
  Prefs::SetString(key, value);
  Prefs::Save();
}

bool Preference::GetBool(const std::string& key, bool def) {
  // def covers only a missing key; a stored 2 reads as false even when def is true.
  if (!Prefs::HasKey(key)) return def;
  return Prefs::GetInt(key, 0) == 1;
}

void Preference::PutBool(const std::string& key, bool value) { PutInt(key, value ? 1 : 0); }

int64_t Preference::GetLong(const std::string& key, int64_t def) {
  if (!Prefs::HasKey(key)) return def;
  const std::string text = Prefs::GetString(key, "");
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12x" parses as 12 but stops early and gives 0, as do an
  // empty text and a leading blank or plus sign.
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

void Preference::PutLong(const std::string& key, int64_t value) { PutString(key, std::to_string(value)); }

namespace {
float Volume(const char* key, float def) {
  float v = Prefs::GetFloat(key, def);
  // NaN is tested first because clamp would let it through, every comparison with it being false.
  return std::isnan(v) ? def : std::clamp(v, 0.f, 1.f);
}
}  // namespace

float Preference::GetMusicVol(float def) { return Volume(kMusicVol, def); }
// Stored as given; the range is applied on reading, so 1.5 stays in the store and reads as 1.
void Preference::SetMusicVol(float value) { PutFloat(kMusicVol, value); }
float Preference::GetSoundVol(float def) { return Volume(kSoundVol, def); }
void Preference::SetSoundVol(float value) { PutFloat(kSoundVol, value); }
bool Preference::GetMusicMute() { return GetMusicVol(1) < 0.01f; }
// There is no separate mute flag: muting overwrites the volume with 0, so the caller has to supply
// the level to return to.
void Preference::SetMusicMute(bool mute, float openVol) { SetMusicVol(mute ? 0 : openVol); }
bool Preference::GetSoundMute() { return GetSoundVol(1) < 0.01f; }
void Preference::SetSoundMute(bool mute) { SetSoundVol(mute ? 0 : 1); }

bool Preference::ReducedMotion() { return GetBool(kReducedMotion, false); }
void Preference::SetReducedMotion(bool on) { PutBool(kReducedMotion, on); }
bool Preference::ColorSafeArena() { return GetBool(kColorSafe, false); }
void Preference::SetColorSafeArena(bool on) { PutBool(kColorSafe, on); }
// Clamped on reading as well as on writing, since the key can also be written through PutInt.
int Preference::UiScalePercent() { return std::clamp(GetInt(kUiScale, 100), kUiScaleMin, kUiScaleMax); }
void Preference::SetUiScalePercent(int percent) {
  PutInt(kUiScale, std::clamp(percent, kUiScaleMin, kUiScaleMax));
}

// The stored value is limited before the addition: with a range of 0 to 100, a stored 500 and a
// delta of -30 give 70, not 100.
int Preference::AddInt(const std::string& key, int delta, int lo, int hi) {
  int value = Prefs::AddInt(key, delta, lo, hi);
  Prefs::Save();
  return value;
}
