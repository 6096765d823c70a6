/*
** heap.h -- where the library's blocks come from (internal, not installed).
**
** Every block the library allocates or frees passes through LLHeap_Alloc
** and LLHeap_Free.  In the library that programs link they are malloc()
** and free() themselves: no hook, no state.  The tests' build of the
** library (the target listlib_internals, compiled with LISTLIB_HEAP_SEAM)
** sends them through hooks that a test installs: that is how tests make a
** chosen allocation fail and count what is freed.  Callers of the library
** never see this seam.
*/
#ifndef LISTLIB_HEAP_H
#define LISTLIB_HEAP_H

#include <stddef.h>
#include <stdlib.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct LLHeapHooksType {
  void *(*Alloc)(size_t Size);
  void (*Free)(void *Block);
} LLHeapHooks;

/* Route the tests' build of the library through Hooks; null restores
** malloc and free.  The hooks must stay valid until they are replaced.
** Only listlib_internals has this routine. */
void LLHeap_SetHooks(const LLHeapHooks *Hooks);

#ifdef LISTLIB_HEAP_SEAM
void *LLHeap_Alloc(size_t Size);
void LLHeap_Free(void *Block);
#else
static inline void *LLHeap_Alloc(size_t Size) { return malloc(Size); }
static inline void LLHeap_Free(void *Block) { free(Block); }
#endif

#ifdef __cplusplus
}
#endif

#endif /* LISTLIB_HEAP_H */
