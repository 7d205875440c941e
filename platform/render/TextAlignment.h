#pragma once

namespace platform {

enum class TextHAlignment { Left, Center, Right };

}  // namespace platform
