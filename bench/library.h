/*
** library.h -- the two builds of the list library that a case's library
** ways run through: the archive linked into ll_bench, called directly, and
** the shared library, loaded at start-up with dlopen() and called through
** the addresses it exports, as a program's calls into a shared library go
** through its table of imported addresses.  A library way is a template
** on one of the two tables below, so both run the very same code.
*/
#ifndef BENCH_LIBRARY_H
#define BENCH_LIBRARY_H

#include "llist.h"

/* The routines the cases call, and the calling thread's LL_Err. */
struct Routines {
  LListPtr (*Create)();
  void (*Delete)(LListPtr);
  void (*AddAtHead)(LListPtr, VoidPtr);
  void (*AddAtTail)(LListPtr, VoidPtr);
  void (*Insert)(LListPtr, char, LLNodePtr, VoidPtr);
  void (*StackPush)(LListPtr, VoidPtr);
  void (*StackPop)(LListPtr);
  void (*QuePush)(LListPtr, VoidPtr);
  void (*QuePop)(LListPtr);
  void (*DelHead)(LListPtr);
  void (*DelTail)(LListPtr);
  void (*DelNode)(LListPtr, LLNodePtr);
  LLNodePtr (*FindSub)(LListPtr, int16_t);
  void (*Swap)(LListPtr, LLNodePtr, LLNodePtr);
  void (*Move)(LListPtr, LLNodePtr, char, LLNodePtr);
  void (*Promote)(LListPtr, LLNodePtr);
  void (*Demote)(LListPtr, LLNodePtr);
  LLErr *(*Err)();
};

/* One routine of a table, named as a member: &Routines::StackPush. */
using AddFunction = void (*)(LListPtr, VoidPtr);
using EndFunction = void (*)(LListPtr);
using AddRoutine = AddFunction Routines::*;
using EndRoutine = EndFunction Routines::*;

/* The archive: known at compile time, so every call is a direct one. */
inline constexpr Routines Archive = {
    LList_Create,
    LList_Delete,
    LLNode_AddAtHead,
    LLNode_AddAtTail,
    LLNode_Insert,
    Stack_Push,
    Stack_Pop,
    Que_Push,
    Que_Pop,
    LLNode_DelHead,
    LLNode_DelTail,
    LLNode_DelNode,
    LLNode_FindSub,
    LLNode_Swap,
    LLNode_Move,
    LLNode_PromoteToHead,
    LLNode_DemoteToTail,
    [] { return &LL_Err; },
};

/* The shared library's, filled by LoadShared; all null until then. */
extern Routines Shared;

/* Load the shared library (its path is built in) and fill Shared; false,
** with the loader's message on standard error, when it cannot be had. */
bool LoadShared();

#endif /* BENCH_LIBRARY_H */
