/*
** heap.cpp -- the heap seam of the tests' build of the library; compiled
** only into listlib_internals, with LISTLIB_HEAP_SEAM.
*/
#include "heap.h"

#include <cstdlib>

namespace {
const LLHeapHooks *CurrentHooks = nullptr;
}

extern "C" void LLHeap_SetHooks(const LLHeapHooks *Hooks) { CurrentHooks = Hooks; }

extern "C" void *LLHeap_Alloc(size_t Size) {
  return CurrentHooks != nullptr ? CurrentHooks->Alloc(Size) : std::malloc(Size);
}

extern "C" void LLHeap_Free(void *Block) {
  if (CurrentHooks != nullptr) {
    CurrentHooks->Free(Block);
  } else {
    std::free(Block);
  }
}
