#pragma once
// The game's shared arena resources: dialog templates, sprites, sounds, colours, materials
// and the nickname text. The scene fills every field when it builds the resource object;
// the views and the HUD read them through the class-wide Ins.

#include <array>
#include <string>
#include <vector>

#include "arena/ArenaTypes.h"
#include "arena/SnakeItems.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/render/Renderer.h"

namespace engine {
struct Sprite;
class AudioClip;
}  // namespace engine

class ResSnake : public engine::Component {
 public:
  /// The resource object, set when it is created; null before.
  static ResSnake* Ins() { return ins_; }

  // ---- dialog templates (instantiated by the dialogs' ShowDlg) --------------------------
  engine::Template laySkinTry, layRevive, laySetting, layGameOver, layGameExit, layVideoCoin, layOwnInfo,
      layMarket, layChest, layTask, layLvlUp, laySignIn, layRateUs, layLang, layVictory, layWheel, layGift,
      layGPkg, layCollect, layReady;

  // ---- sprites (owned by the atlas) -----------------------------------------------------
  const engine::Sprite* spMinMapPoint = nullptr;  ///< mini-map point
  const engine::Sprite* spMinMapTran = nullptr;   ///< the player's arrow in a battle
  std::vector<const engine::Sprite*> eyes, mouths, bgs;
  /// The player's body segment by marking (SnakeSkin::Pattern; entry 0 the plain segment).
  std::vector<const engine::Sprite*> marks;
  std::vector<const engine::Sprite*> food1, food2, food3;  ///< ordinary food by FoodId 0..14
  std::vector<const engine::Sprite*> foodBots;             ///< coin and bottles, FoodId - 15
  const engine::Sprite* bottleGlass = nullptr;             ///< drawn behind a bottle's icon
  const engine::Sprite* glow = nullptr;                    ///< soft white falloff, additive
  const engine::Sprite *icoTipKill = nullptr, *icoTipTop = nullptr, *icoTipCoin = nullptr,
                       *icoTipBeKill = nullptr;

  // ---- sounds (owned by the sound manager) ----------------------------------------------
  const engine::AudioClip *sShake = nullptr, *sKeyAdd = nullptr, *sMusicHall = nullptr, *sMusicRoom = nullptr,
                          *sFoodCandy = nullptr, *sFoodBottle = nullptr, *sTransition = nullptr,
                          *sGameOver = nullptr, *sCoins = nullptr, *sCoinDui = nullptr, *sShrinkTip = nullptr,
                          *sShrinkVictory = nullptr;
  std::array<const engine::AudioClip*, 5> sKill1to5{};

  // ---- colours and materials ------------------------------------------------------------
  std::vector<engine::Color> colors;  ///< snake segment colours by index
  engine::Material mAdditive = engine::Material::Additive;
  engine::Material mSpDefault = engine::Material::Default;
  engine::Material mSpGray = engine::Material::Grey;

  /// Food sprite set in use: 0 -> food1, 1 -> food3, 2 -> food2 (read when created).
  int FoodFace = 0;
  /// Name of the text asset holding the nicknames, separated by commas.
  std::string nickAsset = "match/nicknames";
  /// The nicknames: `nickAsset` split at every comma (MatchContent::ReadNicks).
  const std::vector<std::string>& nicks() const { return nicks_; }
  /// Name of the AI adjustment records' configuration asset.
  std::string bodyConfigAsset = "arena/BodyConfig";
  /// The AI adjustment records, which the match driver references (SnakeGame::BodyConfigAsset).
  BodyConfig bodyConfig;

  /// Sets Ins, reads the food face option, the nicknames and the AI adjustment records.
  void Awake() override;
  void OnDestroy() override;

  /// eyes[index]; an index outside the list is an error (logged, the first eye shown).
  const engine::Sprite* GetSnakeEye(int index) const;
  /// Null (no mouth) for a negative index, else mouths[index].
  const engine::Sprite* GetSnakeMouth(int index) const;
  /// marks[pattern]; outside the list an error (logged, the plain segment).
  const engine::Sprite* GetSnakeMark(int pattern) const;
  /// colors[index]; outside the list an error (logged, white).
  engine::Color GetSnakeColor(int index) const;
  /// bgs[index]; outside the list an error (logged, the first floor).
  const engine::Sprite* GetMapBG(int index) const;
  /// foodBots[fid - 15] for the coin and bottles, else the FoodFace set at fid.
  const engine::Sprite* GetFoodSp(FoodId fid) const;

 private:
  static inline ResSnake* ins_ = nullptr;
  std::vector<std::string> nicks_;
};
