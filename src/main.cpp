// The glowcoil program: reads the command line, picks the backend and runs the loop.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

int main(int argc, char** argv) {
  int frames = 600;
  unsigned long long seed = 1;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
    else if (a == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
  }
  engine::Random::InitState(seed);
  engine::Scene scene;
  for (int f = 0; f < frames; ++f) scene.Frame(1.0f / 60);
  return 0;
}
