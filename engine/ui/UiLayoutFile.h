#pragma once

#include <string>

#include "platform/core/Node.h"

// The layout file reader's operations beside the layout scale.
namespace UiLayoutParser {

// Builds the screen of one layout file and returns the node of its top entry;
// null when the file gives no document or its top entry built no node. Bad
// entries are logged and skipped.
platform::NodePtr parse(const std::string& file);

}  // namespace UiLayoutParser
