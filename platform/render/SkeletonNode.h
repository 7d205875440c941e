#pragma once

#include "platform/core/Node.h"
#include "platform/render/SkeletonData.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SkeletonNode;
using SkeletonNodePtr = std::shared_ptr<SkeletonNode>;

// Plays the movements of a skeleton: one sprite per bone, nested as the bones are, posed from
// the movement's keyframes on the Director's clock. A movement that does not loop stops on its
// last frame and calls back (guarded).
class SkeletonNode : public Node {
 public:
  static SkeletonNodePtr create();

  // From the SkeletonDataCache; false (nothing changed) when it has no such data.
  bool setAnimationData(const std::string& name);
  void setData(SkeletonDataPtr data);
  const SkeletonDataPtr& getData() const { return data_; }
  float getAuthoringScale() const { return data_ ? data_->scale : 1; }
  std::vector<std::string> getMovements() const;

  bool play(const std::string& movement);
  bool playWithIndex(int index);
  void stop();
  void pause();
  void resume();
  bool gotoAndPlay(int frame);
  bool gotoAndPause(int frame);
  void setSpeedScale(float scale) { speed_ = scale; }
  float getSpeedScale() const { return speed_; }
  bool isPlaying() const { return playing_; }
  const std::string& getCurrentMovement() const;
  double getCurrentFrame() const { return frame_; }
  void setMovementEndCallback(std::function<void(const std::string&)> callback) { onEnd_ = std::move(callback); }
  // The sprite of a bone, or nullptr.
  SpritePtr getBone(const std::string& bone) const;

  void update(double dt) override;
  void onEnter() override;

 private:
  SkeletonNode() { setAnchorPoint(Vec2{0.5f, 0.5f}); }
  void buildBones();
  void pose();

  SkeletonDataPtr data_;
  std::vector<SpritePtr> bones_;  // in the data's bone order
  const SkeletonData::Movement* movement_ = nullptr;
  double frame_ = 0;
  float speed_ = 1;
  bool playing_ = false;
  std::function<void(const std::string&)> onEnd_;
};

}  // namespace platform
