/*
** check.cpp -- the checked build's misuse checks; compiled only with
** LISTLIB_CHECKED.
*/
#include "check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

/* A walk in progress that calls back: the list and what its header held
** when the walk began, and the frame of the routine that walks. */
struct Walk {
  enum LLRoutineRow Routine;
  LListPtr List;
  LLNodePtr Head;
  LLNodePtr Tail;
  int16_t Length;
  bool Changed; /* a link routine changed List since the walk began */
  std::uintptr_t Frame;
};

/* Walks nest when a callback walks a list itself; deeper than this is a
** callback that recurses without end.  Kept few: once any of its
** per-thread variables is of the initial-exec model, all of the library's
** lie in the loader's static thread-local space, of which a library loaded
** late by dlopen() finds only some 1.5 KB, shared with any other. */
constexpr int MostWalks = 16;

/* This thread's walks, outermost first: their frames go down the stack. */
struct Walks {
  Walk Under[MostWalks];
  int Depth;
};
/* Of the model of LL_Err (see llist.h). */
thread_local Walks Mine LL_INITIAL_EXEC = {};

/* Frames are compared as addresses: they lie on one stack. */
std::uintptr_t Address(const void *Frame) { return reinterpret_cast<std::uintptr_t>(Frame); }

[[noreturn]] void Stop(enum LLRoutineRow Routine, const char *Fault) {
  std::fprintf(stderr, "listlib: %s: %s\n", LLRoutine[Routine], Fault);
  std::abort();
}

/* Drops the walks whose routines cannot be running any more: those whose
** frame is at or below Frame (Inclusive), or strictly below it.  Those
** are the walks that a callback left by longjmp() or by an exception;
** their records are never read again. */
void DropLeftWalks(const void *Frame, bool Inclusive) {
  const std::uintptr_t At = Address(Frame);
  while (Mine.Depth > 0) {
    const std::uintptr_t Other = Mine.Under[Mine.Depth - 1].Frame;
    if (Inclusive ? Other > At : Other >= At) {
      return;
    }
    Mine.Depth--;
  }
}

} // namespace

/* One walk from the head, bounded by the count, so that a cycle or a
** count too low is found, not followed. */
void LLCheck_Linked(enum LLRoutineRow Routine, LListPtr List, LLNodePtr First, LLNodePtr Second,
                    const void *Frame) {
  DropLeftWalks(Frame, true);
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

void LLCheck_BeginWalk(enum LLRoutineRow Routine, LListPtr List, const void *Frame) {
  DropLeftWalks(Frame, true);
  if (Mine.Depth == MostWalks) {
    Stop(Routine, "callbacks nest walks too deep");
  }
  Mine.Under[Mine.Depth++] = {.Routine = Routine,
                              .List = List,
                              .Head = List->LListPtrHead,
                              .Tail = List->LListPtrTail,
                              .Length = List->LListLength,
                              .Changed = false,
                              .Frame = Address(Frame)};
}

/* The walks of routines that the callback called are over, or were left;
** the innermost that remains is the one that called the callback.  The
** flag first: when the callback deleted nodes, or the whole list, the
** header may be gone, and only the flag can be read safely. */
void LLCheck_AfterCallback(const void *Frame) {
  DropLeftWalks(Frame, false);
  const Walk &Current = Mine.Under[Mine.Depth - 1];
  if (Current.Changed || Current.List->LListPtrHead != Current.Head ||
      Current.List->LListPtrTail != Current.Tail || Current.List->LListLength != Current.Length) {
    Stop(Current.Routine, "the callback changed the list");
  }
}

void LLCheck_EndWalk(const void *Frame) { DropLeftWalks(Frame, true); }

void LLCheck_Change(LListPtr List) {
  for (int Index = 0; Index < Mine.Depth; Index++) {
    if (Mine.Under[Index].List == List) {
      Mine.Under[Index].Changed = true;
    }
  }
}
