/*
 * Writes a WAV header and then the samples, splitting multi-byte numbers into bytes, lowest first,
 * so the file comes out little-endian on any host.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace engine {

namespace {
void Put32(std::ofstream& f, uint32_t v) {
  const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
  f.write(b, 4);
}
void Put16(std::ofstream& f, uint16_t v) {
  const char b[2] = {char(v & 0xFF), char(v >> 8)};
  f.write(b, 2);
}
}  // namespace

bool WavFile::Write(const std::string& path, const PcmBuffer& pcm) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  const uint16_t channels = uint16_t(pcm.channels);
  const uint32_t dataBytes = uint32_t(pcm.samples.size() * 2);
  f.write("RIFF", 4);
  // Counts what follows this field: 4 bytes of WAVE, 24 of format chunk, 8 of data header, then
  // the samples.
  Put32(f, 36 + dataBytes);
  f.write("WAVEfmt ", 8);
  Put32(f, 16);
  Put16(f, 1);  // integer PCM
  Put16(f, channels);
  Put32(f, uint32_t(kAudioRate));
  Put32(f, uint32_t(kAudioRate) * channels * 2);
  Put16(f, uint16_t(channels * 2));
  Put16(f, 16);
  f.write("data", 4);
  Put32(f, dataBytes);
  // Scaling by 32767 keeps both ends within int16_t: 1.0 gives 32767, -1.0 gives -32767.
  for (float s : pcm.samples) Put16(f, uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
  return bool(f);
}

}  // namespace engine
