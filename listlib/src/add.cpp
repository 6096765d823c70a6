/*
** add.cpp -- linking new contents in at either end or beside a node, and
** the stack and queue adapters built on that.
*/
#include "check.h"
#include "heap.h"
#include "link.h"
#include "llist.h"
#include "report.h"

namespace {

/* A fresh node holding Contents, or null when the heap has no room or
** the list already counts LL_MAX_LENGTH nodes (a further node would
** overflow the 16-bit count).  Its links are set when it is linked in. */
LLNodePtr NewNode(LListPtr List, VoidPtr Contents) {
  if (List->LListLength >= LL_MAX_LENGTH) {
    return nullptr;
  }
  auto Node = static_cast<LLNodePtr>(LLHeap_Alloc(sizeof(LLNode)));
  if (Node != nullptr) {
    Node->LLNodePtrContents = Contents;
  }
  return Node;
}

/* The tests shared by both end adds, in their fixed order; the new node,
** or null after reporting the refusal. */
LLNodePtr CheckedNewNode([[maybe_unused]] enum LLRoutineRow Routine, LListPtr List,
                         VoidPtr NodeContent) {
  if (LLReport_Refuses(List == nullptr, LL_MSG_NULL_LIST)) {
    return nullptr;
  }
  if (LLReport_Refuses(NodeContent == nullptr, LL_MSG_NULL_NODE)) {
    return nullptr;
  }
  LL_CHECK_LIST(Routine, List);
  LLNodePtr Node = NewNode(List, NodeContent);
  return LLReport_Refuses(Node == nullptr, LL_MSG_MEMORY) ? nullptr : Node;
}

} // namespace

extern "C" {

void LLNode_AddAtHead(LListPtr List, VoidPtr NodeContent) {
  LLReport_Enter(LL_ROUTINE_ADD_AT_HEAD);
  LLNodePtr Node = CheckedNewNode(LL_ROUTINE_ADD_AT_HEAD, List, NodeContent);
  if (Node != nullptr) {
    LLLink_AtHead(List, Node);
  }
}

void LLNode_AddAtTail(LListPtr List, VoidPtr NodeContent) {
  LLReport_Enter(LL_ROUTINE_ADD_AT_TAIL);
  LLNodePtr Node = CheckedNewNode(LL_ROUTINE_ADD_AT_TAIL, List, NodeContent);
  if (Node != nullptr) {
    LLLink_AtTail(List, Node);
  }
}

/* The contents are tested before the position, and the node is allocated
** before the hand-over tests, so a heap without room always reports under
** "LLNode_Insert".  Every Where other than 0 means after.  An empty list
** takes the node as its only one and never reads the position, so the
** checked build does not ask that the position be in it either. */
void LLNode_Insert(LListPtr List, char Where, LLNodePtr InsertPosition, VoidPtr NodeContent) {
  LLReport_Enter(LL_ROUTINE_INSERT);
  if (LLReport_Refuses(List == nullptr, LL_MSG_NULL_LIST)) {
    return;
  }
  if (LLReport_Refuses(NodeContent == nullptr, LL_MSG_NULL_NODE)) {
    return;
  }
  if (LLReport_Refuses(InsertPosition == nullptr, LL_MSG_NULL_INSERT)) {
    return;
  }
  LL_CHECK_NODE(LL_ROUTINE_INSERT, List, List->LListPtrHead != nullptr ? InsertPosition : nullptr);
  LLNodePtr Node = NewNode(List, NodeContent);
  if (LLReport_Refuses(Node == nullptr, LL_MSG_MEMORY)) {
    return;
  }
  if (List->LListPtrHead == nullptr) {
    LLLink_AtHead(List, Node);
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
  if (Before) {
    LLLink_Before(List, InsertPosition, Node);
  } else {
    LLLink_After(List, InsertPosition, Node);
  }
}

void Stack_Push(LListPtr List, VoidPtr NodeContent) { LLNode_AddAtTail(List, NodeContent); }

void Stack_Pop(LListPtr List) { LLNode_DelTail(List); }

void Que_Push(LListPtr List, VoidPtr NodeContent) { LLNode_AddAtTail(List, NodeContent); }

void Que_Pop(LListPtr List) { LLNode_DelHead(List); }

} /* extern "C" */
