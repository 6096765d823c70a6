/*
** reorder.cpp -- swapping, moving, promoting and demoting nodes.  Only
** links change, except that a move gives the moved contents a new node.
*/
#include <utility>

#include "check.h"
#include "heap.h"
#include "link.h"
#include "llist.h"
#include "report.h"

namespace {

/* The tests shared by promote and demote; true when the call may go on. */
bool CheckListAndNode(LListPtr List, LLNodePtr Node) {
  return !LLReport_Refuses(List == nullptr, LL_MSG_NULL_LIST) &&
         !LLReport_Refuses(Node == nullptr, LL_MSG_NULL_NODE);
}

} // namespace

extern "C" {

/* The same node twice is tested before anything else, so it is quiet even
** with null arguments.  Each node takes the other's place: From goes
** directly after To, then To goes where From stood.  That needs From's
** old previous node to be some other node than To, so when To stands
** directly before From the two are named the other way round; the
** exchange is the same. */
void LLNode_Swap(LListPtr List, LLNodePtr FromNode, LLNodePtr ToNode) {
  LLReport_Enter(LL_ROUTINE_SWAP);
  if (FromNode == ToNode) {
    return;
  }
  if (LLReport_Refuses(List == nullptr, LL_MSG_NULL_LIST)) {
    return;
  }
  if (LLReport_Refuses(FromNode == nullptr || ToNode == nullptr, LL_MSG_NULL_NODE)) {
    return;
  }
  LL_CHECK_NODES(LL_ROUTINE_SWAP, List, FromNode, ToNode);
  if (ToNode->LLNodePtrNext == FromNode) {
    std::swap(FromNode, ToNode);
  }
  LLNodePtr FromPrev = FromNode->LLNodePtrPrev;
  LLLink_Unlink(List, FromNode);
  LLLink_After(List, ToNode, FromNode);
  LLLink_Unlink(List, ToNode);
  if (FromPrev != nullptr) {
    LLLink_After(List, FromPrev, ToNode);
  } else {
    LLLink_AtHead(List, ToNode);
  }
}

/* Before the head the node itself is promoted.  Elsewhere its contents are
** inserted anew beside ToNode and the old node is freed; should that
** insertion fail, the node goes back where it stood, so the list is as
** before and LL_Err tells the insertion's failure. */
void LLNode_Move(LListPtr List, LLNodePtr MoveNode, char Where, LLNodePtr ToNode) {
  LLReport_Enter(LL_ROUTINE_MOVE);
  if (LLReport_Refuses(List == nullptr, LL_MSG_NULL_LIST)) {
    return;
  }
  if (LLReport_Refuses(MoveNode == nullptr || ToNode == nullptr, LL_MSG_NULL_NODE)) {
    return;
  }
  LL_CHECK_NODES(LL_ROUTINE_MOVE, List, MoveNode, ToNode);
  if (MoveNode == ToNode) {
    return;
  }
  bool Before = Where == 0;
  if (Before && MoveNode->LLNodePtrNext == ToNode) {
    return;
  }
  if (!Before && ToNode->LLNodePtrNext == MoveNode) {
    return;
  }
  if (Before && ToNode == List->LListPtrHead) {
    LLNode_PromoteToHead(List, MoveNode);
    return;
  }
  LLNodePtr OldNext = MoveNode->LLNodePtrNext;
  LLLink_Unlink(List, MoveNode);
  LLNode_Insert(List, Where, ToNode, MoveNode->LLNodePtrContents);
  if (LL_Err.Msg != nullptr) {
    if (OldNext != nullptr) {
      LLLink_Before(List, OldNext, MoveNode);
    } else {
      LLLink_AtTail(List, MoveNode);
    }
    return;
  }
  LLHeap_Free(MoveNode);
}

void LLNode_PromoteToHead(LListPtr List, LLNodePtr MoveNode) {
  LLReport_Enter(LL_ROUTINE_PROMOTE_TO_HEAD);
  if (!CheckListAndNode(List, MoveNode)) {
    return;
  }
  LL_CHECK_NODE(LL_ROUTINE_PROMOTE_TO_HEAD, List, MoveNode);
  if (MoveNode != List->LListPtrHead) {
    LLLink_Unlink(List, MoveNode);
    LLLink_AtHead(List, MoveNode);
  }
}

void LLNode_DemoteToTail(LListPtr List, LLNodePtr MoveNode) {
  LLReport_Enter(LL_ROUTINE_DEMOTE_TO_TAIL);
  if (!CheckListAndNode(List, MoveNode)) {
    return;
  }
  LL_CHECK_NODE(LL_ROUTINE_DEMOTE_TO_TAIL, List, MoveNode);
  if (MoveNode != List->LListPtrTail) {
    LLLink_Unlink(List, MoveNode);
    LLLink_AtTail(List, MoveNode);
  }
}

} /* extern "C" */
