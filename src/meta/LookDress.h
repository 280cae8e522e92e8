#pragma once
// Dressing a snake drawn with UI pictures (the home's idle snake, the theme screen's preview,
// the trial dialog's snake) in a look, as the arena draws it: the head's eye and mouth, the
// colours repeating from the head backwards (white without colours) and the body marking.

#include <vector>

namespace engine {
class UiImage;
}

namespace LookDress {
/// What a preview shows of a look.
struct Look {
  int eye = 0;
  int mouth = 0;
  const std::vector<int>* colors = nullptr;  ///< null: no colours
  int pattern = 0;
};

/// Dresses `bodies` (head first; null entries are skipped) and the head's `eye` and `mouth`
/// pictures (may be null); a mouth without a picture is hidden rather than drawn as a plain
/// square. Needs the arena resources; without them nothing changes.
void Apply(const std::vector<engine::UiImage*>& bodies, engine::UiImage* eye, engine::UiImage* mouth,
           const Look& look);
}  // namespace LookDress
