/*
 * Builds, reads and frees the lists that the library's own is compared with. Each list owns its
 * contents blocks, so deleting it frees the blocks along with the nodes.
 */
#include "lists.h"

StdList BuildStdList(const std::vector<RecordKey> &Keys) {
  StdList List;
  for (const RecordKey &Key : Keys) {
    List.push_back(NewRecord(Key.Number, Key.Name));
  }
  return List;
}

void BuildTailq(EntryQueue *Queue, const std::vector<RecordKey> &Keys) {
  TAILQ_INIT(Queue);
  for (const RecordKey &Key : Keys) {
    Entry *Made = NewEntry(NewRecord(Key.Number, Key.Name));
    TAILQ_INSERT_TAIL(Queue, Made, Link);
  }
}

// Position must lie between 1 and the queue's length, as the loop does not test for the end. For 3
// it steps twice, from the first entry to the third.
Entry *EntryAt(EntryQueue *Queue, int Position) {
  Entry *Found = TAILQ_FIRST(Queue);
  while (--Position > 0) {
    Found = TAILQ_NEXT(Found, Link);
  }
  return Found;
}

void DeleteStdList(StdList &List) {
  for (void *Contents : List) {
    std::free(Contents);
  }
  // clear frees only the nodes; the blocks they pointed to had to go first.
  List.clear();
}

void DeleteTailq(EntryQueue *Queue) {
  Entry *Next = TAILQ_FIRST(Queue);
  while (Next != nullptr) {
    Entry *Gone = Next;
    // The link is read while the entry still exists.
    Next = TAILQ_NEXT(Gone, Link);
    std::free(Gone->Contents);
    std::free(Gone);
  }
  TAILQ_INIT(Queue);
}

std::vector<int16_t> Numbers(LListPtr List) {
  std::vector<int16_t> Seen;
  for (LLNodePtr Node = List->LListPtrHead; Node != nullptr; Node = Node->LLNodePtrNext) {
    Seen.push_back(static_cast<Record *>(Node->LLNodePtrContents)->Number);
  }
  return Seen;
}

std::vector<int16_t> Numbers(const StdList &List) {
  std::vector<int16_t> Seen;
  for (void *Contents : List) {
    Seen.push_back(static_cast<Record *>(Contents)->Number);
  }
  return Seen;
}
