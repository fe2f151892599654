/*
 * Gives out zeroed memory and takes it back; free_zeroed must get the size allocate_zeroed got,
 * since that size alone chooses between unmapping and free.
 */
#include "platform/zeroed_table.h"

#include <sys/mman.h>

#include <cstdlib>

namespace zuv {

namespace {

// From this size on a table gets pages of its own.
constexpr size_t kMappedSize = 8192;

}  // namespace

void* allocate_zeroed(size_t size) {
  if (size >= kMappedSize) {
    void* memory =
        ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return memory;
  }
  // A zero size asks for one byte, because calloc(0) may return null, which would read as a
  // failure here.
  void* memory = std::calloc(size == 0 ? 1 : size, 1);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

void free_zeroed(void* memory, size_t size) noexcept {
  if (memory == nullptr) return;
  if (size >= kMappedSize) {
    ::munmap(memory, size);
  } else {
    std::free(memory);
  }
}

}  // namespace zuv
