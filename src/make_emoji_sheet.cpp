// Build-time tool: paints every emoji the game's art asks for from the colour emoji font and
// writes them as the sheet the browser build serves them from (it has no FreeType).
//   glowcoil-emoji-sheet OUT_DIR [FONT]   writes OUT_DIR/emoji-sheet.png and .json

#include <cstdio>
#include <string>

#include "scene/art/GameArt.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: glowcoil-emoji-sheet OUT_DIR [FONT]\n");
    return 2;
  }
  return WriteEmojiSheet(argv[1], argc > 2 ? argv[2] : "") ? 0 : 1;
}
