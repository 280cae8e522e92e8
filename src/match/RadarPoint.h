#pragma once
// A mini-map mark of the remains of one dead snake ("RadarPoint" pool). It removes itself
// once the remains fall below ten pieces or the player's radar ends.

#include "engine/core/Component.h"

class RadarPoint : public engine::Component {
 public:
  int objId = 0;  ///< the dead snake's build index

  /// Starts marking `id`.
  void Bind(int id);
  /// Back to the pool (once) when the remains or the radar are gone.
  void Update() override;

 private:
  bool returned_ = true;
};
