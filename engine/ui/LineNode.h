#pragma once

#include <memory>

#include "platform/core/Node.h"

class LineNode;
using LineNodePtr = std::shared_ptr<LineNode>;

// Lines up pushed nodes in a row (left to right) or a column (bottom to top) and
// grows to hold them. Earlier nodes are not moved when a later one changes the
// row's height or the column's width.
class LineNode : public platform::Node {
public:
    static LineNodePtr create(bool isH);

    // The gap is in pixels, not scaled.
    void push(const platform::NodePtr& node, double gap = 2);
    void setHorizontal(bool isH) { isH_ = isH; }
    bool isHorizontal() const { return isH_; }

private:
    bool isH_ = true;
};
