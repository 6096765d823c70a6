/*
** delete.cpp -- deleting one node, the head or the tail: the node is
** linked out and freed with its contents.
*/
#include "heap.h"
#include "link.h"
#include "llist.h"
#include "report.h"

extern "C" {

/* Constant time: the neighbours close the gap, the list is never walked. */
void LLNode_DelNode(LListPtr List, LLNodePtr DeleteNode) {
  LLReport_Enter(RowDelNode);
  if (List == nullptr) {
    LLReport_Fail(ErrNullList);
    return;
  }
  if (DeleteNode == nullptr) {
    LLReport_Fail(ErrNullDelete);
    return;
  }
  LLLink_Unlink(List, DeleteNode);
  if (DeleteNode->LLNodePtrContents != nullptr) {
    LLHeap_Free(DeleteNode->LLNodePtrContents);
  }
  LLHeap_Free(DeleteNode);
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
