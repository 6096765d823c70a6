/*
** link.h -- linking nodes into a list and out of it (internal).
**
** These are the only routines that change a list's ends or its count:
** the adds, the deletes and the reorders are built on them.  Each keeps
** the list's invariants: the head has no previous node and the tail no
** next one, head and tail are null together, every neighbour points back,
** and the count is the number of linked nodes.  The debug build asserts
** what each one relies on.  A node taken out keeps its own links; no
** routine here reads or frees contents.
*/
#ifndef LISTLIB_LINK_H
#define LISTLIB_LINK_H

#include <cassert>

#include "check.h"
#include "llist.h"

/* An empty list. */
static inline void LLLink_Init(LListPtr List) {
  List->LListPtrHead = nullptr;
  List->LListPtrTail = nullptr;
  List->LListLength = 0;
}

/* Node, which is in no list, becomes the head. */
static inline void LLLink_AtHead(LListPtr List, LLNodePtr Node) {
  LLNodePtr Head = List->LListPtrHead;
  assert((Head == nullptr) == (List->LListPtrTail == nullptr));
  assert(Head == nullptr || Head->LLNodePtrPrev == nullptr);
  assert(List->LListLength < LL_MAX_LENGTH);
  LL_CHECK_CHANGE(List);
  List->LListLength++;
  Node->LLNodePtrPrev = nullptr;
  Node->LLNodePtrNext = Head;
  if (Head != nullptr) {
    Head->LLNodePtrPrev = Node;
  } else {
    List->LListPtrTail = Node;
  }
  List->LListPtrHead = Node;
}

/* Node, which is in no list, becomes the tail. */
static inline void LLLink_AtTail(LListPtr List, LLNodePtr Node) {
  LLNodePtr Tail = List->LListPtrTail;
  assert((Tail == nullptr) == (List->LListPtrHead == nullptr));
  assert(Tail == nullptr || Tail->LLNodePtrNext == nullptr);
  assert(List->LListLength < LL_MAX_LENGTH);
  LL_CHECK_CHANGE(List);
  List->LListLength++;
  Node->LLNodePtrNext = nullptr;
  Node->LLNodePtrPrev = Tail;
  if (Tail != nullptr) {
    Tail->LLNodePtrNext = Node;
  } else {
    List->LListPtrHead = Node;
  }
  List->LListPtrTail = Node;
}

/* Node, which is in no list, goes directly before Position, a node of
** List; before the head it becomes the head. */
static inline void LLLink_Before(LListPtr List, LLNodePtr Position, LLNodePtr Node) {
  LLNodePtr Prev = Position->LLNodePtrPrev;
  assert(Prev == nullptr ? List->LListPtrHead == Position : Prev->LLNodePtrNext == Position);
  assert(List->LListLength < LL_MAX_LENGTH);
  LL_CHECK_CHANGE(List);
  List->LListLength++;
  Node->LLNodePtrPrev = Prev;
  Node->LLNodePtrNext = Position;
  if (Prev != nullptr) {
    Prev->LLNodePtrNext = Node;
  } else {
    List->LListPtrHead = Node;
  }
  Position->LLNodePtrPrev = Node;
}

/* Node, which is in no list, goes directly after Position, a node of
** List; after the tail it becomes the tail. */
static inline void LLLink_After(LListPtr List, LLNodePtr Position, LLNodePtr Node) {
  LLNodePtr Next = Position->LLNodePtrNext;
  assert(Next == nullptr ? List->LListPtrTail == Position : Next->LLNodePtrPrev == Position);
  assert(List->LListLength < LL_MAX_LENGTH);
  LL_CHECK_CHANGE(List);
  List->LListLength++;
  Node->LLNodePtrNext = Next;
  Node->LLNodePtrPrev = Position;
  if (Next != nullptr) {
    Next->LLNodePtrPrev = Node;
  } else {
    List->LListPtrTail = Node;
  }
  Position->LLNodePtrNext = Node;
}

/* Take Node, a node of List, out; its neighbours (or the ends) close the
** gap, and Node keeps its own links. */
static inline void LLLink_Unlink(LListPtr List, LLNodePtr Node) {
  LLNodePtr Prev = Node->LLNodePtrPrev;
  LLNodePtr Next = Node->LLNodePtrNext;
  assert(Prev == nullptr ? List->LListPtrHead == Node : Prev->LLNodePtrNext == Node);
  assert(Next == nullptr ? List->LListPtrTail == Node : Next->LLNodePtrPrev == Node);
  assert(List->LListLength > 0);
  LL_CHECK_CHANGE(List);
  if (Prev != nullptr) {
    Prev->LLNodePtrNext = Next;
  } else {
    List->LListPtrHead = Next;
  }
  if (Next != nullptr) {
    Next->LLNodePtrPrev = Prev;
  } else {
    List->LListPtrTail = Prev;
  }
  List->LListLength--;
}

#endif /* LISTLIB_LINK_H */
