/*
** heap.h -- the library's one way to the heap (internal, not installed).
**
** Every block the library allocates or frees passes through LLHeap_Alloc
** and LLHeap_Free, which call malloc() and free() unless a test has
** installed hooks: that is how tests make a chosen allocation fail and
** count what is freed.  Callers of the library never see this seam.
*/
#ifndef LISTLIB_HEAP_H
#define LISTLIB_HEAP_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct LLHeapHooksType {
  void *(*Alloc)(size_t Size);
  void (*Free)(void *Block);
} LLHeapHooks;

/* Route the library's allocations through Hooks; null restores malloc and
** free.  The hooks must stay valid until they are replaced. */
void LLHeap_SetHooks(const LLHeapHooks *Hooks);

void *LLHeap_Alloc(size_t Size);
void LLHeap_Free(void *Block);

#ifdef __cplusplus
}
#endif

#endif /* LISTLIB_HEAP_H */
