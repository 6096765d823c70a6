/*
** counting_heap.h -- a heap for tests and fuzzing, installed under the
** list library through LLHeap_SetHooks.
**
** It knows every block that is live, so a check can compare the live
** blocks with the ones the lists should hold; it makes one chosen
** allocation fail; and it records, without freeing anything, every free
** of a block that is not live (a double free or a foreign pointer).
** Contents blocks that the caller hands to the library come from
** TrackedAlloc, so their frees by the library are seen as well.
*/
#ifndef LL_COUNTING_HEAP_H
#define LL_COUNTING_HEAP_H

#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "heap.h"

namespace llcheck {

struct CountingHeapState {
  std::unordered_set<const void *> Live;
  std::vector<const void *> FreedLog; /* frees since the log was cleared */
  long Allocations = 0;               /* through the hooks, successful */
  long Countdown = -1;                /* hook allocations left before one fails; -1: none */
  bool FailureHit = false;            /* the chosen allocation was refused */
  std::string Fault;                  /* the first bad free, empty while none */
};

inline CountingHeapState TheHeap;

inline void *TrackedAlloc(size_t Size) {
  void *Block = std::malloc(Size == 0 ? 1 : Size);
  if (Block == nullptr) {
    std::abort(); /* the test machine itself is out of memory */
  }
  TheHeap.Live.insert(Block);
  return Block;
}

inline void TrackedFree(void *Block) {
  if (Block == nullptr) {
    if (TheHeap.Fault.empty()) {
      TheHeap.Fault = "free of a null pointer";
    }
    return;
  }
  if (TheHeap.Live.erase(Block) == 0) {
    if (TheHeap.Fault.empty()) {
      TheHeap.Fault = "free of a block that is not live (double free or foreign pointer)";
    }
    return;
  }
  TheHeap.FreedLog.push_back(Block);
  std::free(Block);
}

inline void *HookAlloc(size_t Size) {
  if (TheHeap.Countdown == 0) {
    TheHeap.Countdown = -1;
    TheHeap.FailureHit = true;
    return nullptr;
  }
  if (TheHeap.Countdown > 0) {
    TheHeap.Countdown--;
  }
  TheHeap.Allocations++;
  return TrackedAlloc(Size);
}

inline const LLHeapHooks CountingHooks = {HookAlloc, TrackedFree};

/* Start from an empty heap record and route the library through it. */
inline void InstallCountingHeap() {
  TheHeap = CountingHeapState{};
  LLHeap_SetHooks(&CountingHooks);
}

/* Back to malloc and free; blocks still live (leaks a check has already
** reported) are freed so that one failure does not cascade. */
inline void RemoveCountingHeap() {
  LLHeap_SetHooks(nullptr);
  for (const void *Block : TheHeap.Live) {
    std::free(const_cast<void *>(Block));
  }
  TheHeap = CountingHeapState{};
}

/* The library's allocation number Index (0 = the next one) fails; the
** ones before and after it succeed. */
inline void FailAllocation(long Index) {
  TheHeap.Countdown = Index;
  TheHeap.FailureHit = false;
}

inline void FailNoAllocation() { TheHeap.Countdown = -1; }

} // namespace llcheck

#endif /* LL_COUNTING_HEAP_H */
