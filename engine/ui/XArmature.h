#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/NodeExtend.h"
#include "platform/render/SkeletonNode.h"

class XArmature;
using XArmaturePtr = std::shared_ptr<XArmature>;

// A skeletal animation of layout entries, sized through the skeleton's authoring
// scale. The node holds the platform skeleton as its one child and takes its size.
class XArmature : public NodeExtend<platform::Node> {
public:
    static XArmaturePtr create();

    // Throws std::runtime_error when the skeleton store has no data of that name.
    void setAnimationData(const std::string& dataName);
    const std::string& getAnimationDataName() const { return dataName_; }

    void play(const std::string& movement) { skeleton_->play(movement); }
    void playWithIndex(int index) { skeleton_->playWithIndex(index); }
    void stop() { skeleton_->stop(); }
    void pause() { skeleton_->pause(); }
    void resume() { skeleton_->resume(); }
    void gotoAndPlay(int frame) { skeleton_->gotoAndPlay(frame); }
    void gotoAndPause(int frame) { skeleton_->gotoAndPause(frame); }
    void setSpeedScale(float factor) { skeleton_->setSpeedScale(factor); }
    float getSpeedScale() const { return skeleton_->getSpeedScale(); }
    std::vector<std::string> getMovements() const { return skeleton_->getMovements(); }

    platform::Size getDisplaySize() const;
    void setDisplaySize(double width, double height, bool sameScale);
    void setDisplayScale(double factor);
    bool isSized() const { return sized_; }
    double getContentScale() const { return contentScale_; }
    const platform::SkeletonNodePtr& getSkeleton() const { return skeleton_; }

    XArmature() = default;

private:
    platform::SkeletonNodePtr skeleton_;
    bool sized_ = false;
    double contentScale_ = 1;
    std::string dataName_;
};
