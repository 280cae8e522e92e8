// The arena views and the in-match HUD, driven through the whole game scene on the
// headless platform: pool names and the views' life rules, the segment colours and the
// death flash, the food's scale curve, the leaderboard, the toast, the power-up rings and
// the magnet prop, the radar marks, and the score and task-time labels.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "SceneStart.h"
#include "app/MonoPools.h"
#include "arena/SnakeFood.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"
#include "arena/SnakeRegion.h"
#include "engine/assets/Atlas.h"
#include "engine/core/Random.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/BotMagnet.h"
#include "match/BotProgress.h"
#include "match/GameTask.h"
#include "match/MinMap.h"
#include "match/MonoPoolSnake.h"
#include "match/RadarPoint.h"
#include "match/RenderBody.h"
#include "match/RenderDieBreath.h"
#include "match/RenderDieBurst.h"
#include "match/RenderFood.h"
#include "match/ResSnake.h"
#include "match/SelfNickLabel.h"
#include "match/SnakeCamera.h"
#include "match/SnakeData.h"
#include "match/SnakeGame.h"
#include "match/SnakeTopPlayers.h"
#include "match/TipToast.h"
#include "meta/GameOverDlg.h"
#include "meta/GameReviveDlg.h"
#include "player/SnakeSkin.h"
#include "player/TaskEntity.h"
#include "scene/GameScene.h"
#include "scene/SceneHud.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

/// Long enough for a dialog's enter or exit animation to end (0.25 s and 0.18 s).
constexpr double kDialogSettled = 0.3;
/// The fade out of a match and into the next (SnakeAct::kFadeFromGame), with its pause.
constexpr double kReplayFaded = 0.6;

class HudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gs = scene_test::Start(app, GameSceneOptions{}, 3);
    app.Step(2);  // starts the match
    game = gs->game;
    hud = gs->hud;
    ASSERT_NE(game->character, nullptr);
  }
  void TearDown() override { scene_test::End(*game); }
  /// Freezes the arena (as the gift dialog does) while the HUD, its tweens and clocks run
  /// on: long HUD tests must not depend on the player's snake surviving the crowd.
  void FreezeArena() { SnakeGame::IsGiftShow = true; }

  int ActiveChildren(SceneObject* parent) {
    int n = 0;
    for (int i = 0; i < parent->childCount(); ++i) n += parent->GetChild(i)->activeSelf() ? 1 : 0;
    return n;
  }
  std::vector<BotProgress*> Rings() {
    std::vector<BotProgress*> out;
    for (int i = 0; i < hud->bottles->childCount(); ++i)
      if (auto* r = hud->bottles->GetChild(i)->GetComponent<BotProgress>()) out.push_back(r);
    return out;
  }

  testing_support::TestApp app;
  GameScene* gs = nullptr;
  SnakeGame* game = nullptr;
  SceneHud* hud = nullptr;
};

TEST(HudPools, PoolNamesFollowScoreFoodAndSkin) {
  EXPECT_STREQ(MonoPoolSnake::FlyScorePool(100), "ScoreB");
  EXPECT_STREQ(MonoPoolSnake::FlyScorePool(101), "ScoreY");
  EXPECT_STREQ(MonoPoolSnake::FlyScorePool(1), "ScoreB");
  EXPECT_STREQ(MonoPoolSnake::FoodPool(FoodId::Apple), "FoodCandy");
  EXPECT_STREQ(MonoPoolSnake::FoodPool(FoodId::Coin), "FoodBot");
  EXPECT_STREQ(MonoPoolSnake::FoodPool(FoodId::BotEnlarge), "FoodBot");
  SnakeSkin skin;
  skin.nodes = {"Skin3", "Skin1"};
  EXPECT_EQ(MonoPoolSnake::SegmentPool(skin, 0), "Skin3Head");
  EXPECT_EQ(MonoPoolSnake::SegmentPool(skin, 7), "Skin3");
  skin.nodes.clear();
  EXPECT_EQ(MonoPoolSnake::SegmentPool(skin, 0), "");
}

