/*
** delete.cpp -- deleting one node, the head or the tail: the node is
** linked out and freed with its contents.
*/
#include "delete.h"

#include "check.h"
#include "heap.h"
#include "link.h"
#include "llist.h"
#include "report.h"

/* Constant time: the neighbours close the gap, the list is never walked. */
void LLDelete_Node(LListPtr List, LLNodePtr DeleteNode) {
  LLLink_Unlink(List, DeleteNode);
  if (DeleteNode->LLNodePtrContents != nullptr) {
    LLHeap_Free(DeleteNode->LLNodePtrContents);
  }
  LLHeap_Free(DeleteNode);
}

extern "C" {

void LLNode_DelNode(LListPtr List, LLNodePtr DeleteNode) {
  LLReport_Enter(LL_ROUTINE_DEL_NODE);
  if (LLReport_Refuses(List == nullptr, LL_MSG_NULL_LIST)) {
    return;
  }
  if (LLReport_Refuses(DeleteNode == nullptr, LL_MSG_NULL_DELETE)) {
    return;
  }
  LL_CHECK_NODE(LL_ROUTINE_DEL_NODE, List, DeleteNode);
  LLDelete_Node(List, DeleteNode);
}

/* Neither writes LL_Err itself; a null list hands over a null node without
** reading the header, so LLNode_DelNode reports the null list. */
void LLNode_DelHead(LListPtr List) {
  LLNode_DelNode(List, List != nullptr ? List->LListPtrHead : nullptr);
}

void LLNode_DelTail(LListPtr List) {
  LLNode_DelNode(List, List != nullptr ? List->LListPtrTail : nullptr);
}

} /* extern "C" */
