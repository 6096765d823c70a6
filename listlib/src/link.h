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

/* Node, which is in no list, goes between Prev and Next, two neighbours
** in List; a null Prev stands for the place before the head, a null Next
** for the place after the tail.  Every way of linking a node in comes
** down to this one. */
static inline void LLLink_Between(LListPtr List, LLNodePtr Prev, LLNodePtr Node, LLNodePtr Next) {
  assert(Prev == nullptr ? List->LListPtrHead == Next : Prev->LLNodePtrNext == Next);
  assert(Next == nullptr ? List->LListPtrTail == Prev : Next->LLNodePtrPrev == Prev);
  assert(List->LListLength < LL_MAX_LENGTH);
  LL_CHECK_CHANGE(List);
  /* The count first: where a reorder unlinks a node and links it in
  ** again, the two updates of the count then stand side by side and the
  ** compiler drops them. */
  List->LListLength++;
  Node->LLNodePtrPrev = Prev;
  Node->LLNodePtrNext = Next;
  if (Prev != nullptr) {
    Prev->LLNodePtrNext = Node;
  } else {
    List->LListPtrHead = Node;
  }
  if (Next != nullptr) {
    Next->LLNodePtrPrev = Node;
  } else {
    List->LListPtrTail = Node;
  }
}

/* Node, which is in no list, becomes the head (the tail). */
static inline void LLLink_AtHead(LListPtr List, LLNodePtr Node) {
  LLLink_Between(List, nullptr, Node, List->LListPtrHead);
}
static inline void LLLink_AtTail(LListPtr List, LLNodePtr Node) {
  LLLink_Between(List, List->LListPtrTail, Node, nullptr);
}

/* Node, which is in no list, goes directly before (after) Position, a
** node of List. */
static inline void LLLink_Before(LListPtr List, LLNodePtr Position, LLNodePtr Node) {
  LLLink_Between(List, Position->LLNodePtrPrev, Node, Position);
}
static inline void LLLink_After(LListPtr List, LLNodePtr Position, LLNodePtr Node) {
  LLLink_Between(List, Position, Node, Position->LLNodePtrNext);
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

/* Relink every node of List in a new order, which Next gives: each call
** of Next() yields the next node of the new order, the new head first,
** every node of List exactly once, and then null.  The count stays; the
** ends and every node's two links are set afresh.  Nodes that Next yields
** are only linked here, never read through the list's old links, so Next
** may walk a structure of its own over the nodes. */
template <class NextNode> static inline void LLLink_Reorder(LListPtr List, NextNode Next) {
  LL_CHECK_CHANGE(List);
  LLNodePtr Node = Next();
  assert(Node != nullptr || List->LListLength == 0);
  List->LListPtrHead = Node;
  LLNodePtr Previous = nullptr;
  [[maybe_unused]] int Linked = 0;
  while (Node != nullptr) {
    Linked++;
    Node->LLNodePtrPrev = Previous;
    Previous = Node;
    Node = Next();
    Previous->LLNodePtrNext = Node;
  }
  assert(Linked == List->LListLength);
  List->LListPtrTail = Previous;
}

#endif /* LISTLIB_LINK_H */
