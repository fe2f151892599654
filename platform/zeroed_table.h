// The large tables of a run (name banks, token memory, cross references, scraps) start filled
// with zeros. A large table is mapped fresh from the system, which gives its pages zeroed when
// they are first touched, so a table costs no writing at start-up and a short run touches only
// the pages it uses; a small one comes from calloc. Elements are never written on
// construction, since the zero they would get is already there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace zuv {

// size bytes of zeros; throws std::bad_alloc when there is no memory.
void* allocate_zeroed(size_t size);
// Gives back memory from allocate_zeroed of that size.
void free_zeroed(void* memory, size_t size) noexcept;

template <typename T>
struct ZeroedAllocator {
  static_assert(std::is_trivial_v<T>, "only tables of plain values start as zeros");
  using value_type = T;

  ZeroedAllocator() = default;
  template <typename U>
  explicit ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

  T* allocate(size_t n) {
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(allocate_zeroed(n * sizeof(T)));
  }
  void deallocate(T* p, size_t n) noexcept { free_zeroed(p, n * sizeof(T)); }

  // A value-initialised element is the zero the memory already holds.
  template <typename U>
  void construct(U*) noexcept {}
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }

  template <typename U>
  bool operator==(const ZeroedAllocator<U>&) const noexcept {
    return true;
  }
};

// A table of n zeros: ZeroedTable<uint16_t> table(n).
template <typename T>
using ZeroedTable = std::vector<T, ZeroedAllocator<T>>;

}  // namespace zuv
