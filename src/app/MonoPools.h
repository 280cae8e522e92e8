#pragma once
// Pools of visible scene objects (score pop-ups, food and body sprites, shields, coin
// effects) by template name. The pools fill themselves gradually after start, one template
// per frame; a Spawn before its pool is filled just makes a fresh copy.

#include <map>
#include <string>
#include <vector>

#include "app/MonoSingleton.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Template.h"

namespace engine {
class Transform;
}

class MonoPools : public MonoSingleton<MonoPools> {
 public:
  /// The templates, one per pool; a template's name is its pool's name.
  std::vector<engine::Template> objList;
  /// How many copies of each template are made at start.
  int originCount = 1;

  void Awake() override;
  void Start() override;

  /// An idle or new object of that pool, active, under `parent` (null: a scene root); null
  /// when no pool has that name.
  engine::SceneObject* Spawn(const std::string& name, engine::SceneObject* parent);
  /// Returns the object to its pool, or destroys it after `delay` seconds when its name is
  /// no pool's name.
  void DeSpawn(engine::SceneObject* obj, float delay = 0);

  /// Idle objects of a pool (tests, pool statistics).
  size_t IdleCount(const std::string& name) const;

 private:
  engine::Routine Fill();

  std::map<std::string, engine::RingQueue<engine::SceneObject*>> objCache;
  std::map<std::string, const engine::Template*> originCache;
};
