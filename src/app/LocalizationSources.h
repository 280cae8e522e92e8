#pragma once
// The registry of the scene's translation sources, indexed by asset name. The localization
// facility loads and serves the tables itself; this keeps the scene's list of them.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/loc/Localization.h"

class LocalizationSources : public engine::Component {
 public:
  /// The translation tables, assigned by the scene (engine::Localization::Sources()).
  std::vector<engine::LanguageSource> sources;
  /// The same by asset name; empty until Init finds sources.
  std::map<std::string, engine::LanguageSource> Data;
  /// The registry in use.
  static inline LocalizationSources* Ins = nullptr;

  /// Sets Ins to itself, then Init.
  void Awake() override;
  void OnDestroy() override;
  /// Fills Data once (a later source of the same name replaces an earlier one); takes Ins
  /// when there is none.
  void Init();
};
