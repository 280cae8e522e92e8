#pragma once
// The look-trial offer before some matches: a prepared look for one match in exchange for a
// rewarded video. The looks come from the "SkinTryItems" table; each row waits its interval
// of matches after the one before, and the whole table repeats. Trying the look (after the
// video) or closing the dialog starts the match the player asked for; the trial look lasts
// that one match, across a revive, and the game-over dialog clears it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/CachedDialog.h"
#include "arena/ArenaTypes.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}
class SnakeSkin;

class SkinTryDlg : public CachedDialog<SkinTryDlg> {
 public:
  /// One row of the table.
  struct TrySkinItem {
    int id = 0;
    int interval = 0;         ///< matches between this offer and the one before
    std::vector<int> colors;  ///< colour table indexes
    int eye = 0, mouth = 0;
    int pattern = 0;  ///< the body marking (SnakeSkin::Pattern); plain when the table gives none
    int turn = 0;     ///< the match of the cycle it is offered before
  };

  /// The text asset of the trial looks.
  static constexpr const char* kAsset = "theme/SkinTryItems";
  /// Reported when the look is tried (before the video) and when the offer is closed.
  static constexpr const char* kEventTry = "ZHomeSkinTry";
  static constexpr const char* kEventClose = "ZHomeSkinTryClose";

  /// The trial looks, in file order, and the length of the offer cycle in matches.
  static inline std::vector<TrySkinItem> list;
  static inline int LoopMax = 0;
  /// The table has been read (an empty one too).
  static inline bool loaded = false;
  /// The look on trial for this match, or null.
  static inline std::shared_ptr<SnakeSkin> skin;

  /// The dialog was opened before a replay from the game over.
  bool isReplay = false;
  /// The mode of the match about to start.
  PlayMold mold = PlayMold::Timing;
  /// Holds the dialog's snake (an OverSnake), assigned by the layout.
  engine::Handle<engine::SceneObject> objSnake;

  /// Offers a look to try before a match in `mold` (`isReplay`: before a replay) when the
  /// coming match is due for one; true when the dialog opened, which then starts the match
  /// itself. False (and no look on trial) otherwise, or when anything fails on the way.
  static bool ShowDlg(PlayMold mold, bool isReplay);
  /// Reads the table from `text` into `list` and `LoopMax` (emptied first; `loaded` set): the header is
  /// skipped; columns id, interval, colours as 1-based numbers joined by "*", eye and mouth
  /// as 1-based numbers, and an optional marking ("plain", "stripes", "dots", "scales").
  /// A bad row stops the reading with an error naming the asset, line and field; the rows
  /// before it stay. False then.
  static bool ReadConfig(std::string_view asset, std::string_view text);
  /// The row offered before a match when `playNum` matches are finished, or null.
  static const TrySkinItem* Due(int playNum);

  /// The dialog's snake wears the look on offer.
  void OnShown() override;
  /// Does what the close button does.
  bool OnBackPressed() override;
  /// Try: after a watched video, the match starts with the look on trial. A video that
  /// fails leaves the dialog open.
  void OnBtnTry();
  /// Close: the match starts in the player's own look.
  void OnBtnClose();

 private:
  /// Reads the packaged table once a run.
  static void EnsureRead();
  /// The match asked for: a replay, or a start from the home screen.
  void StartMatch();
};
