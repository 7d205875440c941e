#include <benchmark/benchmark.h>

#include "platform/core/Actions.h"
#include "platform/core/Director.h"

using namespace platform;

namespace {

class Spinner : public Node {
 public:
  void update(double dt) override { setRotation(getRotation() + static_cast<float>(dt * 90)); }
};

// 2,000 nodes in groups of 20 under 100 parents, each with a running action; a quarter of them
// also update every frame. Only the frame's update work runs: no render hook is installed.
void buildTree(const ScenePtr& scene) {
  for (int group = 0; group < 100; ++group) {
    auto parent = Node::create();
    scene->addChild(parent);
    for (int i = 0; i < 19; ++i) {
      auto node = std::make_shared<Spinner>();
      parent->addChild(node, i % 3);
      const ActionIntervalPtr loop =
          Sequence::create({MoveBy::create(0.5, {10, 0}), FadeTo::create(0.25, 128),
                            MoveBy::create(0.5, {-10, 0}), FadeTo::create(0.25, 255)});
      node->runAction(RepeatForever::create(loop));
      if (i % 4 == 0) node->scheduleUpdate();
    }
    parent->runAction(RepeatForever::create(RotateBy::create(2, 360)));
  }
}

void BM_FrameOf2000Nodes(benchmark::State& state) {
  Director& director = Director::instance();
  director.reset();
  director.useSimulatedClock();
  auto scene = Scene::create();
  director.runWithScene(scene);
  buildTree(scene);
  director.step(Director::kFrameDt);
  for (auto _ : state) director.step(Director::kFrameDt);
  state.SetLabel("2000 nodes, per frame");
  director.reset();
}

}  // namespace

BENCHMARK(BM_FrameOf2000Nodes)->Unit(benchmark::kMicrosecond);
