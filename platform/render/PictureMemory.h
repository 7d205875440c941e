#pragma once

namespace platform::PictureMemory {

// Keeps the memory of pictures let go for the pictures that follow (the next screen's sheets),
// instead of handing it back to the system at once. Called first thing in main, before any picture
// is made: called later, the textures of a level measured no faster. More calls do nothing.
void keepForReuse();

}  // namespace platform::PictureMemory
