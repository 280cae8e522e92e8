/*
 * Delivers a named call with one text to a scene object's components. Send finds the object,
 * gathers its MessageTarget components, calls each in turn and logs when none of them knows the
 * method.
 */
#include "bridge/SceneMessage.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace KestrelPlatBridge {

namespace {
// The first match wins, with roots tried in order; no current scene counts as not found.
engine::SceneObject* FindObject(const std::string& name) {
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) return nullptr;
  for (int i = 0; i < scene->rootCount(); ++i)
    if (auto* found = scene->GetRoot(i)->FindDeep(name)) return found;
  return nullptr;
}
}  // namespace

bool SceneMessage::Send(const std::string& objectName, std::string_view method, const std::string& arg) {
  engine::SceneObject* obj = FindObject(objectName);
  if (!obj) {
    engine::Log::Error("SendMessage " + std::string(method) + ": no scene object \"" + objectName + "\"");
    return false;
  }
  bool handled = false;
  // A target may destroy components while it runs; collect the targets first.
  std::vector<MessageTarget*> targets;
  for (auto& c : obj->components())
    if (auto* t = dynamic_cast<MessageTarget*>(c.get())) targets.push_back(t);
  // OnMessage stands left of the ||, so a target is still called after an earlier one has handled
  // the message.
  for (MessageTarget* t : targets) handled = t->OnMessage(method, arg) || handled;
  if (!handled)
    engine::Log::Error("SendMessage: \"" + objectName + "\" has no method " + std::string(method));
  return handled;
}

}  // namespace KestrelPlatBridge
