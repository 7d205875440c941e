#include "platform/render/PictureMemory.h"

// Any C library header defines __GLIBC__: without one first the check below is always false.
#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::PictureMemory {

namespace {

// Larger than any sheet the game ships (16 MB at 2048 x 2048), far below the largest picture a
// texture may be.
constexpr int kLargestReused = 32 << 20;
// How much free memory may stay at the top of the heap before it goes back.
constexpr int kKeptFree = 128 << 20;

}  // namespace

// Pictures come and go by megabytes when screens change. By default each one is mapped from the
// system alone and unmapped when freed, so the next screen's pictures get fresh pages, which the
// system must fault in and clear one by one: that costs several times the decoding itself.
void keepForReuse() {
#if defined(__GLIBC__)
  static const bool kept = [] {
    mallopt(M_MMAP_THRESHOLD, kLargestReused);
    mallopt(M_TRIM_THRESHOLD, kKeptFree);
    return true;
  }();
  (void)kept;
#endif
}

}  // namespace platform::PictureMemory
