#pragma once
// The visible shield of one snake.

class IShieldView;
class SnakeObj;

class SnakeShield {
 public:
  /// Binds the shield to its snake.
  void Bind(SnakeObj* snake) { this->snake = snake; }
  SnakeObj* snake = nullptr;      ///< null once released
  IShieldView* render = nullptr;  ///< the view while shown
  /// Shows (takes a "Shield" view) or hides (returns it).
  void OnShowHide(bool v);
  /// Returns the view and unbinds.
  void DeSpawn();
};
