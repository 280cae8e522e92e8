/*
 * Checks when a scene calls its components and how its object tree behaves. A recording component
 * writes each call into a list owned by the test, and the tests compare that list with the exact
 * expected order after creating, activating, stepping or destroying objects. The list is cleared
 * between phases so each comparison covers one step. The last two tests use no recorder and look
 * at sibling order, path lookup and placement under a new parent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
// Records every lifecycle call it receives, with its name, into a shared list.
class Recorder : public Component {
 public:
  // Keeps a plain pointer to the list and does not own it. OnDisable and OnDestroy may write to it
  // while the scene is torn down, so the list has to be declared before the scene.
  Recorder(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void Awake() override { log_->push_back(tag_ + ".Awake"); }
  void Start() override { log_->push_back(tag_ + ".Start"); }
  void Update() override { log_->push_back(tag_ + ".Update"); }
  void LateUpdate() override { log_->push_back(tag_ + ".LateUpdate"); }
  void FixedUpdate() override { log_->push_back(tag_ + ".FixedUpdate"); }
  void OnEnable() override { log_->push_back(tag_ + ".OnEnable"); }
  void OnDisable() override { log_->push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { log_->push_back(tag_ + ".OnDestroy"); }

 private:
  std::vector<std::string>* log_;
  std::string tag_;
};

// Drops the entries that end in suffix and keeps the order of the rest. "Update" also removes
// "c.LateUpdate" and "c.FixedUpdate", since both end that way. The size test comes first because a
// shorter entry would make the start position wrap around.
std::vector<std::string> Without(const std::vector<std::string>& log, const std::string& suffix) {
  std::vector<std::string> out;
  for (auto& s : log)
    if (s.size() < suffix.size() || s.compare(s.size() - suffix.size(), suffix.size(), suffix) != 0)
      out.push_back(s);
  return out;
}
}  // namespace

TEST(Lifecycle, FrameOrderAcrossComponents) {
  std::vector<std::string> log;  // outlives the scene, whose teardown still logs
  Scene scene;
  scene.CreateObject("a")->AddComponent<Recorder>(&log, "a");
  scene.CreateObject("b")->AddComponent<Recorder>(&log, "b");
  scene.AddEndOfFrameHook([&] { log.push_back("drain"); });
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  log.clear();
  // The expected list holds no FixedUpdate although a fixed step is due: a component that has not
  // had its Start yet is not given one.
  scene.Frame(0.021f);  // one fixed step
  EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                           "b.LateUpdate", "drain"}));
  log.clear();
  scene.Frame(0.021f);  // the accumulated remainder makes this a fixed step too
  EXPECT_EQ(log, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                           "a.LateUpdate", "b.LateUpdate", "drain"}));
}

TEST(Lifecycle, FixedStepsAccumulateAndFrameTimeIsClamped) {
  std::vector<std::string> log;  // outlives the scene, whose teardown still logs
  Scene scene;
  scene.CreateObject("a")->AddComponent<Recorder>(&log, "a");
  scene.Frame(0.001f);  // Start happens here
  log.clear();
  // The 0.001 s left from the frame before plus the clamped 0.1 s make 0.101 s, which holds five
  // steps of 0.02 s. Without the clamp, 5 s would run about 250.
  scene.Frame(5.0f);  // a stall: clamped to 0.1 s, five fixed steps
  int fixed = 0;
  for (auto& s : log) fixed += s == "a.FixedUpdate";
  EXPECT_EQ(fixed, 5);
  EXPECT_FLOAT_EQ(Time::deltaTime, Time::maximumDeltaTime);
}

TEST(Lifecycle, ActivationWakesAndSleepsTheSubtree) {
  std::vector<std::string> log;  // outlives the scene, whose teardown still logs
  Scene scene;
  SceneObject* parent = scene.CreateObject("parent");
  // Switched off before the child exists, so the recorder is added under an inactive parent. The
  // child's own flag stays on, but it is not active in the hierarchy.
  parent->SetActive(false);
  SceneObject* child = scene.CreateObject("child", parent);
  child->AddComponent<Recorder>(&log, "c");
  EXPECT_TRUE(log.empty()) << "an inactive object's component must not wake";
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  log.clear();
  // The child now sleeps by its own flag, so toggling the parent adds nothing and the single
  // OnDisable comes from this line.
  child->SetActive(false);
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"})) << "a child inactive itself stays asleep";
  log.clear();
  child->SetActive(true);
  scene.Frame(0.01f);
  // No second Awake is expected: it runs once, on the first activation. Start was still owed,
  // because no frame had run until now.
  EXPECT_EQ(Without(log, "Update"), (std::vector<std::string>{"c.OnEnable", "c.Start"}));
}

TEST(Lifecycle, DestroyDetachesNowAndHandlesReadNull) {
  std::vector<std::string> log;  // outlives the scene, whose teardown still logs
  Scene scene;
  SceneObject* parent = scene.CreateObject("parent");
  SceneObject* child = scene.CreateObject("child", parent);
  auto* rec = child->AddComponent<Recorder>(&log, "c");
  // Handles are taken while the objects live. After Destroy the test asks only these, not the raw
  // pointers.
  Handle<SceneObject> h(child);
  Handle<Recorder> hc(rec);
  scene.Frame(0.01f);
  log.clear();
  scene.Destroy(child);
  EXPECT_EQ(parent->childCount(), 0) << "destroy must detach at once";
  EXPECT_EQ(h.get(), nullptr);
  EXPECT_EQ(hc.get(), nullptr);
  // Both calls are made inside Destroy, without waiting for the end of a frame.
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
  log.clear();
  scene.Frame(0.01f);
  EXPECT_TRUE(log.empty()) << "a destroyed component gets no more frames";
}

TEST(Lifecycle, SiblingOrderAndFind) {
  Scene scene;
  SceneObject* root = scene.CreateObject("Canvas");
  SceneObject* a = scene.CreateObject("A", root);
  SceneObject* b = scene.CreateObject("B", root);
  scene.CreateObject("Title", b);
  EXPECT_EQ(b->GetSiblingIndex(), 1);
  b->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  // The path begins with the root object's own name and goes down one child per slash. A part that
  // does not match gives null.
  EXPECT_EQ(scene.Find("Canvas/B/Title"), b->GetChild(0));
  EXPECT_EQ(scene.Find("Canvas/C"), nullptr);
}

TEST(Lifecycle, ReparentKeepsWorldPlacement) {
  Scene scene;
  SceneObject* p = scene.CreateObject("p");
  p->transform().localPosition = {10, 0};
  p->transform().localRotation = 90;
  p->transform().localScale = {2, 2, 1};
  SceneObject* c = scene.CreateObject("c");
  c->transform().localPosition = {10, 4};
  // Keeping the world place means solving for new local values: (10, 4) minus the parent's (10, 0)
  // is (0, 4), turned back by 90 degrees it is (4, 0), and divided by the scale of 2 it is (2, 0).
  c->SetParent(p, true);
  Vec3 w = c->transform().position();
  EXPECT_NEAR(w.x, 10, 1e-4);
  EXPECT_NEAR(w.y, 4, 1e-4);
  // Under a parent rotated by 90 and scaled by 2, (10, 4) is local (2, 0).
  EXPECT_NEAR(c->transform().localPosition.x, 2, 1e-4);
  EXPECT_NEAR(c->transform().localPosition.y, 0, 1e-4);
  c->SetParent(nullptr, false);
  EXPECT_NEAR(c->transform().position().x, 2, 1e-4) << "without world stays the local values are kept";
}
