/*
** reorder.cpp -- swapping, moving, promoting and demoting nodes.  Only
** links change, except that a move gives the moved contents a new node.
*/
#include "heap.h"
#include "llist.h"
#include "report.h"

namespace {

/* Take Node out of List's chain; its own links are left as they were, so
** Relink can put it back. */
void Unlink(LListPtr List, LLNodePtr Node) {
  LLNodePtr Prev = Node->LLNodePtrPrev;
  LLNodePtr Next = Node->LLNodePtrNext;
  if (Prev != nullptr) {
    Prev->LLNodePtrNext = Next;
  } else {
    List->LListPtrHead = Next;
    if (Next != nullptr) {
      Next->LLNodePtrPrev = nullptr;
    }
  }
  if (Next != nullptr) {
    Next->LLNodePtrPrev = Prev;
  } else {
    List->LListPtrTail = Prev;
    if (Prev != nullptr) {
      Prev->LLNodePtrNext = nullptr;
    }
  }
}

/* Undo Unlink: Node goes back between its own, unchanged, neighbours. */
void Relink(LListPtr List, LLNodePtr Node) {
  if (Node->LLNodePtrPrev != nullptr) {
    Node->LLNodePtrPrev->LLNodePtrNext = Node;
  } else {
    List->LListPtrHead = Node;
  }
  if (Node->LLNodePtrNext != nullptr) {
    Node->LLNodePtrNext->LLNodePtrPrev = Node;
  } else {
    List->LListPtrTail = Node;
  }
}

/* The tests shared by promote and demote; true when the call may go on. */
bool CheckListAndNode(LListPtr List, LLNodePtr Node) {
  if (List == nullptr) {
    LLReport_Fail(ErrNullList);
    return false;
  }
  if (Node == nullptr) {
    LLReport_Fail(ErrNullNode);
    return false;
  }
  return true;
}

} // namespace

extern "C" {

/* The same node twice is tested before anything else, so it is quiet even
** with null arguments.  Neighbours are handled apart, since there each
** node is the other's saved neighbour. */
void LLNode_Swap(LListPtr List, LLNodePtr FromNode, LLNodePtr ToNode) {
  LLReport_Enter(RowSwap);
  if (FromNode == ToNode) {
    return;
  }
  if (List == nullptr) {
    LLReport_Fail(ErrNullList);
    return;
  }
  if (FromNode == nullptr || ToNode == nullptr) {
    LLReport_Fail(ErrNullNode);
    return;
  }
  LLNodePtr FromPrev = FromNode->LLNodePtrPrev;
  LLNodePtr FromNext = FromNode->LLNodePtrNext;
  LLNodePtr ToPrev = ToNode->LLNodePtrPrev;
  LLNodePtr ToNext = ToNode->LLNodePtrNext;

  FromNode->LLNodePtrPrev = ToPrev;
  FromNode->LLNodePtrNext = ToNext;
  ToNode->LLNodePtrPrev = FromPrev;
  ToNode->LLNodePtrNext = FromNext;

  if (ToNext == FromNode || FromPrev == ToNode) { /* ... T F ... */
    ToNode->LLNodePtrPrev = FromNode;
    FromNode->LLNodePtrNext = ToNode;
  } else {
    if (ToNext != nullptr) {
      ToNext->LLNodePtrPrev = FromNode;
    }
    if (FromPrev != nullptr) {
      FromPrev->LLNodePtrNext = ToNode;
    }
  }
  if (ToPrev == FromNode || FromNext == ToNode) { /* ... F T ... */
    ToNode->LLNodePtrNext = FromNode;
    FromNode->LLNodePtrPrev = ToNode;
  } else {
    if (ToPrev != nullptr) {
      ToPrev->LLNodePtrNext = FromNode;
    }
    if (FromNext != nullptr) {
      FromNext->LLNodePtrPrev = ToNode;
    }
  }

  if (ToPrev == nullptr) {
    List->LListPtrHead = FromNode;
  }
  if (ToNext == nullptr) {
    List->LListPtrTail = FromNode;
  }
  if (FromPrev == nullptr) {
    List->LListPtrHead = ToNode;
  }
  if (FromNext == nullptr) {
    List->LListPtrTail = ToNode;
  }
}

/* Before the head the node itself is promoted.  Elsewhere its contents are
** inserted anew beside ToNode and the old node is freed; should that
** insertion fail, the node goes back where it stood, so the list is as
** before and LL_Err tells the insertion's failure. */
void LLNode_Move(LListPtr List, LLNodePtr MoveNode, char Where, LLNodePtr ToNode) {
  LLReport_Enter(RowMove);
  if (List == nullptr) {
    LLReport_Fail(ErrNullList);
    return;
  }
  if (MoveNode == nullptr || ToNode == nullptr) {
    LLReport_Fail(ErrNullNode);
    return;
  }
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
  Unlink(List, MoveNode);
  List->LListLength--;
  LLNode_Insert(List, Where, ToNode, MoveNode->LLNodePtrContents);
  if (LL_Err.Msg != nullptr) {
    Relink(List, MoveNode);
    List->LListLength++;
    return;
  }
  LLHeap_Free(MoveNode);
}

void LLNode_PromoteToHead(LListPtr List, LLNodePtr MoveNode) {
  LLReport_Enter(RowPromote);
  if (!CheckListAndNode(List, MoveNode) || MoveNode == List->LListPtrHead) {
    return;
  }
  Unlink(List, MoveNode);
  MoveNode->LLNodePtrPrev = nullptr;
  MoveNode->LLNodePtrNext = List->LListPtrHead;
  List->LListPtrHead->LLNodePtrPrev = MoveNode;
  List->LListPtrHead = MoveNode;
}

void LLNode_DemoteToTail(LListPtr List, LLNodePtr MoveNode) {
  LLReport_Enter(RowDemote);
  if (!CheckListAndNode(List, MoveNode) || MoveNode == List->LListPtrTail) {
    return;
  }
  Unlink(List, MoveNode);
  MoveNode->LLNodePtrNext = nullptr;
  MoveNode->LLNodePtrPrev = List->LListPtrTail;
  List->LListPtrTail->LLNodePtrNext = MoveNode;
  List->LListPtrTail = MoveNode;
}

} /* extern "C" */
