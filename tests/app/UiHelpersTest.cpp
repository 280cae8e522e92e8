/*
 * Checks small helpers one by one: forgiving JSON reads, random bounds, map reads, packed colours,
 * sibling order, attaching and clearing children, and three components that act over time. Each
 * test builds its own data or Scene and relies on no other test. Most call the helper and look at
 * the result at once; the component test has to step frames.
 */
#include <gtest/gtest.h>

#include "app/ExtJson.h"
#include "app/ExtSys.h"
#include "app/ExtendScene.h"
#include "app/GameApp.h"
#include "app/MonoBehaviours.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"

using namespace engine;
using nlohmann::json;

// The default stands in for a missing value: an absent key, an index past the end, or a container
// of the wrong kind, as with "n" on a plain text giving 7. A value that is present is converted
// instead, so "34" gives 34 and 2.9 is cut to 2.
TEST(ExtJson, DefaultsAndForgivingReads) {
  json j = json::parse(R"({"n": 12, "s": "34", "bad": "12abc", "f": 2.9, "t": "hi", "arr": [5, "x"]})");
  struct Case {
    int got, want;
  };
  const Case ints[] = {
      {ExtJson::OptInt(j, "n", -1), 12},      {ExtJson::OptInt(j, "s", -1), 34},
      {ExtJson::OptInt(j, "bad", -1), 0},  // present but not a number: 0, not the default
      {ExtJson::OptInt(j, "f", -1), 2},       {ExtJson::OptInt(j, "missing", -1), -1},
      {ExtJson::OptInt(j["arr"], 0, -1), 5},  {ExtJson::OptInt(j["arr"], 1, -1), 0},
      {ExtJson::OptInt(j["arr"], 2, -1), -1}, {ExtJson::OptInt(json("not an object"), "n", 7), 7},
  };
  for (const Case& c : ints) EXPECT_EQ(c.got, c.want);
  EXPECT_EQ(ExtJson::OptString(j, "t", "d"), "hi");
  EXPECT_EQ(ExtJson::OptString(j, "n", "d"), "12");
  EXPECT_EQ(ExtJson::OptString(j, "none", "d"), "d");
  EXPECT_TRUE(ExtJson::At(j["arr"], 9).is_null());
  // Both values start as null, and the first Put decides what they become: an object with a key,
  // an array without one.
  json built;
  ExtJson::Put(built, "k", 3);
  json list;
  ExtJson::Put(list, 1);
  ExtJson::Put(list, 2);
  EXPECT_EQ(built.dump(), R"({"k":3})");
  EXPECT_EQ(list.dump(), "[1,2]");
}

TEST(CommUtil, RandomBounds) {
  Random::InitState(3);
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(CommUtil::Random(5, 5), 5);
    // The bounds may come in either order. The lower one can be drawn and the upper one cannot,
    // except that equal bounds return that value.
    int v = CommUtil::Random(100, 0);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 100);
  }
  std::map<std::string, int> m;
  ExtSysDic::Put(m, std::string("a"), 4);
  EXPECT_EQ(ExtSysDic::Get(m, std::string("a")), 4);
  // Reading an absent key gives 0 for an int and does not throw.
  EXPECT_EQ(ExtSysDic::Get(m, std::string("b")), 0);
}

TEST(ExtSceneColor, PackedRgba) {
  // The bytes run red, green, blue, alpha from the top: FF, 00, 00, 80. The last is 128, so alpha
  // is 128/255, about 0.5.
  Color c = ExtSceneColor::ToColor(0xFF000080u);
  EXPECT_FLOAT_EQ(c.r, 1.f);
  EXPECT_FLOAT_EQ(c.g, 0.f);
  EXPECT_FLOAT_EQ(c.b, 0.f);
  EXPECT_FLOAT_EQ(c.a, 128.f / 255.f);
}

TEST(ExtendScene, ZIndexIsClampedAmongSiblings) {
  Scene scene;
  SceneObject* p = scene.CreateObject("p");
  SceneObject* kids[4];
  for (auto*& k : kids) k = scene.CreateObject("k", p);
  // Four children have places 0 to 3, so 99 becomes 3 and the order is 0, 2, 3, 1. Then -1 becomes
  // 0, which moves child 2 to the front.
  ExtendScene::SetZIndex(kids[1], 99);
  EXPECT_EQ(p->GetChild(3), kids[1]);
  ExtendScene::SetZIndex(kids[2], -1);
  EXPECT_EQ(p->GetChild(0), kids[2]);
  SceneObject* orphan = scene.CreateObject("orphan");
  ExtendScene::SetZIndex(orphan, 0);  // no parent: nothing happens
  EXPECT_EQ(scene.GetRoot(scene.rootCount() - 1), orphan);
}

TEST(ExtendScene, AddActorAndClearChildren) {
  Scene scene;
  SceneObject* p = scene.CreateObject("p");
  p->transform().localPosition = {100, 0, 0};
  SceneObject* c = scene.CreateObject("c");
  c->transform().localPosition = {5, 6, 7};
  c->transform().localScale = {3, 3, 3};
  ExtendScene::AddActor(p, c, false);
  // Attaching clears x and y and sets the scale to one but keeps z, here 7. These are local
  // values, so the parent's x of 100 does not show in them.
  EXPECT_EQ(c->transform().localPosition, (Vec3{0, 0, 7}));
  EXPECT_EQ(c->transform().localScale, Vec3::One());
  scene.CreateObject("d", p);
  Handle<SceneObject> hc(c);
  ExtendScene::ClearChildren(p, /*cleanUp=*/false);
  EXPECT_EQ(p->childCount(), 0);
  EXPECT_TRUE(hc) << "without clean-up the children are only detached";
  // The child was only detached and still lives, so it can be attached again to try the clearing
  // that destroys.
  ExtendScene::AddActor(p, c, true);
  ExtendScene::ClearChildren(p, /*cleanUp=*/true);
  EXPECT_EQ(p->childCount(), 0);
  EXPECT_FALSE(hc);
}

TEST(MonoBehaviours, DeactivateDestroyAndSpin) {
  Scene scene;
  SceneObject* a = scene.CreateObject("a");
  a->AddComponent<MonoActive>();  // default: off 0.3 s after each activation
  SceneObject* d = scene.CreateObject("d");
  // The time is set after the component is added and still counts, because the wait has not begun
  // yet.
  d->AddComponent<MonoDestroy>()->time = 0.5f;
  Handle<SceneObject> hd(d);
  SceneObject* r = scene.CreateObject("r");
  r->AddComponent<MonoRotate>();
  // Four steps make 0.4 s, past the 0.3 s after which MonoActive switches its object off.
  for (int i = 0; i < 4; ++i) scene.Frame(0.1f);
  EXPECT_FALSE(a->activeSelf());
  a->SetActive(true);
  EXPECT_TRUE(a->activeSelf());
  for (int i = 0; i < 4; ++i) scene.Frame(0.1f);
  EXPECT_FALSE(a->activeSelf()) << "and again after the next activation";
  // By now 0.8 s have passed, beyond the 0.5 s set for MonoDestroy.
  EXPECT_FALSE(hd);
  // The spin is -200 a second, so eight steps of 0.1 s give -160; the tolerance takes up the
  // rounding of the summed steps.
  EXPECT_NEAR(r->transform().localRotation, -200.f * 0.8f, 1e-3);
}
