#pragma once
// The UI script language: one command a line, played against the running game by
// UiScriptRunner. This file reads a script into commands (with their line numbers, so a
// failure can name the line) and holds the checks that need no game: the store
// comparisons and the clock's start time.
//
//   tap NAME | tap DIALOG/NAME    tap a visible, interactable button or toggle
//   tap? NAME                     tap it only if it is visible
//   key back                      the back key (Escape, the phone's back)
//   wait SECONDS                  let simulated time pass
//   wait-for NAME SECONDS         until NAME is visible; fails after SECONDS
//   steer DEGREES                 the player's heading as the joystick sets it
//   sprint on|off, autopilot on|off
//   expect-visible NAME, expect-hidden NAME
//   expect-text NAME TEXT         the label's shown text
//   expect-store KEY VALUE        VALUE may start with >, >=, <, <= or !=
//   clock +HOURS | clock -HOURS   moves the wall clock
//   shot FILE                     saves the next frame as a PNG
//   list                          prints the visible interactable objects
//   # ...                         a comment
//
// Names are matched without regard to case; "A/B" is an object B with an object A above it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/StoredValue.h"

/// What expect-store compares the stored value with.
struct StoreExpectation {
  enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
  Op op = Op::Equal;
  std::string text;          ///< the expected value as written (without the operator)
  bool numeric = false;      ///< `text` is a number
  double number = 0;         ///< its value when numeric
  bool wholeNumber = false;  ///< `text` is a whole number (an int can equal it)

  /// Reads "VALUE", ">5", ">= 5", "!=abc" ...; false (with the reason) when an ordering
  /// operator has no number after it, or there is no value at all.
  static bool Parse(std::string_view written, StoreExpectation* out, std::string* why);
  /// Whether the stored value (nullopt: the key holds nothing, which only != passes) passes. `found` gets
  /// what was found, as a failure message shows it.
  bool Matches(const std::optional<engine::StoreValue>& stored, std::string* found) const;
};

/// One command of a script.
struct UiCommand {
  enum class Kind {
    Tap,
    TapIfVisible,
    Type,
    KeyBack,
    Wait,
    WaitFor,
    Steer,
    Sprint,
    Autopilot,
    ExpectVisible,
    ExpectHidden,
    ExpectText,
    ExpectStore,
    ExpectTint,
    ExpectSnake,
    Clock,
    Shot,
    List
  };
  Kind kind = Kind::List;
  int line = 0;        ///< 1-based line in the script
  std::string source;  ///< the line as written, without surrounding blanks
  /// The object name (tap, wait-for, expect-*), the store key, or the shot's file.
  std::string name;
  /// expect-text: the text the label must show; type: the text typed.
  std::string text;
  /// Seconds (wait, wait-for), degrees (steer) or hours (clock).
  double number = 0;
  /// expect-tint and expect-snake: the colour as 0xRRGGBB.
  uint32_t rgb = 0;
  /// sprint and autopilot: on.
  bool on = false;
  StoreExpectation store;
};

/// A script read from a file.
struct UiScript {
  std::string file;  ///< as given, for messages
  std::vector<UiCommand> commands;

  /// Reads `text`; false with "FILE:LINE: what is wrong: the line" in *error at the first
  /// line that is not a command of the language.
  static bool Parse(std::string_view text, const std::string& file, UiScript* out, std::string* error);
  /// Reads the file; false with the reason when it cannot be read or parsed.
  static bool Load(const std::string& path, UiScript* out, std::string* error);
};

/// "2024-03-01", "2024-03-01T09:30" or "2024-03-01T09:30:15", in local time, or followed by
/// "Z" or "+HH:MM" / "-HH:MM" for another zone, to UTC milliseconds since 1970. False for
/// anything else, for dates that do not exist and for times before 1970.
bool ParseIsoTime(std::string_view text, int64_t* utcMillis);