TEST(HudFood, GrowthThenBreathingScaleCurve) {
  // Born 150 ms ago: half size; 300 ms: full size.
  EXPECT_FLOAT_EQ(RenderFood::GrowScale(1, 150), 0.5f);
  EXPECT_FLOAT_EQ(RenderFood::GrowScale(2, 300), 2.f);
  EXPECT_FLOAT_EQ(RenderFood::GrowScale(2, 0), 0.f);
  struct Case {
    float phase, x, y;
  } cases[] = {{0, 0.9f, 1.05f}, {0.375f, 1.0f, 1.0f}, {0.75f, 1.1f, 0.95f}, {1.125f, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    Vec2 s = RenderFood::BreatheScale(1, c.phase);
    EXPECT_NEAR(s.x, c.x, 1e-5) << c.phase;
    EXPECT_NEAR(s.y, c.y, 1e-5) << c.phase;
  }
  // Remains breathe round their own size.
  EXPECT_NEAR(RenderFood::BreatheScale(3, 0.75f).x, 3.3f, 1e-5);
}

TEST(HudSnake, DeathFlashDarkensThenRestores) {
  const Color c{1, 0.5f, 0.25f, 1};
  EXPECT_EQ(RenderBody::DieFlashColor(c, 0), c);
  Color dark = RenderBody::DieFlashColor(c, 0.05f);
  EXPECT_LT(dark.r, 0.6f);
  EXPECT_LT(RenderBody::DieFlashColor(c, 0.06f).r, 0.6f);
  EXPECT_EQ(RenderBody::DieFlashColor(c, 0.13f), c);
}

TEST_F(HudTest, SegmentColoursRepeatFromTheHeadBackwards) {
  const ResSnake& res = *ResSnake::Ins();
  const std::vector<int> colors{3, 7};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(RenderBody::SegmentColor(colors, i), res.GetSnakeColor(i % 2 == 0 ? 3 : 7)) << i;
  EXPECT_EQ(RenderBody::SegmentColor({}, 4), Color::White());
  // On screen: the player's segments wear the same pattern.
  game->character->skin->colors = colors;
  game->character->SetVisible(false);
  game->character->SetVisible(true);
  auto* head = dynamic_cast<RenderBody*>(game->character->bodies[0].render);
  auto* second = dynamic_cast<RenderBody*>(game->character->bodies[1].render);
  ASSERT_TRUE(head && second);
  EXPECT_EQ(head->originC, res.GetSnakeColor(3));
  EXPECT_EQ(second->originC, res.GetSnakeColor(7));
}

TEST_F(HudTest, ThePlayersSnakeGlowsFaintlyAndBrightlyWhileSprinting) {
  SnakeObj* self = game->character;
  self->shieldTime = 0;  // the start shield glows too: let it end now
  app.Step(2);
  ASSERT_FALSE(self->isShield);
  // How many segments of `s` glow (always every other one, additive) and how brightly.
  auto glowing = [&](const SnakeObj& s, float* alpha) {
    int on = 0;
    *alpha = 0;
    for (const SnakeBody& b : s.bodies) {
      auto* v = dynamic_cast<RenderBody*>(b.render);
      if (v && v->glow->gameObject()->activeSelf()) {
        EXPECT_EQ(b.index % 2, 0);
        EXPECT_EQ(v->glow->material, Material::Additive);
        *alpha = std::max(*alpha, v->glow->color.a);
        ++on;
      }
    }
    return on;
  };
  const int half = int(self->bodies.size() + 1) / 2;
  float alpha = 0;
  EXPECT_EQ(glowing(*self, &alpha), half);
  EXPECT_FLOAT_EQ(alpha, RenderBody::kSelfGlowAlpha);
  game->ChangeSpeed(2);
  EXPECT_EQ(glowing(*self, &alpha), half);
  EXPECT_FLOAT_EQ(alpha, RenderBody::kGlowAlpha);
  game->ChangeSpeed(1);
  EXPECT_EQ(glowing(*self, &alpha), half);
  EXPECT_FLOAT_EQ(alpha, RenderBody::kSelfGlowAlpha);
  // AI snakes glow only while they sprint or are shielded.
  for (SnakeObj* s : game->snakes) {
    if (s != self && s->isVisible && !s->isGlow) {
      EXPECT_EQ(glowing(*s, &alpha), 0) << s->roleName;
    }
  }
}

TEST_F(HudTest, ADeathInViewBurstsInTheDeadSnakesColours) {
  SnakeObj* victim = nullptr;
  for (SnakeObj* s : game->snakes)
    if (!s->isCharacter) victim = s;
  ASSERT_NE(victim, nullptr);
  // Bring the victim into view and give it a colour no food glow or plain snake has.
  game->Camera->follower = victim;
  app.Step(2);
  ASSERT_TRUE(victim->isVisible);
  victim->skin->colors = {7};
  const Color mine = ResSnake::Ins()->GetSnakeColor(7);
  auto sameHue = [&](Color c) { return c.r == mine.r && c.g == mine.g && c.b == mine.b; };
  victim->isDie = true;
  app.Step(1);
  int sparks = 0;
  for (int i = 0; i < game->ai->childCount(); ++i) {
    auto* burst = game->ai->GetChild(i)->GetComponent<RenderDieBurst>();
    if (!burst || !burst->gameObject()->activeSelf()) continue;
    for (SpriteRenderer* s : burst->sparks) sparks += sameHue(s->color) && s->color.a > 0.5f ? 1 : 0;
  }
  EXPECT_EQ(sparks, RenderDieBurst::kSparks);
  app.StepSeconds(1.0);  // the burst is over
  int bursts = 0;
  for (int i = 0; i < game->ai->childCount(); ++i) {
    auto* burst = game->ai->GetChild(i)->GetComponent<RenderDieBurst>();
    bursts += burst && burst->gameObject()->activeSelf() ? 1 : 0;
  }
  EXPECT_EQ(bursts, 0);
}

TEST_F(HudTest, ThePlayersNameShowsOverItsHeadAtTheStartAndAfterARevive) {
  SceneObject* holder = nullptr;
  for (int i = 0; i < hud->gameObject()->childCount(); ++i)
    if (hud->gameObject()->GetChild(i)->GetComponent<SelfNickLabel>())
      holder = hud->gameObject()->GetChild(i);
  ASSERT_NE(holder, nullptr);
  SelfNickLabel* nick = holder->GetComponent<SelfNickLabel>();
  FreezeArena();
  EXPECT_TRUE(nick->label->gameObject()->activeSelf());
  EXPECT_EQ(nick->label->text(), game->character->roleName);
  // It sits over the head on screen.
  const Vec2 head =
      gs->view->WorldToScreen(Vec2{game->character->head->position.x, game->character->head->position.y});
  const Vec2 label = nick->label->rectTransform()->ScreenCenter();
  EXPECT_NEAR(label.x, head.x, 2.f);
  EXPECT_LT(label.y, head.y);
  app.StepSeconds(SelfNickLabel::kShowSeconds + 0.1);
  EXPECT_FALSE(nick->label->gameObject()->activeSelf());
  SnakeGame::IsGiftShow = false;
  game->character->isDie = true;
  app.Step(1);
  game->OnReviveOk();
  app.Step(2);
  EXPECT_TRUE(nick->label->gameObject()->activeSelf());
}

TEST_F(HudTest, RemainsGlowInTheColoursOfTheSnakeThatLeftThem) {
  auto look = [](std::vector<int> colors) {
    auto skin = std::make_shared<SnakeSkin>();
    skin->colors = std::move(colors);
    return skin;
  };
  const ResSnake& res = *ResSnake::Ins();
  RenderDieBreath::RememberDeath(40, look({2, 5}));
  RenderDieBreath::RememberDeath(41, look({}));
  EXPECT_EQ(RenderDieBreath::RemainsGlow(40, 0), res.GetSnakeColor(2).WithAlpha(RenderDieBreath::kGlowAlpha));
  EXPECT_EQ(RenderDieBreath::RemainsGlow(40, 1), res.GetSnakeColor(5).WithAlpha(RenderDieBreath::kGlowAlpha));
  EXPECT_EQ(RenderDieBreath::RemainsGlow(41, 3), Color::White().WithAlpha(RenderDieBreath::kGlowAlpha));
  // Build indexes start again each match: the latest death of an index is the one meant.
  RenderDieBreath::RememberDeath(40, look({9}));
  EXPECT_EQ(RenderDieBreath::RemainsGlow(40, 0), res.GetSnakeColor(9).WithAlpha(RenderDieBreath::kGlowAlpha));
  // Deaths pushed out of memory glow white.
  for (int i = 0; i < RenderDieBreath::kRemembered; ++i) RenderDieBreath::RememberDeath(100 + i, look({1}));
  EXPECT_EQ(RenderDieBreath::RemainsGlow(40, 0), Color::White().WithAlpha(RenderDieBreath::kGlowAlpha));
}

TEST(FlyScore, BiggerGainsPopUpBigger) {
  struct Case {
    int score;
    float scale;
  };
  const Case cases[] = {{1, 0.9f}, {10, 0.9f}, {100, 1.2f}, {1000, 1.5f}, {10000, 1.8f}, {500000, 1.8f}};
  for (const Case& c : cases) EXPECT_NEAR(MonoPoolSnake::FlyScoreScale(c.score), c.scale, 1e-5) << c.score;
  EXPECT_GT(MonoPoolSnake::FlyScoreScale(500), MonoPoolSnake::FlyScoreScale(18));
}

TEST_F(HudTest, ViewsExistOnlyForWhatIsInView) {
  app.StepSeconds(3);
  int visibleWithViews = 0;
  for (SnakeObj* s : game->snakes) {
    for (const SnakeBody& b : s->bodies) {
      EXPECT_EQ(b.render != nullptr, s->isVisible) << s->roleName << " segment " << b.index;
    }
    visibleWithViews += s->isVisible ? 1 : 0;
  }
  EXPECT_GE(visibleWithViews, 1);  // the player's snake at least
  int foodViews = 0, foodOff = 0;
  for (auto& r : SnakeMap::Ins().regions)
    for (SnakeFood* f : r->foods) {
      if (f->isBeEat) continue;
      foodViews += f->render ? 1 : 0;
      if (!r->isVisible) {
        EXPECT_EQ(f->render, nullptr) << "food in hidden region " << r->name;
        ++foodOff;
      }
    }
  EXPECT_GT(foodViews, 0);
  EXPECT_GT(foodOff, 0);
  // Every active food view shows a food that points back at it (or is animating away).
  std::vector<RenderFood*> views;
  app.scene().Find("Arena")->GetComponentsInChildren(views);
  for (RenderFood* v : views) {
    if (v->gameObject()->activeInHierarchy() && v->food) {
      EXPECT_EQ(v->food->render, v);
    }
  }

  // Eaten far from the camera: back to the pool at once, no animation.
  SnakeFood* food = nullptr;
  for (auto& r : SnakeMap::Ins().regions)
    for (SnakeFood* f : r->foods)
      if (!food && f->render && !f->isBeEat) food = f;
  ASSERT_NE(food, nullptr);
  auto* view = dynamic_cast<RenderFood*>(food->render);
  const size_t idle = MonoPools::Ins->IdleCount("FoodCandy") + MonoPools::Ins->IdleCount("FoodBot");
  food->position = {500, 500, 0};
  view->PlayEaten(game->character->head->position);
  EXPECT_FALSE(view->isBeEat);
  EXPECT_EQ(MonoPools::Ins->IdleCount("FoodCandy") + MonoPools::Ins->IdleCount("FoodBot"), idle + 1);

  // Leaving the match gives every segment view back.
  game->GameExit();
  app.Step(1);
  EXPECT_EQ(ActiveChildren(game->ai), 0);
}

TEST_F(HudTest, LeaderboardOfFifteenShowsThePlayerTwelfthInTheTenthRow) {
  std::vector<SnakeObj*> list;
  for (SnakeObj* s : game->snakes)
    if (s != game->character && list.size() < 14) list.push_back(s);
  ASSERT_EQ(list.size(), 14u);
  for (size_t i = 0; i < list.size(); ++i) list[i]->score = 10000 - int(i) * 100;  // 10000 .. 8700
  game->character->score = 8850;  // between 11th (9000) ... 12th place
  list.push_back(game->character);
  for (size_t i = 11; i < 14; ++i) list[i]->score = 8000 - int(i);
  int tops = 0;
  hud->topPlayers->onTopTen = [&] { ++tops; };
  hud->topPlayers->SetTopPlayers(list);
  ASSERT_EQ(game->character->rank, 12);
  const auto& rows = hud->topPlayers->rank;
  for (int r = 0; r < 9; ++r) {
    EXPECT_EQ(rows[size_t(r)]->text(), std::to_string(r + 1) + "." + list[size_t(r)]->roleName);
    EXPECT_EQ(rows[size_t(r)]->color, Color::White());
  }
  EXPECT_EQ(rows[9]->text(), "12." + game->character->roleName);
  EXPECT_EQ(rows[9]->color, SnakeTopPlayers::kSelfColor);
  EXPECT_EQ(rows[9]->gameObject()->GetChild(0)->GetComponent<Text>()->text(), "8850");
  EXPECT_EQ(tops, 0);

  // Climbing from 11th to 10th shows the top-ten toast once; falling back and climbing
  // again shows it again.
  auto placeSelf = [&](int score) {
    game->character->score = score;
    hud->topPlayers->SetTopPlayers(list);
  };
  placeSelf(9050);  // 11th
  EXPECT_EQ(game->character->rank, 11);
  EXPECT_EQ(tops, 0);
  placeSelf(9150);  // 10th
  EXPECT_EQ(game->character->rank, 10);
  EXPECT_EQ(tops, 1);
  placeSelf(9160);
  EXPECT_EQ(tops, 1);
  placeSelf(50);
  placeSelf(9150);
  EXPECT_EQ(tops, 2);
}

TEST_F(HudTest, ASecondToastReplacesTheFirstAndStaysItsFullTime) {
  FreezeArena();
  TipToast* toast = hud->tipToast;
  hud->TipKill();
  app.StepSeconds(1.5);
  hud->TipCoin();
  EXPECT_EQ(toast->text->text(), SceneHud::ToastText("GameToastGet1Coin"));
  EXPECT_EQ(toast->text->text().rfind("    ", 0), 0u);
  app.StepSeconds(1.0);  // 2.5 s after the first: the first would be gone by now
  EXPECT_TRUE(toast->gameObject()->activeSelf());
  EXPECT_NEAR(toast->transform().localScale.x, 1.f, 1e-4);
  app.StepSeconds(1.1);
  EXPECT_FALSE(toast->gameObject()->activeSelf());
  hud->TipBeKill("Marbles");
  EXPECT_NE(toast->text->text().find("Marbles"), std::string::npos);
}

TEST_F(HudTest, TakingAPowerUpAgainRestartsItsRing) {
  FreezeArena();
  SnakeObj* self = game->character;
  hud->ShowBot(FoodId::BotAgility);
  ASSERT_EQ(Rings().size(), 1u);
  EXPECT_TRUE(self->botAgility);
  app.StepSeconds(5);
  EXPECT_GT(Rings()[0]->progress->fillAmount, 0.5f);
  hud->ShowBot(FoodId::BotAgility);
  ASSERT_EQ(Rings().size(), 1u);
  EXPECT_LT(Rings()[0]->progress->fillAmount, 0.01f);
  hud->ShowBot(FoodId::BotRadar);
  EXPECT_EQ(Rings().size(), 2u);
  // 8 s (level 0) after the second pick-up, not after the first.
  app.StepSeconds(7.8);
  EXPECT_TRUE(self->botAgility);
  app.StepSeconds(0.4);
  EXPECT_FALSE(self->botAgility);
  EXPECT_FALSE(self->botRadar);
  EXPECT_TRUE(Rings().empty());

  // A new match returns every leftover ring.
  for (FoodId b : {FoodId::BotEnlarge, FoodId::BotMultiply5, FoodId::BotAccelerate}) hud->ShowBot(b);
  EXPECT_EQ(Rings().size(), 3u);
  gs->Play(PlayMold::Endless);
  EXPECT_TRUE(Rings().empty());
}

TEST_F(HudTest, TheMagnetPropKeepsTheMagnetForTheWholeMatch) {
  FreezeArena();
  SnakeData::Ins().propMagic = true;
  hud->ShowBot(FoodId::BotMagnetic);
  ASSERT_EQ(Rings().size(), 1u);
  app.StepSeconds(20);
  ASSERT_EQ(Rings().size(), 1u);
  EXPECT_EQ(Rings()[0]->progress->fillAmount, 0.f);
  ASSERT_NE(game->character, nullptr);
  EXPECT_TRUE(game->character->botMagnetic);
  EXPECT_TRUE(BotMagnet::Ins()->gameObject()->activeSelf());
  // Without the prop the magnet ring runs out and the aura goes.
  SnakeData::Ins().propMagic = false;
  hud->ShowBot(FoodId::BotMagnetic);
  app.StepSeconds(8.2);
  EXPECT_FALSE(game->character->botMagnetic);
  EXPECT_FALSE(BotMagnet::Ins()->gameObject()->activeSelf());
}

TEST_F(HudTest, RadarMarksFollowTheRemainsAndTheRadar) {
  FreezeArena();
  DiesRadar& radar = SnakeMap::Ins().diesRadar;
  radar.Set(9001, 12, {10, 10, 0});
  radar.Set(9002, 10, {-20, 5, 0});
  auto marks = [&] {
    std::vector<int> ids;
    SceneObject* map = hud->minMap->gameObject();
    for (int i = 0; i < map->childCount(); ++i)
      if (auto* m = map->GetChild(i)->GetComponent<RadarPoint>(); m && map->GetChild(i)->activeSelf())
        ids.push_back(m->objId);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::remove_if(ids.begin(), ids.end(), [](int k) { return k < 9001; }), ids.end());
    return ids;
  };
  hud->ShowBot(FoodId::BotRadar);
  EXPECT_EQ(marks(), (std::vector<int>{9001, 9002}));
  // One piece of the second eaten: 9 left, the arena drops it, its mark goes.
  radar.Decrement(9002);
  radar.RemoveAtMost(9);  // what the arena's food step does each frame
  app.Step(2);
  EXPECT_EQ(marks(), (std::vector<int>{9001}));
  // The radar ends: every mark goes.
  app.StepSeconds(8.2);
  EXPECT_FALSE(game->character->botRadar);
  EXPECT_TRUE(marks().empty());
}

