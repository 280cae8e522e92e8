#pragma once
// One snake look: eye and mouth picture indexes, a colour pattern, the marking drawn over
// the body and the body node list, with the JSON form stored under "Character".

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class SnakeSkin {
 public:
  /// The marking drawn over every segment, so two snakes of like colours stay apart.
  enum Pattern : int { Plain = 0, Stripes = 1, Dots = 2, Scales = 3 };
  static constexpr int kPatternCount = 4;

  int level = 0;  ///< stored and read back; always 0
  int eye = 0;    ///< index into the eye pictures
  int mouth = 0;  ///< index into the mouth pictures
  /// Colour pattern: segment i takes colors[i mod n]; empty means every segment is white.
  std::vector<int> colors;
  /// Body node list (one of the arena's node lists); the player's is always node1.
  std::vector<std::string> nodes;
  /// The marking (a Pattern); looks stored before markings existed read as Plain.
  int pattern = Plain;

  /// The default look: eye 0, mouth 0, no colours, node1.
  static SnakeSkin Default();
  /// Compact JSON with "level", "eye", "mouth", "colors", "nodes", "pattern" in that order.
  std::string ToJson() const;
  /// Reads a parsed object: integers absent or not integral read as 0; "nodes" is not read
  /// (the list becomes node1); a "pattern" that names no marking reads as Plain, with an
  /// error line. A value that is not an object gives the default look.
  static SnakeSkin FromJson(const nlohmann::json& obj);
  /// The stored "Character" text as every reader treats it: shorter than 6 characters
  /// means no look was chosen and gives the default; a longer text that is not a JSON
  /// object also gives the default, with an error line in the log.
  static SnakeSkin FromStored(const std::string& text);
};
