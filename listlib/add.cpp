/*
** add.cpp -- linking new contents in at either end or beside a node, and
** the stack and queue adapters built on that.
*/
#include "heap.h"
#include "llist.h"
#include "node.h"
#include "report.h"

namespace {

/* The tests shared by both end adds, in their fixed order; the new node,
** or null after reporting the refusal. */
LLNodePtr CheckedNewNode(LListPtr List, VoidPtr NodeContent) {
  if (List == nullptr) {
    LLReport_Fail(ErrNullList);
    return nullptr;
  }
  if (NodeContent == nullptr) {
    LLReport_Fail(ErrNullNode);
    return nullptr;
  }
  LLNodePtr Node = NewNode(List, NodeContent);
  if (Node == nullptr) {
    LLReport_Fail(ErrMemory);
  }
  return Node;
}

/* Link a lone node into an empty list. */
void LinkOnly(LListPtr List, LLNodePtr Node) {
  List->LListPtrHead = Node;
  List->LListPtrTail = Node;
}

} // namespace

extern "C" {

void LLNode_AddAtHead(LListPtr List, VoidPtr NodeContent) {
  LLReport_Enter(RowAddAtHead);
  LLNodePtr Node = CheckedNewNode(List, NodeContent);
  if (Node == nullptr) {
    return;
  }
  if (List->LListPtrHead != nullptr) {
    Node->LLNodePtrNext = List->LListPtrHead;
    List->LListPtrHead->LLNodePtrPrev = Node;
    List->LListPtrHead = Node;
  } else {
    LinkOnly(List, Node);
  }
  List->LListLength++;
}

void LLNode_AddAtTail(LListPtr List, VoidPtr NodeContent) {
  LLReport_Enter(RowAddAtTail);
  LLNodePtr Node = CheckedNewNode(List, NodeContent);
  if (Node == nullptr) {
    return;
  }
  if (List->LListPtrTail != nullptr) {
    Node->LLNodePtrPrev = List->LListPtrTail;
    List->LListPtrTail->LLNodePtrNext = Node;
    List->LListPtrTail = Node;
  } else {
    LinkOnly(List, Node);
  }
  List->LListLength++;
}

/* The contents are tested before the position, and the node is allocated
** before the hand-over tests, so a heap without room always reports under
** "LLNode_Insert".  Every Where other than 0 means after. */
void LLNode_Insert(LListPtr List, char Where, LLNodePtr InsertPosition, VoidPtr NodeContent) {
  LLReport_Enter(RowInsert);
  if (List == nullptr) {
    LLReport_Fail(ErrNullList);
    return;
  }
  if (NodeContent == nullptr) {
    LLReport_Fail(ErrNullNode);
    return;
  }
  if (InsertPosition == nullptr) {
    LLReport_Fail(ErrNullInsert);
    return;
  }
  LLNodePtr Node = NewNode(List, NodeContent);
  if (Node == nullptr) {
    LLReport_Fail(ErrMemory);
    return;
  }
  if (List->LListPtrHead == nullptr) {
    LinkOnly(List, Node);
    List->LListLength++;
    return;
  }
  bool Before = Where == 0;
  if (Before && InsertPosition == List->LListPtrHead) {
    LLHeap_Free(Node);
    LLNode_AddAtHead(List, NodeContent);
    return;
  }
  if (!Before && InsertPosition == List->LListPtrTail) {
    LLHeap_Free(Node);
    LLNode_AddAtTail(List, NodeContent);
    return;
  }
  List->LListLength++;
  if (Before) {
    Node->LLNodePtrPrev = InsertPosition->LLNodePtrPrev;
    Node->LLNodePtrNext = InsertPosition;
    InsertPosition->LLNodePtrPrev->LLNodePtrNext = Node;
    InsertPosition->LLNodePtrPrev = Node;
  } else {
    Node->LLNodePtrPrev = InsertPosition;
    Node->LLNodePtrNext = InsertPosition->LLNodePtrNext;
    InsertPosition->LLNodePtrNext = Node;
    Node->LLNodePtrNext->LLNodePtrPrev = Node;
  }
}

void Stack_Push(LListPtr List, VoidPtr NodeContent) { LLNode_AddAtTail(List, NodeContent); }

void Stack_Pop(LListPtr List) { LLNode_DelTail(List); }

void Que_Push(LListPtr List, VoidPtr NodeContent) { LLNode_AddAtTail(List, NodeContent); }

void Que_Pop(LListPtr List) { LLNode_DelHead(List); }

} /* extern "C" */
