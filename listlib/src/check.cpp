/*
** check.cpp -- the checked build's misuse checks; compiled only with
** LISTLIB_CHECKED.
*/
#include "check.h"

#include <pthread.h>

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

/* A walk in progress that calls back: the list and what its header held
** when the walk began, the frame of the routine that walks and the return
** address that frame held. */
struct Walk {
  enum LLRoutineRow Routine;
  LListPtr List;
  LLNodePtr Head;
  LLNodePtr Tail;
  int16_t Length;
  bool Changed; /* a link routine changed List since the walk began */
  std::uintptr_t Frame;
  std::uintptr_t Return;
};

/* Walks nest when a callback walks a list itself; deeper than this is a
** callback that recurses without end.  Kept few: once any of its
** per-thread variables is of the initial-exec model, all of the library's
** lie in the loader's static thread-local space, of which a library loaded
** late by dlopen() finds only some 1.5 KB, shared with any other. */
constexpr int MostWalks = 16;

/* This thread's walks, outermost first. */
struct Walks {
  Walk Under[MostWalks];
  int Depth;
};
/* Of the model of LL_Err (see llist.h). */
thread_local Walks Mine LL_INITIAL_EXEC = {};

/* Frames are compared as addresses; the stack grows down. */
std::uintptr_t Address(const void *Frame) { return reinterpret_cast<std::uintptr_t>(Frame); }

[[noreturn]] void Stop(enum LLRoutineRow Routine, const char *Fault) {
  std::fprintf(stderr, "listlib: %s: %s\n", LLRoutine[Routine], Fault);
  std::abort();
}

/* The bounds of this thread's own stack, found once; zero when unknown. */
struct Bounds {
  std::uintptr_t Low;
  std::uintptr_t High;
};
thread_local Bounds Stack LL_INITIAL_EXEC = {};
thread_local bool StackKnown LL_INITIAL_EXEC = false;

const Bounds &ThreadStack() {
  if (!StackKnown) {
    StackKnown = true;
    pthread_attr_t Attributes;
    if (pthread_getattr_np(pthread_self(), &Attributes) == 0) {
      void *Low = nullptr;
      std::size_t Size = 0;
      if (pthread_attr_getstack(&Attributes, &Low, &Size) == 0) {
        Stack = {Address(Low), Address(Low) + Size};
      }
      pthread_attr_destroy(&Attributes);
    }
  }
  return Stack;
}

bool Within(const Bounds &Range, std::uintptr_t At) { return At >= Range.Low && At < Range.High; }

/* Where a frame pointer is kept, each frame begins with the frame it was
** called from and the address it returns to, so the frames of the callers
** of a routine can be followed from its own. */
#if defined(__x86_64__) || defined(__aarch64__)
constexpr bool FramesChained = true;
#else
constexpr bool FramesChained = false;
#endif

/* The two words at the start of a frame.  A frame found by its address
** may be one that was left, its words now inside the frame of another
** function, where AddressSanitizer guards what lies between that
** function's variables: these reads are not its business. */
__attribute__((noinline, no_sanitize_address)) std::uintptr_t CallerFrame(std::uintptr_t Frame) {
  return reinterpret_cast<const std::uintptr_t *>(Frame)[0];
}
__attribute__((noinline, no_sanitize_address)) std::uintptr_t ReturnAddress(std::uintptr_t Frame) {
  return FramesChained ? reinterpret_cast<const std::uintptr_t *>(Frame)[1] : 0;
}

/* Whether the walk W, whose frame lies above At on the thread's stack, is
** still under way: its routine is then a caller of the one at At, and its
** frame still holds the return address it began with.  A frame that holds
** another was left and reused.  One that holds the same is looked for by
** following the chain of frames from At up to W's frame: reaching it
** shows the routine still there, passing it shows the frame left (its
** return address a leftover).  A chain that breaks (a caller built without
** a frame pointer that used its register) proves nothing, and W is taken
** as under way. */
bool StillUnderWay(const Walk &W, std::uintptr_t At, const Bounds &Range) {
  if (!FramesChained || !Within(Range, At) || !Within(Range, W.Frame)) {
    return true;
  }
  if (ReturnAddress(W.Frame) != W.Return) {
    return false;
  }
  std::uintptr_t Frame = At;
  while (Frame < W.Frame) {
    const std::uintptr_t Caller = CallerFrame(Frame);
    if (Caller <= Frame || !Within(Range, Caller) || Caller % alignof(std::uintptr_t) != 0) {
      return true;
    }
    Frame = Caller;
  }
  return Frame == W.Frame;
}

