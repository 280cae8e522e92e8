#pragma once
// The game's pictures: every sprite is drawn at start (or taken from the colour emoji font)
// and added to the atlas under the stable names below. The scene and the resource holder
// look sprites up only through these names.
//
// Orientation: a snake's heading 0 points to -y, which is the bottom edge of a picture, so
// heads, eyes and mouths face down in their pictures and the renderer's rotation turns them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Atlas;
class EmojiSource;
}  // namespace engine

/// Pixels per world unit of the snake pictures: a 128 px segment is 2 units wide, so a
/// segment drawn at scale s has the radius s that the collision rules use.
inline constexpr float kSegmentPpu = 64;
/// Pixels per world unit of ordinary food: 64 px is half a unit, a food radius of 0.25.
inline constexpr float kFoodPpu = 128;
/// Pixels per world unit of coins, bottles and their glass.
inline constexpr float kBottlePpu = 100;
/// Pixels per world unit of the arena floor tiles: a 256 px tile covers 5.12 units.
inline constexpr float kFloorPpu = 50;
/// Pixels per world unit of the walls: their 512 px length is the 5.12 units that the
/// arena frame scales to the arena's side.
inline constexpr float kWallPpu = 100;

/// The three food looks the settings offer; `ResSnake.FoodFace` picks one of the lists
/// food1 (face 0, the colour emoji), food3 (face 1, glowing candy orbs) and food2 (face 2,
/// flat drawings).
inline constexpr int kFoodFaceCount = 3;
/// Ordinary food kinds: FoodId values 0 to 14.
inline constexpr int kOrdinaryFoodCount = 15;
/// Snake eyes and mouths offered on the theme screen.
inline constexpr int kEyeCount = 13;
inline constexpr int kMouthCount = 7;
/// Arena floors offered in the settings (index = stored background option).
inline constexpr int kFloorCount = 4;

/// The food list (1, 2 or 3) that a food face shows: 0 -> 1, 1 -> 3, 2 -> 2; others -> 1.
int FoodListOfFace(int face);
/// Sprite of an ordinary food (FoodId value 0..14) in food list 1, 2 or 3: "food2/Cherry".
std::string FoodListSpriteName(int list, int foodId);
/// Sprite of any food as the arena shows it with this face: ordinary food from the face's
/// list, the coin and the bottles (FoodId 15..21) from FoodBotSpriteName.
std::string FoodSpriteName(int face, int foodId);
/// Sprite of the coin or a power-up bottle's icon (FoodId 15..21): "foodBot/BotRadar".
/// The icon is drawn on the glass kBottleGlass; on its own it is the power-up ring's icon.
std::string FoodBotSpriteName(int foodId);
/// The glass drawn behind a power-up bottle's icon.
inline constexpr const char* kBottleGlass = "bottleGlass";
/// A white hexagon frame round a bottle's glass (the colour-safe look), centred on the glass.
inline constexpr const char* kBottleFrame = "bottleFrame";

/// Segment sprite of a skin node ("Skin1" -> "skin/Skin1"); the head is node + "Head".
std::string SkinSpriteName(std::string_view node);
/// The player's body segment wearing marking 1..3 of a look (stripes, dots, scales), drawn
/// on the plain segment: "skin/MarkStripes". Marking 0 is the plain "skin/Skin1".
std::string MarkSpriteName(int pattern);
/// Markings a look can wear, plain included.
inline constexpr int kMarkCount = 4;
/// Eye picture 0..12 and mouth picture 0..6: "eye/3", "mouth/0". Both are placed on the
/// head picture's centre (their pivots are set for it) at the head's scale.
std::string EyeSpriteName(int index);
std::string MouthSpriteName(int index);
/// Arena floor tile 0..3 (hexagons, grid, dots, stone), tileable: "bg/1".
std::string FloorSpriteName(int index);

/// The snake skin node names the arena uses.
inline constexpr const char* kSkinNodes[] = {"Skin1", "Skin2", "Skin3", "Skin4"};

// Arena pieces.
inline constexpr const char* kShield = "shield";  ///< bubble around a shielded snake
inline constexpr const char* kGlow = "glow";      ///< white radial falloff, additive use
/// A plain white disc of a segment's size: the colour-safe rim round a snake.
inline constexpr const char* kSnakeRim = "snakeRim";
inline constexpr const char* kWallV = "wallV";  ///< left and right wall, 5.12 units long
inline constexpr const char* kWallH = "wallH";  ///< top and bottom wall, 5.12 units long