TEST_F(HudTest, ScoreAndTaskTimeLabels) {
  FreezeArena();
  game->character->score = 4321;
  app.Step(1);
  EXPECT_EQ(hud->score->text(), "4321");
  EXPECT_EQ(hud->length->text(), std::to_string(game->character->bodies.size()));
  // The timed kill task shows its clock as minutes and seconds.
  static TaskEntity task;
  task.taskId = 4;
  task.time = 300;
  task.comp = 5;
  task.reward = 0;
  GameTask* panel = hud->task;
  panel->current = &task;
  panel->OnGameStart();
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_TRUE(panel->iTime->gameObject()->parent()->activeSelf());
  app.StepSeconds(1.05);
  EXPECT_EQ(panel->iTime->text(), "04:58");
  SnakeData::Ins().kills = 2;
  app.StepSeconds(1);
  EXPECT_NEAR(panel->iProgress->fillAmount, 0.4f, 1e-5);
  EXPECT_NEAR(panel->iTimer->fillAmount, panel->timeLast / 300.f, 1e-3);
  panel->OnGameOver();
  EXPECT_TRUE(panel->layFail->activeSelf());
  EXPECT_FALSE(panel->layInfo->activeSelf());
}

TEST_F(HudTest, DeathOffersTheReviveThenTheGameOverAndAReplay) {
  game->character->BeDefeated();
  app.StepSeconds(1.5);
  ASSERT_NE(app.Find("Revive"), nullptr);
  EXPECT_TRUE(app.Find("Revive")->activeInHierarchy());
  app.StepSeconds(GameReviveDlg::kSkipDelay);
  ASSERT_TRUE(app.Tap("BtnSkip"));
  app.StepSeconds(1.5);
  EXPECT_FALSE(app.Find("Revive")->activeInHierarchy());
  ASSERT_TRUE(app.Find("GameOver")->activeInHierarchy());
  EXPECT_EQ(app.TextOf("lblWeight"), GameOverDlg::FormatScore(SnakeData::Ins().score));
  // The replay goes through the props.
  ASSERT_TRUE(app.Tap("BtnReplay"));
  app.StepSeconds(kDialogSettled);
  ASSERT_TRUE(app.Tap("BtnStart"));
  app.StepSeconds(kReplayFaded);
  EXPECT_FALSE(app.Find("GameOver")->activeInHierarchy());
  EXPECT_EQ(game->status, GameStatus::Playing);
  ASSERT_NE(game->character, nullptr);
  // A revive by video: the simulator grants it, the snake comes back.
  game->character->BeDefeated();
  app.StepSeconds(1.5);
  ASSERT_TRUE(app.Tap("BtnVideo"));
  app.StepSeconds(0.5);
  EXPECT_NE(game->character, nullptr);
  EXPECT_FALSE(app.Find("Revive")->activeInHierarchy());
}

