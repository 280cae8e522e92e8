#pragma once
// The view templates of the pools, one per pool name: snake segments and heads of the four
// skins, food and bottles, the remains' glow, the shield, score pop-ups, power-up rings,
// mini-map points and radar marks, and the coin particle.

#include <vector>

#include "engine/core/Template.h"

namespace GameTemplates {
/// Whether the segments of skin node `node` (0..3) pulse while moving.
bool SkinPulses(int node);
/// Every template, named after its pool.
std::vector<engine::Template> All();
}  // namespace GameTemplates
