/*
** tool_heap.h -- one call that routes the heap of a whole session through
** a test's hooks: the list library's allocations (its headers, nodes and
** sort trees) and the tool's own test records.  A record is freed by the
** library once a list has taken it, so the two must always be hooked as a
** pair, with one free behind both.
*/
#ifndef TESTS_SUPPORT_TOOL_HEAP_H
#define TESTS_SUPPORT_TOOL_HEAP_H

#include <cstddef>

using HeapAllocHook = void *(*)(std::size_t Size);
using HeapFreeHook = void (*)(void *Block);

/* Library allocations through LibraryAlloc, record allocations through
** RecordAlloc, every free through Free. */
void InstallToolHeap(HeapAllocHook LibraryAlloc, HeapAllocHook RecordAlloc, HeapFreeHook Free);

/* Both kinds through Alloc. */
inline void InstallToolHeap(HeapAllocHook Alloc, HeapFreeHook Free) {
  InstallToolHeap(Alloc, Alloc, Free);
}

/* Both back to malloc and free. */
void RemoveToolHeap();

#endif /* TESTS_SUPPORT_TOOL_HEAP_H */
