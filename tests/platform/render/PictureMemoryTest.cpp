#include "platform/render/PictureMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

// A sheet-sized picture comes from the heap and its memory stays there once freed, so the next
// picture reuses those pages instead of faulting in fresh ones.
TEST(PictureMemoryTest, ASheetSizedPictureIsServedFromTheHeapAndItsMemoryKept) {
  platform::PictureMemory::keepForReuse();
  constexpr std::size_t kSheet = 16u << 20;
  const std::size_t mappedBefore = mallinfo2().hblks;
  void* picture = std::malloc(kSheet);
  ASSERT_NE(picture, nullptr);
  std::memset(picture, 1, kSheet);
  EXPECT_EQ(mallinfo2().hblks, mappedBefore) << "the picture was mapped on its own";
  std::free(picture);
  EXPECT_GE(mallinfo2().keepcost, kSheet) << "the freed picture went back to the system";
}

#else

TEST(PictureMemoryTest, ASheetSizedPictureIsServedFromTheHeapAndItsMemoryKept) {
  GTEST_SKIP() << "the heap here is not the C library's own";
}

#endif

}  // namespace