/* Whether Frame and At can be compared: both on the thread's own stack,
** or At on a stack of the program's own, whose bounds are unknown. */
bool SameStack(const Bounds &Range, std::uintptr_t Frame, std::uintptr_t At) {
  return !Within(Range, At) || Within(Range, Frame);
}

/* Keeps, in their order, the walks for which Keep answers true. */
template <class KeepWalk> void KeepOnly(KeepWalk Keep) {
  assert(Mine.Depth >= 0 && Mine.Depth <= MostWalks);
  int Kept = 0;
  for (int Index = 0; Index < Mine.Depth; Index++) {
    if (Keep(Mine.Under[Index])) {
      Mine.Under[Kept++] = Mine.Under[Index];
    }
  }
  Mine.Depth = Kept;
}

/* A routine is entered at Frame: on this stack, a walk under way belongs
** to a caller of it, so the walks at or below Frame, and those above it
** whose routines are no longer its callers, were left by a callback
** (longjmp() or an exception) and are dropped.  Walks on other stacks
** are kept: a callback may have switched stacks and come back. */
void DropLeftWalksOnEntry(const void *Frame) {
  const std::uintptr_t At = Address(Frame);
  const Bounds &Range = ThreadStack();
  KeepOnly([&](const Walk &W) {
    return !SameStack(Range, W.Frame, At) || (W.Frame > At && StillUnderWay(W, At, Range));
  });
}

/* A callback has returned to the routine at Frame: the walks below it on
** this stack were those of routines the callback called, over or left. */
void DropWalksUnder(const void *Frame) {
  const std::uintptr_t At = Address(Frame);
  const Bounds &Range = ThreadStack();
  KeepOnly([&](const Walk &W) { return !SameStack(Range, W.Frame, At) || W.Frame >= At; });
}

} // namespace

/* One walk from the head, bounded by the count, so that a cycle or a
** count too low is found, not followed. */
void LLCheck_Linked(enum LLRoutineRow Routine, LListPtr List, LLNodePtr First, LLNodePtr Second,
                    const void *Frame) {
  DropLeftWalksOnEntry(Frame);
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
  DropLeftWalksOnEntry(Frame);
  if (Mine.Depth == MostWalks) {
    Stop(Routine, "callbacks nest walks too deep");
  }
  Mine.Under[Mine.Depth++] = {.Routine = Routine,
                              .List = List,
                              .Head = List->LListPtrHead,
                              .Tail = List->LListPtrTail,
                              .Length = List->LListLength,
                              .Changed = false,
                              .Frame = Address(Frame),
                              .Return = ReturnAddress(Address(Frame))};
}

/* The walks of routines that the callback called are over, or were left;
** the innermost that remains on this stack is the one that called the
** callback.  None remains when the callback switched stacks and a call
** there forgot this walk: then there is nothing to judge.  The flag
** first: when the callback deleted nodes, or the whole list, the header
** may be gone, and only the flag can be read safely. */
void LLCheck_AfterCallback(const void *Frame) {
  DropWalksUnder(Frame);
  const std::uintptr_t At = Address(Frame);
  const Bounds &Range = ThreadStack();
  int Index = Mine.Depth - 1;
  while (Index >= 0 && !SameStack(Range, Mine.Under[Index].Frame, At)) {
    Index--;
  }
  if (Index < 0) {
    return;
  }
  assert(Index < Mine.Depth && Mine.Depth <= MostWalks);
  const Walk &Current = Mine.Under[Index];
  if (Current.Changed || Current.List->LListPtrHead != Current.Head ||
      Current.List->LListPtrTail != Current.Tail || Current.List->LListLength != Current.Length) {
    Stop(Current.Routine, "the callback changed the list");
  }
}

void LLCheck_EndWalk(const void *Frame) { DropLeftWalksOnEntry(Frame); }

void LLCheck_Change(LListPtr List) {
  for (int Index = 0; Index < Mine.Depth; Index++) {
    if (Mine.Under[Index].List == List) {
      Mine.Under[Index].Changed = true;
    }
  }
}
