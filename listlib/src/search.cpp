/*
** search.cpp -- looking a node up by a caller's match or by position.
** Neither routine changes the list or allocates.
*/
#include "check.h"
#include "llist.h"
#include "report.h"

extern "C" {

/* Find is passed through to Match and never dereferenced here; only a
** null Find is refused, so a caller may carry a nonzero value in it. */
LLNodePtr LLNode_FindData(LListPtr List, VoidPtr Find, FindFunction Match) {
  LLReport_Enter(LL_ROUTINE_FIND_DATA);
  if (LLReport_Refuses(List == nullptr, LL_MSG_NULL_LIST)) {
    return nullptr;
  }
  if (LLReport_Refuses(Find == nullptr, LL_MSG_NULL_FIND)) {
    return nullptr;
  }
  LL_CHECK_LIST(LL_ROUTINE_FIND_DATA, List);
  LL_CHECK_WALK_BEGIN(LL_ROUTINE_FIND_DATA, List);
  LLNodePtr Node = List->LListPtrHead;
  while (Node != nullptr) {
    bool Found = Match(Node->LLNodePtrContents, Find) != 0;
    LL_CHECK_AFTER_CALLBACK();
    if (Found) {
      break;
    }
    Node = Node->LLNodePtrNext;
  }
  LL_CHECK_WALK_END();
  return Node;
}

/* The bound comes from the stored count; the walk still stops quietly
** should the links end early. */
LLNodePtr LLNode_FindSub(LListPtr List, int16_t Find) {
  LLReport_Enter(LL_ROUTINE_FIND_SUB);
  if (LLReport_Refuses(List == nullptr, LL_MSG_NULL_LIST)) {
    return nullptr;
  }
  if (LLReport_Refuses(Find < 1 || Find > List->LListLength, LL_MSG_SUBSCRIPT)) {
    return nullptr;
  }
  LL_CHECK_LIST(LL_ROUTINE_FIND_SUB, List);
  LLNodePtr Node = List->LListPtrHead;
  for (int16_t Count = 1; Count < Find; Count++) {
    if (Node == nullptr) {
      return nullptr;
    }
    Node = Node->LLNodePtrNext;
  }
  return Node;
}

} /* extern "C" */
