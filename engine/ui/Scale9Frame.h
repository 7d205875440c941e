#pragma once

#include <string>

#include "platform/core/Node.h"

// A nine-slice sprite of the frame shown at the layout scale; null when the frame is unknown.
// Layouts and the widgets that draw their own backgrounds (dialog, toast) make them alike.
platform::NodePtr createScale9Sprite(const std::string& frameName);
