// Build-time tool: paints the game's icon at the sizes given and writes them as PNGs, which
// the installation lays into the desktop's icon theme.
//   glowcoil-icons OUT_DIR SIZE...   writes OUT_DIR/glowcoil-SIZE.png for each SIZE

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/assets/Image.h"
#include "scene/art/AppIcon.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: glowcoil-icons OUT_DIR SIZE...\n");
    return 2;
  }
  const std::string dir = argv[1];
  for (int i = 2; i < argc; ++i) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    if (*end || size < 16 || size > 1024) {
      std::fprintf(stderr, "glowcoil-icons: %s is not a size from 16 to 1024\n", argv[i]);
      return 2;
    }
    const std::string path = dir + "/glowcoil-" + argv[i] + ".png";
    if (!engine::SavePng(art::AppIcon(int(size)), path)) return 1;
  }
  return 0;
}
