#pragma once

namespace platform::PictureMemory {

// Keeps the memory of pictures let go for the pictures that follow (the next screen's sheets),
// instead of handing it back to the system at once. Once for the process; more calls do nothing.
void keepForReuse();

}  // namespace platform::PictureMemory
