/*
** lists.h -- the three containers every case compares: the library's list,
** std::list<void *>, and a <sys/queue.h> TAILQ of malloc'd entries.  Each
** node or entry holds one malloc'd contents block, and deleting one frees
** that block too, as the library's delete does.
*/
#ifndef BENCH_LISTS_H
#define BENCH_LISTS_H

#include <sys/queue.h>

#include <cstdlib>
#include <list>
#include <vector>

#include "library.h"
#include "llist.h"
#include "records.h"

/* The links first, then the contents: the same shape as a library node. */
struct Entry {
  TAILQ_ENTRY(Entry) Link;
  void *Contents;
};
TAILQ_HEAD(EntryQueue, Entry);

using StdList = std::list<void *>;

inline Entry *NewEntry(void *Contents) {
  auto *Made = static_cast<Entry *>(std::malloc(sizeof(Entry)));
  Made->Contents = Contents;
  return Made;
}

/* Unlink Gone from Queue and free it with its contents. */
inline void DeleteEntry(EntryQueue *Queue, Entry *Gone) {
  TAILQ_REMOVE(Queue, Gone, Link);
  std::free(Gone->Contents);
  std::free(Gone);
}

/* Lists of one record per key, in key order, each record allocated just
** before the node that holds it (the way a program fills a list); the
** library's through the build L. */
template <const Routines &L> LListPtr BuildLibList(const std::vector<RecordKey> &Keys) {
  LListPtr List = L.Create();
  for (const RecordKey &Key : Keys) {
    L.AddAtTail(List, NewRecord(Key.Number, Key.Name));
  }
  return List;
}
StdList BuildStdList(const std::vector<RecordKey> &Keys);
/* The queue head is self-referential, so it is filled in place. */
void BuildTailq(EntryQueue *Queue, const std::vector<RecordKey> &Keys);

/* The entry at 1-based Position, counted from the first. */
Entry *EntryAt(EntryQueue *Queue, int Position);

/* Free every node and its contents. */
void DeleteStdList(StdList &List);
void DeleteTailq(EntryQueue *Queue);

/* The numbers from head to tail, to check a case did what it claims. */
std::vector<int16_t> Numbers(LListPtr List);
std::vector<int16_t> Numbers(const StdList &List);

#endif /* BENCH_LISTS_H */
