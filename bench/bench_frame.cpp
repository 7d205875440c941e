// The update half of a frame over 2,000 nodes in groups of 20 under 100 parents, each with a
// running action; a quarter of them also update every frame. No render hook is installed.
// Baseline: a plain loop that steps the same actions and calls the same updates straight from
// two vectors, so the ratio is what the director's action manager and scheduler add to the work
// of the entries themselves.
#include "BenchTurns.h"

#include "platform/core/Actions.h"
#include "platform/core/Director.h"

#include <vector>

using namespace platform;

namespace {

class Spinner : public Node {
 public:
  void update(double dt) override { setRotation(getRotation() + static_cast<float>(dt * 90)); }
};

struct Tree {
  std::vector<ActionPtr> actions;
  std::vector<Node*> updating;

  explicit Tree(const ScenePtr& scene) {
    for (int group = 0; group < 100; ++group) {
      auto parent = Node::create();
      scene->addChild(parent);
      for (int i = 0; i < 19; ++i) {
        auto node = std::make_shared<Spinner>();
        parent->addChild(node, i % 3);
        const ActionIntervalPtr loop = Sequence::create({MoveBy::create(0.5, {10, 0}), FadeTo::create(0.25, 128),
                                                         MoveBy::create(0.5, {-10, 0}), FadeTo::create(0.25, 255)});
        actions.push_back(node->runAction(RepeatForever::create(loop)));
        if (i % 4 == 0) {
          node->scheduleUpdate();
          updating.push_back(node.get());
        }
      }
      actions.push_back(parent->runAction(RepeatForever::create(RotateBy::create(2, 360))));
    }
  }

  void stepPlainly(double dt) const {
    for (const ActionPtr& action : actions) action->step(dt);
    for (Node* node : updating) node->update(dt);
  }
};

void BM_FrameOf2000Nodes(benchmark::State& state) {
  Director& director = Director::instance();
  director.reset();
  director.useSimulatedClock();
  auto scene = Scene::create();
  director.runWithScene(scene);
  const Tree tree(scene);
  director.step(Director::kFrameDt);
  bench::timeInTurns(
      state, [&] { director.step(Director::kFrameDt); }, [&] { tree.stepPlainly(Director::kFrameDt); });
  state.SetLabel("2000 nodes, per frame");
  director.reset();
}
BENCHMARK(BM_FrameOf2000Nodes)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
