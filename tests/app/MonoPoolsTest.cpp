/*
 * Checks how MonoPools fills itself, hands objects out and takes them back. Set-up configures a
 * pool with two named templates, one of them listed twice, and an empty entry, then wakes it.
 * Tests call Spawn and DeSpawn directly or step frames to let the fill advance. Idle objects are
 * children of the pool, spawned ones sit under the given parent, and an object's name ties it to
 * its pool.
 */
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/MonoPools.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {
// The copy is made as "unnamed", so finding the template's name on a spawned object proves that
// the pool set it.
Template Named(const std::string& name) {
  return Template{name, [](SceneObject* parent) {
                    SceneObject* o = Scene::Current()->CreateObject("unnamed", parent);
                    Scene::Current()->CreateObject("child", o);
                    return o;
                  }};
}

class MonoPoolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.CreateObject("GameApp")->AddComponent<GameApp>();
    SceneObject* poolObj = scene.CreateObject("Pools");
    poolObj->SetActive(false);  // configure before waking, as the scene builder does
    pools = poolObj->AddComponent<MonoPools>();
    pools->objList = {Named("layFood"), Template{}, Named("layBody"), Named("layFood")};
    pools->originCount = 2;
    poolObj->SetActive(true);
    world = scene.CreateObject("World");
  }
  Scene scene;
  MonoPools* pools = nullptr;
  SceneObject* world = nullptr;
};
}  // namespace

TEST_F(MonoPoolsTest, SpawnBeforeTheFillMakesAFreshCopyNamedLikeTheTemplate) {
  EXPECT_EQ(MonoPools::Ins, pools);
  SceneObject* o = pools->Spawn("layBody", world);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->name(), "layBody");
  EXPECT_EQ(o->parent(), world);
  EXPECT_TRUE(o->activeInHierarchy());
  EXPECT_EQ(pools->Spawn("noSuchPool", world), nullptr);
}

TEST_F(MonoPoolsTest, FillsOneTemplatePerFrameAndSkipsEmptyAndDuplicateEntries) {
  scene.Frame(0.016f);  // Start: the fill begins with the first template
  EXPECT_EQ(pools->IdleCount("layFood"), 2u);
  EXPECT_EQ(pools->IdleCount("layBody"), 0u);
  // The empty second entry costs no frame of its own: layBody, third in the list, is already
  // filled here.
  scene.Frame(0.016f);
  EXPECT_EQ(pools->IdleCount("layBody"), 2u);
  scene.Frame(0.016f);
  EXPECT_EQ(pools->IdleCount("layFood"), 2u) << "the duplicate template makes nothing";
  EXPECT_FALSE(pools->gameObject()->activeSelf()) << "idle objects sit under an inactive pool";
}

TEST_F(MonoPoolsTest, SpawnDeSpawnSpawnReturnsTheSameObject) {
  // No frame has run, so the pool is still empty and this is a fresh copy. Once returned it is the
  // only idle object, which is why the next Spawn has to give back the same pointer.
  SceneObject* a = pools->Spawn("layFood", world);
  pools->DeSpawn(a, 5.f);  // a pooled object returns at once; the delay is not used
  EXPECT_EQ(a->parent(), pools->gameObject());
  EXPECT_EQ(pools->IdleCount("layFood"), 1u);
  EXPECT_EQ(pools->Spawn("layFood", world), a);
  EXPECT_EQ(a->parent(), world);
}

TEST_F(MonoPoolsTest, DeSpawnOfAForeignObjectDestroysItAfterTheDelay) {
  SceneObject* stranger = scene.CreateObject("stranger", world);
  // The handle reads false once its object is destroyed, while the raw pointer could no longer be
  // used to find out.
  Handle<SceneObject> h(stranger);
  pools->DeSpawn(stranger, 2.f);
  // Nineteen steps make 1.9 s, short of the 2 s delay; the 0.11 s step then passes it with a
  // margin for rounding.
  for (int i = 0; i < 19; ++i) scene.Frame(0.1f);
  EXPECT_TRUE(h);
  scene.Frame(0.11f);
  EXPECT_FALSE(h);

  SceneObject* renamed = pools->Spawn("layFood", world);
  renamed->SetName("layFoodX");
  Handle<SceneObject> hr(renamed);
  pools->DeSpawn(renamed, 0);
  scene.Frame(0.016f);
  EXPECT_FALSE(hr) << "an object renamed after spawning is destroyed, not pooled";
}