TEST_F(HudTest, AFingerDragSteersThroughTheFloatingJoystick) {
  SceneObject* base = app.Find("Circle");
  ASSERT_NE(base, nullptr);
  EXPECT_FALSE(base->activeInHierarchy());
  app.PointerDown({300, 500});
  app.Step(1);
  EXPECT_TRUE(base->activeInHierarchy());
  for (int i = 1; i <= 4; ++i) app.PointerMove({300, 500 - 40.f * float(i)});
  app.Step(1);
  EXPECT_NEAR(game->character->targetAngle, 180, 0.5);  // up the screen
  // A second finger sprints while it is down.
  const float normal = game->character->speed;
  app.PointerDown({900, 500}, 1);
  app.Step(1);
  EXPECT_GT(game->character->speed, normal * 1.5f);
  EXPECT_TRUE(app.Find("Speeder")->activeInHierarchy());
  app.PointerUp({900, 500}, 1);
  app.PointerUp({300, 340});
  app.Step(1);
  EXPECT_FALSE(base->activeInHierarchy());
  EXPECT_NEAR(game->character->speed, normal, 1e-4);
}

TEST_F(HudTest, TheBackKeyAsksAndClosesTheQuestionAndLeavingGoesHome) {
  EXPECT_TRUE(engine::Screen::playing) << "the browser keeps the screen on during a match";
  app.PressBack();
  app.Step(1);
  EXPECT_TRUE(app.Find("ExitAsk")->activeInHierarchy());
  ASSERT_TRUE(app.Tap("BtnStay"));
  app.StepSeconds(kDialogSettled);
  EXPECT_FALSE(app.Find("ExitAsk")->activeInHierarchy());
  EXPECT_EQ(game->status, GameStatus::Playing);
  // The back key on the question closes it, and the match goes on.
  app.PressBack();
  app.Step(1);
  app.PressBack();
  app.StepSeconds(kDialogSettled);
  EXPECT_FALSE(app.Find("ExitAsk")->activeInHierarchy());
  EXPECT_EQ(game->status, GameStatus::Playing);
  app.PressBack();
  app.StepSeconds(kDialogSettled);
  ASSERT_TRUE(app.Tap("BtnLeave"));
  app.StepSeconds(kReplayFaded);
  EXPECT_EQ(game->status, GameStatus::Waiting);
  EXPECT_FALSE(engine::Screen::playing);
  EXPECT_FALSE(app.Find("ExitAsk")->activeInHierarchy());
  EXPECT_TRUE(app.Find("UIHome")->activeInHierarchy());
}

