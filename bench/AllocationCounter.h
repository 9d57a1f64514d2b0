#pragma once
// Counts heap allocations made by the whole benchmark process (operator new is replaced in
// AllocationCounter.cpp), so a benchmark can report allocations per iteration.
#include <cstdint>

namespace bench {

uint64_t AllocationCount();

// Allocations between construction and Count().
class AllocationScope {
 public:
  AllocationScope() : _start(AllocationCount()) {}
  uint64_t Count() const { return AllocationCount() - _start; }

 private:
  uint64_t _start;
};

}  // namespace bench
