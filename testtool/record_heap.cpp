/*
 * Allocates, fills and frees test records through malloc and free or the installed hooks.
 * CurrentHooks is looked up at each call, so replacing hooks also changes how records made earlier
 * are freed.
 */
#include "record_heap.h"

#include <cstdlib>

namespace {
const RecordHeapHooks *CurrentHooks = nullptr;
}

void SetRecordHeapHooks(const RecordHeapHooks *Hooks) { CurrentHooks = Hooks; }

DataNodePtr NewDataNode(const char *Name, int16_t Number) {
  void *Block = CurrentHooks != nullptr ? CurrentHooks->Alloc(sizeof(DataNode))
                                        : std::malloc(sizeof(DataNode));
  auto Record = static_cast<DataNodePtr>(Block);
  if (Record == nullptr) {
    return nullptr;
  }
  StoreName(Record, Name);
  Record->number = Number;
  return Record;
}

void FreeDataNode(DataNodePtr Record) {
  if (CurrentHooks != nullptr) {
    CurrentHooks->Free(Record);
  } else {
    std::free(Record);
  }
}
