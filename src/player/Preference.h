#pragma once
// Typed access to the persistent key-value store (engine::Prefs): integers, floats, texts,
// booleans stored as 1/0 and 64-bit integers stored as their decimal text, plus the music
// and sound volumes. Every Put flushes at once, so the value survives an abrupt end; inside
// an engine::Transaction the scope's commit decides instead. Main thread only.

#include <cstdint>
#include <string>

class Preference {
 public:
  /// Key of the music volume (float, 0 to 1).
  static constexpr const char* kMusicVol = "MusicVol";
  /// Key of the sound-effect volume (float, 0 to 1).
  static constexpr const char* kSoundVol = "SoundVol";

  /// The stored integer, or def when the key is absent (or holds another type).
  static int GetInt(const std::string& key, int def = 0);
  /// Stores an integer and flushes.
  static void PutInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float def = 0);
  static void PutFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static void PutString(const std::string& key, const std::string& value);
  /// Absent: def. Present: true only when the stored integer is exactly 1.
  static bool GetBool(const std::string& key, bool def = false);
  /// Stores 1 or 0 and flushes.
  static void PutBool(const std::string& key, bool value);
  /// Absent: def. Present: the stored text read as a decimal integer; text that is not one
  /// (or does not fit) reads as 0.
  static int64_t GetLong(const std::string& key, int64_t def = 0);
  /// Stores the decimal text of value and flushes.
  static void PutLong(const std::string& key, int64_t value);

  /// The music volume in [0, 1]; def when absent. A stored value outside the range is
  /// pulled into it, one that is not a number reads as def.
  static float GetMusicVol(float def);
  static void SetMusicVol(float value);
  /// The sound-effect volume, read like the music volume.
  static float GetSoundVol(float def);
  static void SetSoundVol(float value);
  /// True when the music volume (default 1) is below 0.01.
  static bool GetMusicMute();
  /// Stores 0 when muting, otherwise openVol, as the music volume.
  static void SetMusicMute(bool mute, float openVol);
  /// True when the sound volume (default 1) is below 0.01.
  static bool GetSoundMute();
  /// Stores 0 when muting, otherwise 1, as the sound volume.
  static void SetSoundMute(bool mute);

  /// Key of the reduced-motion option (bool, default off).
  static constexpr const char* kReducedMotion = "OptReducedMotion";
  /// Key of the colour-blind-safe arena option (bool, default off).
  static constexpr const char* kColorSafe = "OptColorSafe";
  /// Key of the UI scale, in percent (int, default 100).
  static constexpr const char* kUiScale = "OptUiScale";
  /// The UI scale's range and steps, in percent.
  static constexpr int kUiScaleMin = 80;
  static constexpr int kUiScaleMax = 150;
  static constexpr int kUiScaleStep = 10;

  /// Whether the player asked for less motion: no screen shake, no turning light rays, no
  /// idle spins, shorter fades. Read it where the motion starts (or once a frame): it reads
  /// the store, so a change applies at once everywhere.
  static bool ReducedMotion();
  static void SetReducedMotion(bool on);
  /// Whether the arena tells its pieces apart by outline, shape and lightness as well as
  /// by colour.
  static bool ColorSafeArena();
  static void SetColorSafeArena(bool on);
  /// The UI scale in percent, kUiScaleMin to kUiScaleMax: a stored value outside the range
  /// is pulled into it.
  static int UiScalePercent();
  /// Stores `percent` pulled into the range.
  static void SetUiScalePercent(int percent);
  /// The UI scale as a factor (0.8 to 1.5).
  static float UiScale() { return float(UiScalePercent()) / 100.f; }

 protected:
  /// Adds delta to the integer under key (absent: 0) in one step of the store, so an
  /// addition made at the same time elsewhere is not lost: the stored value kept within
  /// [lo, hi], plus delta, kept within [lo, hi] (a huge stored value cannot wrap around).
  /// Flushes and returns the result.
  static int AddInt(const std::string& key, int delta, int lo = INT32_MIN, int hi = INT32_MAX);
};
