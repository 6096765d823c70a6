/*
** record_heap.h -- where the tool's test records come from.
**
** A record is one std::malloc block: once the list has taken it, the
** library frees it with the node.  The tool itself frees only a record
** that the library refused.  Tests install hooks here (as the library's
** own allocations are hooked) to make a record allocation fail or to count
** records; the hooks must stay compatible with the library's free.
*/
#ifndef TESTTOOL_RECORD_HEAP_H
#define TESTTOOL_RECORD_HEAP_H

#include <cstddef>

#include "records.h"

struct RecordHeapHooksType {
  void *(*Alloc)(std::size_t Size);
  void (*Free)(void *Block);
};
using RecordHeapHooks = RecordHeapHooksType;

/* Route record allocations through Hooks; null restores malloc and free.
** The hooks must stay valid until they are replaced. */
void SetRecordHeapHooks(const RecordHeapHooks *Hooks);

/* A new record with the first 20 characters of Name and Number, or null
** when there is no room. */
DataNodePtr NewDataNode(const char *Name, int16_t Number);

/* Give back a record that no list took. */
void FreeDataNode(DataNodePtr Record);

#endif /* TESTTOOL_RECORD_HEAP_H */
