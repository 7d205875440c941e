#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class Node;
class Action;
using ActionPtr = std::shared_ptr<Action>;

// Something that changes a node over time. An action can be built once and run later or
// several times (one run at a time; clone() for parallel runs).
class Action {
 public:
  static constexpr int kInvalidTag = -1;
  // Tolerance for time comparisons, so that frames summing to a duration complete it.
  static constexpr double kTimeEpsilon = 1e-9;

  virtual ~Action() = default;

  // A fresh copy in its initial state.
  virtual ActionPtr clone() const = 0;
  // Takes start values from the target; called when the action starts running.
  virtual void startWithTarget(Node* target);
  // Advances by dt seconds.
  virtual void step(double dt) = 0;
  // Applies the state at progress t in [0, 1].
  virtual void update(double t) = 0;
  virtual bool isDone() const = 0;
  // Ends the run (finished or stopped); the action no longer touches its target.
  virtual void stop();

  Node* getTarget() const { return target_; }
  // Counts starts; lets a composite notice that a callback restarted it.
  std::uint64_t getRunCount() const { return runCount_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

 protected:
  Action() = default;
  // Copies keep the tag but not the run state.
  Action(const Action& other) : tag_(other.tag_) {}
  Action& operator=(const Action&) = delete;

  Node* target_ = nullptr;

 private:
  friend class ActionManager;
  friend class Node;

  int tag_ = kInvalidTag;
  std::uint64_t startFrame_ = 0;
  std::uint64_t runCount_ = 0;
};

}  // namespace platform
