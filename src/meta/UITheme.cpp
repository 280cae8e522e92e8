#include "meta/UITheme.h"

#include "engine/core/SceneObject.h"
#include "meta/SnakeAct.h"

void UITheme::Show() { gameObject()->SetActive(true); }

bool UITheme::IsShowing() const { return gameObject()->activeSelf(); }

void UITheme::Hide() { gameObject()->SetActive(false); }

void UITheme::OnBtnBack() {
  if (ctx) ctx->BackHomeFromTheme();
}
