#pragma once
// The coin economy's dialog layouts, given to the arena resources as their templates:
//   the market: the coin packs as cards (a pile of coins, the coins, the price button) and
//   a card of free coins for a video; four cards a row in landscape, two in portrait;
//   the video coin offer: the coin and its amount, what the video gives, watch and close;
//   the collect dialog: a turning light behind a large coin and the amount.
// It also makes the layer the rewarded coins fly in, over every dialog.

namespace engine {
class SceneObject;
}
class HudFit;
class ResSnake;

namespace CoinLayout {
/// Puts the market, video coin and collect templates in `res`; `fit` places their pieces
/// per orientation.
void Fill(ResSnake& res, HudFit& fit);
/// Makes the fly layer of the coins as the last child of `dialogCanvas` and hands it to
/// the coin effect.
void BuildFlyLayer(engine::SceneObject* dialogCanvas);
}  // namespace CoinLayout
