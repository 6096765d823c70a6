/*
** check.cpp -- the checked build's misuse checks; compiled only with
** LISTLIB_CHECKED.
*/
#include "check.h"

#include <cstdio>
#include <cstdlib>

namespace {

/* The walks in progress, innermost first. */
LLWalk *Walks = nullptr;

[[noreturn]] void Stop(enum LLRoutineRow Routine, const char *Fault) {
  std::fprintf(stderr, "listlib: %s: %s\n", LLRoutine[Routine], Fault);
  std::abort();
}

} // namespace

/* One walk from the head, bounded by the count, so that a cycle or a
** count too low is found, not followed. */
void LLCheck_Linked(enum LLRoutineRow Routine, LListPtr List, LLNodePtr First, LLNodePtr Second) {
  const int Length = List->LListLength;
  char Fault[80];
  if (Length < 0) {
    std::snprintf(Fault, sizeof Fault, "the count is %d", Length);
    Stop(Routine, Fault);
  }
  bool SeenFirst = First == nullptr;
  bool SeenSecond = Second == nullptr;
  LLNodePtr Prev = nullptr;
  int Linked = 0;
  for (LLNodePtr Node = List->LListPtrHead; Node != nullptr; Node = Node->LLNodePtrNext) {
    if (Linked == Length) {
      std::snprintf(Fault, sizeof Fault, "the links hold more nodes than the count of %d", Length);
      Stop(Routine, Fault);
    }
    if (Node->LLNodePtrPrev != Prev) {
      Stop(Routine, "a node's previous link does not point at the node before it");
    }
    SeenFirst = SeenFirst || Node == First;
    SeenSecond = SeenSecond || Node == Second;
    Prev = Node;
    Linked++;
  }
  if (Linked < Length) {
    std::snprintf(Fault, sizeof Fault, "the count is %d but the links hold %d nodes", Length,
                  Linked);
    Stop(Routine, Fault);
  }
  if (List->LListPtrTail != Prev) {
    Stop(Routine, "the tail is not the last linked node");
  }
  if (!SeenFirst || !SeenSecond) {
    Stop(Routine, "node is not in this list");
  }
}

void LLCheck_BeginWalk(LLWalk *Walk, enum LLRoutineRow Routine, LListPtr List) {
  *Walk = {Walks, Routine, List, List->LListPtrHead, List->LListPtrTail, List->LListLength, false};
  Walks = Walk;
}

/* The flag first: when the callback deleted nodes, or the whole list, the
** header may be gone, and only the flag can be read safely. */
void LLCheck_AfterCallback(void) {
  const LLWalk *Walk = Walks;
  if (Walk->Changed || Walk->List->LListPtrHead != Walk->Head ||
      Walk->List->LListPtrTail != Walk->Tail || Walk->List->LListLength != Walk->Length) {
    Stop(Walk->Routine, "the callback changed the list");
  }
}

void LLCheck_EndWalk(LLWalk *Walk) { Walks = Walk->Outer; }

void LLCheck_Change(LListPtr List) {
  for (LLWalk *Walk = Walks; Walk != nullptr; Walk = Walk->Outer) {
    if (Walk->List == List) {
      Walk->Changed = true;
    }
  }
}
