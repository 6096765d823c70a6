#include "tool_heap.h"

#include "heap.h"
#include "record_heap.h"

namespace {
/* The hooks must stay valid while they are installed. */
LLHeapHooks LibraryHooks;
RecordHeapHooks RecordHooks;
} // namespace

void InstallToolHeap(HeapAllocHook LibraryAlloc, HeapAllocHook RecordAlloc, HeapFreeHook Free) {
  LibraryHooks = LLHeapHooks{LibraryAlloc, Free};
  RecordHooks = RecordHeapHooks{RecordAlloc, Free};
  LLHeap_SetHooks(&LibraryHooks);
  SetRecordHeapHooks(&RecordHooks);
}

void RemoveToolHeap() {
  SetRecordHeapHooks(nullptr);
  LLHeap_SetHooks(nullptr);
}
