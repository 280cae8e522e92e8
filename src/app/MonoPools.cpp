/*
 * Awake indexes the templates by name and opens an empty queue for each, Start has the queues
 * filled over several frames, and then objects circulate: Spawn takes the one idle longest and
 * DeSpawn puts it at the back of the queue its name selects.
 */
#include "app/MonoPools.h"

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using namespace engine;

void MonoPools::Awake() {
  MonoSingleton<MonoPools>::Awake();
  // Empty templates go before the index is built, since originCache keeps pointers into objList
  // and a later change to that list would invalidate them.
  for (int i = int(objList.size()) - 1; i >= 0; --i)
    if (objList[size_t(i)].empty()) objList.erase(objList.begin() + i);
  for (const Template& t : objList) {
    if (originCache.count(t.name)) {
      Log::Error("MonoPools: two templates are named \"" + t.name + "\"; the second is ignored");
      continue;
    }
    originCache[t.name] = &t;
    // Creates the empty queue now, so DeSpawn recognises the name even before the fill reaches it.
    objCache[t.name];
  }
}

void MonoPools::Start() {
  // The fill runs on the application object: this object goes inactive right after, which
  // would end a routine of its own.
  if (GameApp* app = GameApp::Instance()) {
    app->StartRoutine(Fill());
  } else {
    Log::Warn("MonoPools: no application object, the pools fill on demand");
  }
  gameObject()->SetActive(false);
}

Routine MonoPools::Fill() {
  // The routine belongs to the application object and can outlive the pools, hence the handle
  // tested after each wait.
  Handle<SceneObject> self(gameObject());
  for (size_t i = 0; i < objList.size(); ++i) {
    if (!self) co_return;
    const Template& t = objList[i];
    if (originCache[t.name] != &t) continue;  // a duplicate name
    for (int n = 0; n < originCount; ++n) {
      SceneObject* copy = t.Instantiate(self.get());
      if (copy) objCache[t.name].push_back(copy);
    }
    co_await Wait::Frame();
  }
}

SceneObject* MonoPools::Spawn(const std::string& name, SceneObject* parent) {
  auto origin = originCache.find(name);
  if (origin == originCache.end()) return nullptr;
  auto& idle = objCache[name];
  SceneObject* obj;
  if (!idle.empty()) {
    obj = idle.front();
    idle.pop_front();
    obj->SetActive(true);
    obj->SetParent(parent, true);
  } else {
    obj = origin->second->Instantiate(nullptr);
    if (!obj) return nullptr;
    obj->transform().localPosition = {};
    obj->transform().localRotation = 0;
    obj->SetParent(parent, true);
  }
  return obj;
}

void MonoPools::DeSpawn(SceneObject* obj, float delay) {
  if (!obj) return;
  auto idle = objCache.find(obj->name());
  if (idle == objCache.end()) {
    obj->scene()->DestroyDelayed(obj, delay);
    return;
  }
  // No deactivation is needed here: the pool object is inactive, which hides everything under it.
  // The delay has no effect on this path.
  idle->second.push_back(obj);
  obj->SetParent(gameObject(), false);
}

size_t MonoPools::IdleCount(const std::string& name) const {
  auto it = objCache.find(name);
  return it == objCache.end() ? 0 : it->second.size();
}