// HUD pieces.
inline constexpr const char* kMinPoint = "ui/minPoint";        ///< mini-map point (tinted)
inline constexpr const char* kMinArrow = "ui/minArrow";        ///< player's arrow, points down
inline constexpr const char* kRadarPoint = "ui/radarPoint";    ///< mini-map mark of remains
inline constexpr const char* kBotRing = "ui/botRing";          ///< ring filled radially
inline constexpr const char* kBotRingBack = "ui/botRingBack";  ///< dark disc under the ring
inline constexpr const char* kZoneRing = "ui/zoneRing";        ///< mini-map zone circle, edge to edge
inline constexpr const char* kHudCoin = "ui/coin";             ///< coin icon of labels
inline constexpr const char* kCoinBig = "ui/coinBig";          ///< the coin of a reward or a coin pack
inline constexpr const char* kTipKill = "ui/tipKill";          ///< toast: the player killed
inline constexpr const char* kTipTop = "ui/tipTop";            ///< toast: entered the top ten
inline constexpr const char* kTipCoin = "ui/tipCoin";          ///< toast: ate a coin
inline constexpr const char* kTipBeKill = "ui/tipBeKill";      ///< toast: the player was killed

// UI pieces (9-sliced where a border is named).
inline constexpr const char* kPanel = "ui/panel";                ///< dark dialog panel, sliced
inline constexpr const char* kPanelLight = "ui/panelLight";      ///< inner light panel, sliced
inline constexpr const char* kButton = "ui/button";              ///< green button, sliced
inline constexpr const char* kButtonBlue = "ui/buttonBlue";      ///< blue button, sliced
inline constexpr const char* kButtonOrange = "ui/buttonOrange";  ///< orange button, sliced
inline constexpr const char* kTabOn = "ui/tabOn";                ///< selected tab, sliced
inline constexpr const char* kTabOff = "ui/tabOff";              ///< unselected tab, sliced
inline constexpr const char* kRowBg = "ui/rowBg";                ///< leaderboard row, sliced
inline constexpr const char* kRowSelf = "ui/rowSelf";            ///< the player's row, sliced
inline constexpr const char* kBar = "ui/bar";                    ///< progress bar fill, sliced
inline constexpr const char* kJoyBase = "ui/joyBase";            ///< joystick base
inline constexpr const char* kJoyKnob = "ui/joyKnob";            ///< joystick knob
inline constexpr const char* kCheck = "ui/check";                ///< check mark of toggles
inline constexpr const char* kRays = "ui/rays";                  ///< light turning behind a reward
inline constexpr const char* kPropShield = "ui/propShield";      ///< pre-match shield prop
inline constexpr const char* kPropScore = "ui/propScore";        ///< pre-match score bonus prop
inline constexpr const char* kLock = "ui/lock";                  ///< a prop not unlocked yet
inline constexpr const char* kCoinShort = "ui/coinShort";        ///< a price the player cannot pay

/// Adds every picture of the game to `atlas` (does not build it). Emoji foods come from the
/// colour emoji font at `emojiFont` (empty: the system's; in the browser build, from the
/// painted sheet) and fall back to the flat drawings when the font or a glyph is missing.
void AddGameArt(engine::Atlas& atlas, const std::string& emojiFont = "");
/// Opens the emoji source of one group of pictures; groups may paint on threads of their own.
using EmojiOpener = std::function<std::unique_ptr<engine::EmojiSource>()>;
/// AddGameArt with the emoji from where `openEmoji` says.
void AddGameArt(engine::Atlas& atlas, const EmojiOpener& openEmoji);
/// Paints every emoji the art asks for from the colour emoji font at `emojiFont` (empty: the
/// system's) and writes them as the sheet the browser build serves them from (the files
/// EmojiSheet names, in `dir`); false when the font gave none or a file cannot be written.
bool WriteEmojiSheet(const std::string& dir, const std::string& emojiFont = "");
/// Makes the whole atlas headless and writes its page as a PNG; false when packing or
/// writing fails. Used by the program's --dump-atlas option to look at the art.
bool DumpAtlas(const std::string& path);
