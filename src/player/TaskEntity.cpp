/*
 * Keeps a daily task's progress: CountStep advances it and saves the record through StorageSnake,
 * and FromJson reads such a record back.
 */
#include "player/TaskEntity.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "player/StorageSnake.h"

namespace {
/// The member as an int; 0 when missing, not an integer or beyond an int.
int IntMember(const nlohmann::json& obj, const char* name) {
  auto it = obj.find(name);
  // A number written as 3.0 is a float to the parser and reads as 0.
  if (it == obj.end() || !it->is_number_integer()) return 0;
  auto v = it->get<long long>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return 0;
  return int(v);
}
}  // namespace

void TaskEntity::Save() const { StorageSnake::SetTaskItem(taskId, ToJson()); }

std::string TaskEntity::ToJson() const {
  return nlohmann::json{{"current", current}, {"reward", reward}}.dump();
}

bool TaskEntity::FromJson(const std::string& text) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Checked before any assignment, so a rejected text leaves the earlier progress in place.
  if (!json.is_object()) return false;
  current = IntMember(json, "current");
  reward = IntMember(json, "reward");
  return true;
}

void TaskEntity::CountStep() {
  // Also keeps a claimed task (2) from falling back to claimable (1).
  if (reward != 0) return;
  ++current;
  if (current >= total) reward = 1;
  Save();
}
