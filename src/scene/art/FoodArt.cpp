// Food pictures: the three looks of ordinary food, the coin, the bottle glass and the six
// power-up icons. Foods are drawn in a 128-unit design square and shrunk to 64 px.

#include <cmath>

#include "engine/assets/EmojiSource.h"
#include "scene/art/ArtKit.h"
#include "scene/art/GameArt.h"

namespace art {

namespace {

// Drawn 128 units across with factor 2, the canvas is 128 px too: one design unit is one canvas
// pixel and half a final pixel.
constexpr int kFoodPx = 64;
// The flask's round body is 72 px across at the same pixels per unit, so a 64 px icon leaves about
// 4 px of glass on each side.
constexpr int kIconPx = 64;

/// The emoji of each ordinary food and how much of the square it fills (the tiny mushroom
/// is the big one drawn smaller).
struct EmojiFood {
  const char* utf8;
  // Handed to the emoji renderer together with the target size; it is the one thing that tells
  // entries 5 and 6 apart, as they share a character.
  float fill;
};
// The index is the food id, so the order must match kCandy and the cases of DrawFlat. If the count
// grows without a new row here, the code still compiles, but the extra entry has a null utf8 and a
// fill of 0.
constexpr EmojiFood kEmoji[kOrdinaryFoodCount] = {
    {"\U0001F383", 0.92f}, {"\U0001F370", 0.92f}, {"\U0001F9C0", 0.92f}, {"\U0001F345", 0.92f},
    {"\U0001F35E", 0.92f}, {"\U0001F344", 0.94f}, {"\U0001F344", 0.64f}, {"\U0001F955", 0.92f},
    {"\U0001F36E", 0.92f}, {"\U0001F966", 0.92f}, {"\U0001F95D", 0.92f}, {"\U0001F96A", 0.92f},
    {"\U0001F352", 0.92f}, {"\U0001F33D", 0.92f}, {"\U0001F34E", 0.92f}};

/// The candy orb colour of each ordinary food, after the food it stands for.
constexpr uint32_t kCandy[kOrdinaryFoodCount] = {0xFF8C1A, 0xFF66C4, 0xFFC928, 0xFF3D3D, 0xF0B060,
                                                 0xE8368F, 0xB46CFF, 0xFFB020, 0xC48A5A, 0xE0FFF4,
                                                 0xB8F03C, 0x38E0C8, 0xFF2E6E, 0xFFF06A, 0x7CFF6B};

// Scales the colour channels and leaves alpha alone; nothing clamps the result, so a k above 1 can
// push a channel past 1.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// The white takes over c's alpha first, so the blend changes the colour but not the opacity.
Color Tint(Color c, float k) { return Color::Lerp(c, Color::White().WithAlpha(c.a), k); }

Image CandyOrb(uint32_t rgb) {
  Sketch s(kFoodPx, 128, 2);
  Color c = Hex(rgb);
  Vec2 o{64, 64};
  // A wide faint halo and a tighter bright one read as light around the sweet.
  s.Glow(o, 64, c);
  s.Glow(o, 46, Tint(c, 0.3f).WithAlpha(0.8f));
  // The light sits up and to the left of the orb's centre. The far edge is about 47.6 units from
  // it, beyond the gradient's 42, so the lower right reaches the full dark shade.
  s.Circle(o, 32, Paint::Radial({54, 52}, 42, Tint(c, 0.6f), Shade(c, 0.78f)));
  s.Ring(o, 30.5f, 3, Paint::Solid(Tint(c, 0.4f).WithAlpha(0.6f)));
  s.Ellipse({53, 49}, {11, 6.5f}, -35, Solid(0xFFFFFF, 0.85f));
  s.Circle({78, 78}, 3.5f, Solid(0xFFFFFF, 0.5f));
  return s.Done();
}

// Draws one mushroom at scale k around `base`, with negative y going up. The base is not the
// lowest point: the stem reaches 10 * k below it. Later parts cover earlier ones, so the order of
// the calls makes the shape.
void Mushroom(Sketch& s, Vec2 base, float k, uint32_t cap, uint32_t capDark, bool dots) {
  auto P = [&](float x, float y) { return base + Vec2(x, y) * k; };
  // The outer stem goes behind the cap, which hides it except for the foot.
  s.RoundRect({P(-14, -30).x, P(-14, -30).y, 28 * k, 40 * k}, 12 * k,
              Paint::Linear(P(-14, 0), P(14, 0), Hex(0xFFF6E0), Hex(0xD9C7A0)));
  s.Ellipse(P(0, -38), Vec2(48, 36) * k, 0, Paint::Radial(P(-14, -54), 60 * k, Hex(cap), Hex(capDark)));
  s.Ellipse(P(0, -28), Vec2(40, 9) * k, 0, Solid(0xF2E2C0));
  // A second, narrower stem goes over the cap's underside, so the stem seems to grow out of it; at
  // the foot the outer stem still shows 2 * k on each side as an edge.
  s.RoundRect({P(-12, -28).x, P(-12, -28).y, 24 * k, 36 * k}, 11 * k,
              Paint::Linear(P(-12, 0), P(12, 0), Hex(0xFFF8E8), Hex(0xDCCBA4)));
  if (dots) {
    s.Circle(P(-20, -50), 7 * k, Solid(0xFFFFFF, 0.95f));
    s.Circle(P(6, -62), 6 * k, Solid(0xFFFFFF, 0.95f));
    s.Circle(P(26, -44), 6 * k, Solid(0xFFFFFF, 0.95f));
    s.Circle(P(-2, -40), 4.5f * k, Solid(0xFFFFFF, 0.95f));
  }
}

/// The flat drawings, one per ordinary food, in a 128-unit square facing the viewer.
void DrawFlat(Sketch& s, int id) {
  // Each case paints from back to front, so moving a call changes what covers what. Ids without a
  // case of their own fall to the apple, which is how id 14 gets its picture.
  switch (id) {
    case 0: {  // pumpkin
      s.Ellipse({42, 72}, {26, 32}, 0, Solid(0xD9661A));
      s.Ellipse({86, 72}, {26, 32}, 0, Solid(0xD9661A));
      // The middle lobe comes after the two side lobes and overlaps both, which gives the ribs.
      s.Ellipse({64, 72}, {26, 36}, 0, Paint::Radial({56, 60}, 40, Hex(0xFFA54A), Hex(0xE8771E)));
      s.Ellipse({58, 64}, {6, 16}, 0, Solid(0xFFC27A, 0.6f));
      s.Line({64, 42}, {70, 24}, 9, Solid(0x5E8C31));
      s.Ellipse({82, 32}, {12, 6}, -20, Solid(0x7DBA3C));
      break;
    }
    case 1: {  // cake slice with a strawberry
      // Front, side and top are separate faces that share corner points, such as {36, 74}. The
      // filling's two stripes also meet on that edge, both from y 86 to 93, so a moved corner has
      // to move in every face that uses it.
      s.Polygon({{36, 74}, {108, 56}, {108, 90}, {36, 108}}, Solid(0xF7D9A8));
      s.Polygon({{20, 58}, {36, 74}, {36, 108}, {20, 92}}, Solid(0xE2B780));
      s.Polygon({{36, 86}, {108, 70}, {108, 77}, {36, 93}}, Solid(0xFF7FA8));
      s.Polygon({{20, 74}, {36, 86}, {36, 93}, {20, 81}}, Solid(0xE86A92));
      s.Polygon({{20, 58}, {90, 40}, {108, 56}, {36, 74}}, Solid(0xFFF4E4));
      s.Circle({66, 50}, 12, Paint::Radial({62, 45}, 14, Hex(0xFF6B7A), Hex(0xD61F3A)));
      s.Ellipse({66, 38}, {8, 4}, 0, Solid(0x5DAA3A));
      s.Circle({62, 46}, 3, Solid(0xFFFFFF, 0.7f));
      break;
    }
    case 2: {  // cheese wedge with holes
      s.Polygon({{36, 88}, {112, 62}, {112, 94}, {36, 112}}, Solid(0xFFC83D));
      s.Polygon({{16, 72}, {36, 88}, {36, 112}, {16, 96}}, Solid(0xECA626));
      s.Polygon({{16, 72}, {94, 40}, {112, 62}, {36, 88}}, Solid(0xFFE27A));
      s.Ellipse({60, 96}, {6, 5}, 0, Solid(0xD99A1E));
      s.Ellipse({88, 86}, {5, 4}, 0, Solid(0xD99A1E));
      s.Ellipse({100, 98}, {4, 3}, 0, Solid(0xD99A1E));
      s.Ellipse({56, 66}, {8, 4}, -20, Solid(0xEBB43A));
      s.Ellipse({82, 56}, {5, 2.5f}, -20, Solid(0xEBB43A));
      break;
    }
    case 3: {  // tomato
      s.Ellipse({64, 72}, {42, 38}, 0, Paint::Radial({48, 56}, 56, Hex(0xFF7A66), Hex(0xCC2424)));
      s.Polygon(StarPoints({64, 40}, 20, 7, 5), Solid(0x43A047));
      s.Line({64, 38}, {67, 24}, 5, Solid(0x2E7D32));
      s.Ellipse({44, 62}, {7, 12}, 30, Solid(0xFFFFFF, 0.5f));
      break;
    }
    case 4: {  // bread loaf
      // One gradient in picture coordinates serves the loaf and its three bumps, so the shading
      // runs through them without seams.
      Paint crust = Paint::Linear({64, 30}, {64, 108}, Hex(0xEDB060), Hex(0xB06A28));
      s.RoundRect({16, 56, 96, 50}, 16, crust);
      s.Circle({38, 60}, 22, crust);
      s.Circle({64, 52}, 26, crust);
      s.Circle({90, 60}, 22, crust);
      s.Line({40, 46}, {50, 62}, 5, Solid(0xFBD9A0));
      s.Line({60, 38}, {70, 58}, 5, Solid(0xFBD9A0));
      s.Line({84, 46}, {92, 60}, 5, Solid(0xFBD9A0));
      s.RoundRect({20, 92, 88, 10}, 5, Solid(0x8E5220, 0.45f));
      break;
    }
    case 5:  // big mushroom with white dots
      Mushroom(s, {64, 100}, 1.0f, 0xFF5A4E, 0xB71C1C, true);
      break;
    case 6:  // two tiny brown mushrooms
      Mushroom(s, {50, 104}, 0.62f, 0xC98A52, 0x7A4A24, false);
      Mushroom(s, {88, 108}, 0.46f, 0xD89A62, 0x80502A, false);
      break;
    case 7: {  // carrot
      s.Ellipse({54, 28}, {6, 17}, -25, Solid(0x4CAF50));
      s.Ellipse({64, 24}, {6, 19}, 0, Solid(0x66BB6A));
      s.Ellipse({74, 28}, {6, 17}, 25, Solid(0x43A047));
      s.Polygon({{42, 42}, {86, 42}, {66, 116}, {62, 116}},
                Paint::Linear({42, 0}, {86, 0}, Hex(0xFFA040), Hex(0xE86A00)));
      s.Line({50, 58}, {60, 58}, 3, Solid(0xC85A00));
      s.Line({68, 72}, {76, 72}, 3, Solid(0xC85A00));
      s.Line({56, 88}, {63, 88}, 3, Solid(0xC85A00));
      break;
    }
    case 8: {  // tiramisu: layers under cocoa
      s.RoundRect({22, 44, 84, 66}, 10, Solid(0xF7ECD8));
      s.RoundRect({22, 88, 84, 22}, 10, Solid(0xC08A58));
      // Squares off the upper corners of the rounded layer above, leaving it round at the bottom
      // only.
      s.RoundRect({22, 88, 84, 8}, 0, Solid(0xC08A58));
      s.RoundRect({22, 66, 84, 12}, 0, Solid(0xB57E4E));
      s.RoundRect({22, 44, 84, 14}, 10, Solid(0x6B3E23));
      // Does the same for the cocoa's lower corners, so that it meets the cream in a straight
      // line.
      s.RoundRect({22, 50, 84, 8}, 0, Solid(0x6B3E23));
      for (int i = 0; i < 9; ++i)
        s.Circle({30 + float(i) * 8.5f, 48 + float(i % 3) * 2.5f}, 1.6f, Solid(0x3E2212));
      s.Ellipse({76, 40}, {9, 4}, -20, Solid(0x5DAA3A));
      break;
    }
    case 9: {  // cauliflower: cream florets in green leaves
      s.Ellipse({36, 86}, {20, 12}, 35, Solid(0x4E9A3E));
      s.Ellipse({92, 86}, {20, 12}, -35, Solid(0x4E9A3E));
      s.RoundRect({54, 80, 20, 34}, 8, Solid(0x8BC34A));
      const Vec2 florets[] = {{44, 64}, {64, 54}, {84, 64}, {52, 82}, {76, 82},
                              {64, 70}, {40, 48}, {88, 48}, {64, 36}};
      // The lit disc is smaller and shifted up and left, which leaves a darker rim at the lower
      // right of each floret. Later florets overlap earlier ones, so the top one at {64, 36} lies
      // over its neighbours.
      for (Vec2 f : florets) {
        s.Circle(f, 16, Solid(0xD8CDA6));
        s.Circle(f - Vec2(2, 2), 13, Paint::Radial(f - Vec2(6, 6), 18, Hex(0xFFFDF0), Hex(0xEDE3C0)));
      }
      break;
    }
    case 10: {  // kiwi slice
      s.Circle({64, 64}, 46, Solid(0x8D6E3F));
      s.Circle({64, 64}, 41, Paint::Radial({64, 64}, 41, Hex(0xB6E35A), Hex(0x6FAE32)));
      s.Circle({64, 64}, 13, Solid(0xF3F7C8));
      for (int i = 0; i < 14; ++i) {
        float a = float(i) * 360.f / 14;
        Vec2 d{std::cos(a * engine::kDeg2Rad), std::sin(a * engine::kDeg2Rad)};
        // The seed is turned by the same angle it is placed at, so its long side points away from
        // the centre.
        s.Ellipse(Vec2(64, 64) + d * 21, {3.5f, 1.8f}, a, Solid(0x1E1A12));
      }
      break;
    }
    case 11: {  // sandwich
      s.RoundRect({16, 82, 96, 20}, 8, Paint::Linear({0, 82}, {0, 102}, Hex(0xF6D49A), Hex(0xC98E48)));
      s.RoundRect({20, 74, 88, 11}, 5, Solid(0xE53935));
      std::vector<Vec2> lettuce;
      // Thirteen points zigzag between y 68 and 76, running from x 14 to about 113.6 to form the
      // leaf's wavy edge.
      for (int i = 0; i <= 12; ++i) lettuce.push_back({14 + float(i) * 8.3f, i % 2 ? 76.f : 68.f});
      s.Polyline(lettuce, 8, Solid(0x7CC242));
      s.Polygon({{22, 62}, {106, 62}, {96, 76}, {84, 68}, {70, 80}, {58, 68}, {40, 78}}, Solid(0xFFD54F));
      // Comes after the cheese, whose straight upper edge at y 62 disappears under the bun's
      // bottom at 66.
      s.RoundRect({14, 30, 100, 36}, 18, Paint::Linear({0, 30}, {0, 66}, Hex(0xF8DBA6), Hex(0xD9A05A)));
      for (int i = 0; i < 5; ++i)
        s.Ellipse({34 + float(i) * 15, 42 + float(i % 2) * 6}, {2.5f, 1.5f}, 20, Solid(0xFFF6E0));
      break;
    }
    case 12: {  // cherries
      // Both stalks end at {68, 26} so that they join; their lower ends lie inside the fruits,
      // which are painted later and cover them.
      s.Polyline({{44, 84}, {52, 52}, {68, 26}}, 4, Solid(0x6D4C2E));
      s.Polyline({{86, 86}, {80, 52}, {68, 26}}, 4, Solid(0x6D4C2E));
      s.Ellipse({82, 28}, {14, 7}, -25, Solid(0x5DAA3A));
      for (Vec2 c : {Vec2{42, 86}, Vec2{86, 88}}) {
        s.Circle(c, 21, Paint::Radial(c - Vec2(7, 8), 28, Hex(0xFF5A6E), Hex(0xA3102A)));
        s.Ellipse(c - Vec2(8, 8), {4, 6}, 30, Solid(0xFFFFFF, 0.6f));
      }
      break;
    }
    case 13: {  // corn cob in its husk
      s.Ellipse({64, 60}, {24, 46}, 0, Solid(0xE8B020));
      for (int row = 0; row < 10; ++row) {
        float y = 22 + float(row) * 8.5f;
        // Half the cob's width at this height, from the ellipse's equation, less 5 units to keep
        // the kernels off the edge. Row 0 at y 22 gives about 8.5, room for two kernels; row 4 at
        // y 56 gives about 18.9, room for five. The max keeps the root valid should a row be
        // placed beyond the cob's ends.
        float half = 24 * std::sqrt(std::max(0.f, 1 - std::pow((y - 60) / 46, 2.f))) - 5;
        for (float x = 64 - half; x <= 64 + half + 0.1f; x += 9.f)
          s.Ellipse({x, y}, {3.8f, 3.4f}, 0, Solid(0xFFE680));
      }
      s.Polygon({{36, 118}, {24, 64}, {48, 80}, {64, 116}}, Solid(0x7CB342));
      s.Polygon({{92, 118}, {104, 60}, {80, 80}, {64, 116}}, Solid(0x689F38));
      break;
    }
    default: {  // apple
      Paint red = Paint::Radial({48, 54}, 56, Hex(0xFF6F60), Hex(0xC62828));
      // The two circles and the ellipse share one paint, so they merge into a single body.
      s.Circle({50, 72}, 32, red);
      s.Circle({78, 72}, 32, red);
      s.Ellipse({64, 88}, {30, 24}, 0, red);
      s.Ellipse({64, 44}, {9, 4}, 0, Solid(0x8E1B1B, 0.5f));
      s.Line({64, 46}, {68, 24}, 5, Solid(0x6D4C2E));
      s.Ellipse({82, 30}, {14, 7}, -30, Solid(0x5DAA3A));
      s.Ellipse({42, 60}, {6, 12}, 20, Solid(0xFFFFFF, 0.5f));
      break;
    }
  }
}

Image FlatFood(int id) {
  Sketch s(kFoodPx, 128, 2);
  DrawFlat(s, id);
  // A light halo separates the drawing from the dark arena floors.
  s.Shadow({0, 0}, 10, Hex(0xFFFFFF, 0.55f));
  return s.Done();
}

/// The glass flask: its round body's centre is the sprite's origin, so the icon drawn at
/// the same place sits inside it.
void AddBottleGlass(engine::Atlas& atlas) {
  // Design units equal final pixels here. The body's glow would span x -6 to 86, so the picture's
  // 80 px width trims 6 on each side and the flask stays symmetric.
  constexpr int kW = 80, kH = 104;
  Sketch s(kH, 104, 2);  // square canvas, cropped to the flask below
  Vec2 body{40, 62};
  s.Glow(body, 46, Hex(0x9FE8FF, 0.35f));
  s.RoundRect({28, 10, 24, 26}, 6, Solid(0xDDF6FF, 0.35f));
  s.RoundRect({26, 2, 28, 12}, 4, Paint::Linear({26, 0}, {54, 0}, Hex(0xC08850), Hex(0x7A4E28)));
  s.Circle(body, 36, Paint::Radial(body, 36, Hex(0xFFFFFF, 0.10f), Hex(0xBFF0FF, 0.38f)));
  s.Ring(body, 35, 3, Solid(0xE8FAFF, 0.8f));
  s.Line({30, 14}, {30, 30}, 3, Solid(0xE8FAFF, 0.8f));
  s.Line({50, 14}, {50, 30}, 3, Solid(0xE8FAFF, 0.8f));
  s.Arc(body, 28, 5, 200, 250, Solid(0xFFFFFF, 0.85f));
  Image full = s.Done();
  Image glass = Image::Make(kW, kH);
  glass.Blit(full, 0, 0);
  // The pivot counts up from the bottom while the drawing counts down from the top, hence (104 -
  // 62) / 104, about 0.40. The 62 repeats body.y, and 0.5 is body.x over kW; if the body moves,
  // the pivot must follow or the icon will sit off centre in the glass.
  atlas.Add(kBottleGlass, std::move(glass), kBottlePpu, {0.5f, float(kH - 62) / float(kH)});
}

/// The colour-safe frame of a bottle: a white hexagon, with a dark edge so it reads on bright
/// food too, centred like the glass on the flask's body, round its neck and body.
void AddBottleFrame(engine::Atlas& atlas) {
  Sketch s(128, 128, 2);
  std::vector<Vec2> corners;
  // Seven points for six corners: the last repeats the first to close the line. The -90 puts the
  // first corner straight up, at {64, 6}.
  for (int i = 0; i <= 6; ++i) {
    const float a = float(60 * i - 90) * 3.14159265f / 180;
    corners.push_back({64 + 58 * std::cos(a), 64 + 58 * std::sin(a)});
  }
  // Twice as wide as the white line over it, so 3 units of dark show on either side. Its outer
  // edge is 58 + 6 = 64 units from the centre, the full half of the canvas, so a wider line or
  // larger radius would be cut off.
  s.Polyline(corners, 12, Solid(0x10101C, 0.8f));
  s.Polyline(corners, 6, Solid(0xFFFFFF));
  atlas.Add(kBottleFrame, s.Done(), kBottlePpu);
}

/// An icon stroke with a dark outline so it reads on glass and on the HUD.
void Outlined(Sketch& s, const std::vector<Vec2>& pts, float w, uint32_t rgb) {
  // The extra 7 units leave 3.5 of outline on each side. Each call lays its own outline, so where
  // two strokes cross, the later one cuts a dark gap through the earlier.
  s.Polyline(pts, w + 7, Solid(0x1A1030, 0.85f));
  s.Polyline(pts, w, Solid(rgb));
}

// `bot` is the icon's index from 0, not the number in its sprite name, which is 16 higher. Index 5
// has no case and is drawn by the default.
Image BotIcon(int bot) {
  Sketch s(kIconPx, 128, 2);
  switch (bot) {
    case 0: {  // magnet
      std::vector<Vec2> u;
      // With y growing down, angles from 0 to 180 run from the right side through the bottom to
      // the left, so the U opens upward.
      for (int i = 0; i <= 18; ++i) {
        float a = float(i) * 10.f * engine::kDeg2Rad;
        u.push_back(Vec2(64, 60) + Vec2(std::cos(a), std::sin(a)) * 28);
      }
      // The right leg goes in front of the arc's first point and the left leg after its last,
      // giving one unbroken line. Two separate legs would show joints in the translucent outline.
      u.insert(u.begin(), Vec2(92, 34));
      u.push_back({36, 34});
      s.Polyline(u, 30, Solid(0x1A1030, 0.85f));
      s.Polyline(u, 22, Paint::Linear({36, 0}, {92, 0}, Hex(0xFF5252), Hex(0xC62828)));
      s.Line({36, 34}, {36, 20}, 22, Solid(0xECEFF1));
      s.Line({92, 34}, {92, 20}, 22, Solid(0xECEFF1));
      s.Arc({64, 60}, 28, 5, 120, 160, Solid(0xFFFFFF, 0.6f));
      break;
    }
    case 1: {  // score x5
      Outlined(s, {{24, 56}, {48, 84}}, 10, 0xFFFFFF);
      Outlined(s, {{48, 56}, {24, 84}}, 10, 0xFFFFFF);
      std::vector<Vec2> five{{102, 30}, {72, 30}, {70, 58}};
      // The bowl of the 5 runs from -150 to 150 degrees in steps of 18.75, over the top, down the
      // right side and back along the bottom. It starts near {64.7, 68}, just below the end of the
      // upright, and stays open on the left.
      for (int i = 0; i <= 16; ++i) {
        float a = (-150.f + float(i) * 18.75f) * engine::kDeg2Rad;
        five.push_back(Vec2(82, 78) + Vec2(std::cos(a), std::sin(a)) * 20);
      }
      Outlined(s, five, 12, 0xFFD54F);
      break;
    }
    case 2: {  // radar
      s.Circle({64, 64}, 48, Solid(0x1A1030, 0.85f));
      s.Circle({64, 64}, 44, Paint::Radial({64, 64}, 44, Hex(0x1E5E32), Hex(0x0E2E1A)));
      std::vector<Vec2> wedge{{64, 64}};
      // The sweep covers the 60 degrees clockwise from straight up, and the bright hand drawn
      // later lies along its first edge.
      for (int i = 0; i <= 10; ++i) {
        float a = (-90.f + float(i) * 6.f) * engine::kDeg2Rad;
        wedge.push_back(Vec2(64, 64) + Vec2(std::cos(a), std::sin(a)) * 42);
      }
      s.Polygon(wedge, Solid(0x69F0AE, 0.45f));
      s.Ring({64, 64}, 30, 3, Solid(0x69F0AE, 0.8f));
      s.Ring({64, 64}, 15, 3, Solid(0x69F0AE, 0.8f));
      s.Line({64, 22}, {64, 106}, 2.5f, Solid(0x69F0AE, 0.6f));
      s.Line({22, 64}, {106, 64}, 2.5f, Solid(0x69F0AE, 0.6f));
      s.Line({64, 64}, {64, 22}, 4, Solid(0xB9F6CA));
      s.Glow({86, 46}, 12, Hex(0xFFEB3B, 0.9f));
      s.Circle({86, 46}, 4, Solid(0xFFFDE7));
      s.Glow({46, 84}, 10, Hex(0xFF5252, 0.9f));
      s.Circle({46, 84}, 3.5f, Solid(0xFFEBEE));
      // Painted last so that the rim covers the outer ends of the sweep, the cross lines and the
      // hand.
      s.Ring({64, 64}, 44, 4, Solid(0xB9F6CA));
      break;
    }
    case 3: {  // accelerate: lightning bolt
      std::vector<Vec2> bolt{{76, 10}, {34, 70}, {60, 70}, {48, 118}, {96, 50}, {68, 50}, {84, 10}};
      s.Polygon(bolt, Solid(0xFFEB3B));
      // With no offset the shadow becomes an even orange halo, which here takes the place of the
      // dark outline the other icons have.
      s.Shadow({0, 0}, 10, Hex(0xFF6D00, 1));
      s.Polygon({{74, 18}, {44, 64}, {56, 64}, {70, 28}}, Solid(0xFFFDE7, 0.8f));
      break;
    }
    case 4: {  // agility: swirl
      std::vector<Vec2> spiral;
      // While t goes from 0 to 1 the angle makes about 1.8 turns and the radius grows from 4 to
      // 44. Steps of about 10.7 degrees keep the curve looking smooth.
      for (int i = 0; i <= 60; ++i) {
        float t = float(i) / 60.f;
        float a = t * 640.f * engine::kDeg2Rad;
        spiral.push_back(Vec2(64, 64) + Vec2(std::cos(a), std::sin(a)) * (4 + 40 * t));
      }
      s.Polyline(spiral, 17, Solid(0x1A1030, 0.85f));
      s.Polyline(spiral, 10, Paint::Radial({64, 64}, 44, Hex(0xE1F5FE), Hex(0x29B6F6)));
      break;
    }
    default: {  // enlarge: magnifier
      // The handle comes before the lens, whose dark disc covers its upper end.
      s.Line({78, 78}, {104, 104}, 22, Solid(0x1A1030, 0.85f));
      s.Line({80, 80}, {102, 102}, 15, Paint::Linear({80, 80}, {102, 102}, Hex(0xA1887F), Hex(0x5D4037)));
      s.Circle({54, 54}, 40, Solid(0x1A1030, 0.85f));
      s.Circle({54, 54}, 30, Paint::Radial({46, 44}, 36, Hex(0xE1F5FE, 0.9f), Hex(0x81D4FA, 0.7f)));
      // The frame overlaps the edge of the glass, and about 4 units of the dark disc remain
      // outside it as the outline.
      s.Ring({54, 54}, 31, 10, Paint::Linear({30, 30}, {80, 80}, Hex(0xECEFF1), Hex(0x90A4AE)));
      s.Line({54, 40}, {54, 68}, 7, Solid(0x1565C0));
      s.Line({40, 54}, {68, 54}, 7, Solid(0x1565C0));
      break;
    }
  }
  return s.Done();
}

}  // namespace

// Gives each ordinary food one sprite in each of the three lists, then adds the coin, the power-up
// icons, the glass and the frame.
void AddFoodArt(engine::Atlas& atlas, engine::EmojiSource& emoji) {
  for (int id = 0; id < kOrdinaryFoodCount; ++id) {
    // Drawn for every food, since it is both the picture of list 2 and the stand-by for list 1.
    Image flat = FlatFood(id);
    Image em = emoji.Render(kEmoji[id].utf8, kFoodPx, kEmoji[id].fill);
    // An empty emoji picture is replaced by a copy of the flat drawing. It must be a copy, and
    // this line must stay ahead of the next one, which moves `flat` away.
    atlas.Add(FoodListSpriteName(1, id), em.empty() ? flat : std::move(em), kFoodPpu);
    atlas.Add(FoodListSpriteName(2, id), std::move(flat), kFoodPpu);
    atlas.Add(FoodListSpriteName(3, id), CandyOrb(kCandy[id]), kFoodPpu);
  }
  atlas.Add(FoodBotSpriteName(15), CoinPicture(kIconPx), kBottlePpu);
  // Sprite numbers 16 to 21 follow the coin's 15, in the order of BotIcon's cases.
  for (int bot = 0; bot < 6; ++bot) atlas.Add(FoodBotSpriteName(16 + bot), BotIcon(bot), kBottlePpu);
  AddBottleGlass(atlas);
  AddBottleFrame(atlas);
}

}  // namespace art
