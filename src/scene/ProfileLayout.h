#pragma once
// The profile and the rating prompt as a scene editor would hold them: panels narrow
// enough for a phone held upright and short enough for a landscape window, so one layout
// serves both.
//   Profile: the title and close button; the level badge, the name field with its pencil
//   and the level bar; the best score; a row each for the longest survival, the kills, the
//   total play time and the matches played.
//   Rating: the title and close button, the question, five stars, the submit button.

class ResSnake;

namespace ProfileLayout {
/// Sets the profile and rating templates of `res`.
void Fill(ResSnake& res);
}  // namespace ProfileLayout