TEST_F(HudTest, TheBackKeyGoesToTheTopDialogFirst) {
  game->character->BeDefeated();
  app.StepSeconds(1.25 + kDialogSettled);
  ASSERT_TRUE(app.Find("Revive")->activeInHierarchy());
  // The revive offer takes the key and skips, as its skip button does; the exit question
  // below it never opens.
  app.PressBack();
  app.StepSeconds(1.5);
  EXPECT_FALSE(app.Find("Revive")->activeInHierarchy());
  EXPECT_FALSE(app.Find("ExitAsk")->activeInHierarchy());
  ASSERT_TRUE(app.Find("GameOver")->activeInHierarchy());
  // The game over leaves the match.
  app.PressBack();
  app.StepSeconds(kDialogSettled);
  EXPECT_EQ(game->status, GameStatus::Waiting);
  EXPECT_FALSE(app.Find("GameOver")->activeInHierarchy());
}

}  // namespace

// The scene hands the match driver the shipped AI adjustment records; every match starts on
// the neutral record, counting the records it could step through.
TEST_F(HudTest, TheMatchStartsNeutralOnTheShippedAdjustmentRecords) {
  ASSERT_NE(game->BodyConfigAsset, nullptr);
  EXPECT_GE(game->BodyConfigAsset->items.size(), 2u);
  EXPECT_EQ(game->bcCount, int(game->BodyConfigAsset->items.size()));
  EXPECT_EQ(game->bcIndex, 0);
  EXPECT_EQ(game->bodyCfg.food, 0);
  EXPECT_EQ(game->bodyCfg.attach, 0.f);
}
