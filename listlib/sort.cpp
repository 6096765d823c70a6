/*
** sort.cpp -- a stable sort by a caller's ordering, through a temporary
** binary search tree over the list's nodes.
**
** The nodes go into the tree in list order, and a node that does not come
** before the one it meets goes to that one's "next" side, so equal nodes
** keep their order.  The tree is not balanced: a list already in order, in
** reverse order or all equal costs n(n-1)/2 calls of the ordering.  The
** in-order walk and the release climb the parent links: no recursion, no
** stack.  Only links change; no list node is made or freed.
*/
#include "heap.h"
#include "llist.h"
#include "report.h"

namespace {

typedef struct BTreeType *BTreePtr;
typedef struct BTreeType {
  BTreePtr BTreeParent;
  BTreePtr BTreePrev; /* subtree of the nodes that come before */
  BTreePtr BTreeNext; /* subtree of the nodes that come after, ties included */
  LLNodePtr SortData;
} BTree;

BTreePtr NewTreeNode(LLNodePtr Node) {
  auto Tree = static_cast<BTreePtr>(LLHeap_Alloc(sizeof(BTree)));
  if (Tree != nullptr) {
    Tree->BTreeParent = nullptr;
    Tree->BTreePrev = nullptr;
    Tree->BTreeNext = nullptr;
    Tree->SortData = Node;
  }
  return Tree;
}

/* Hang Tree below the root where Order places it. */
void Place(BTreePtr BigDaddy, BTreePtr Tree, SortFunction Order) {
  VoidPtr Placed = Tree->SortData->LLNodePtrContents;
  BTreePtr Current = BigDaddy;
  for (;;) {
    bool Before = Order(Placed, Current->SortData->LLNodePtrContents) != 0;
    BTreePtr *Side = Before ? &Current->BTreePrev : &Current->BTreeNext;
    if (*Side == nullptr) {
      *Side = Tree;
      Tree->BTreeParent = Current;
      return;
    }
    Current = *Side;
  }
}

/* Build the tree over the whole list; false when a tree node could not be
** had (the tree built so far is still rooted at BigDaddy). */
bool Build(LListPtr List, BTreePtr BigDaddy, SortFunction Order) {
  for (LLNodePtr Node = List->LListPtrHead->LLNodePtrNext; Node != nullptr;
       Node = Node->LLNodePtrNext) {
    BTreePtr Tree = NewTreeNode(Node);
    if (Tree == nullptr) {
      return false;
    }
    Place(BigDaddy, Tree, Order);
  }
  return true;
}

BTreePtr Leftmost(BTreePtr Tree) {
  while (Tree->BTreePrev != nullptr) {
    Tree = Tree->BTreePrev;
  }
  return Tree;
}

/* The tree node after Tree in order, or null after the last. */
BTreePtr Successor(BTreePtr Tree) {
  if (Tree->BTreeNext != nullptr) {
    return Leftmost(Tree->BTreeNext);
  }
  BTreePtr Parent = Tree->BTreeParent;
  while (Parent != nullptr && Parent->BTreeNext == Tree) {
    Tree = Parent;
    Parent = Parent->BTreeParent;
  }
  return Parent;
}

/* Relink the list nodes in the tree's order. */
void Relink(LListPtr List, BTreePtr BigDaddy) {
  BTreePtr Tree = Leftmost(BigDaddy);
  List->LListPtrHead = Tree->SortData;
  LLNodePtr Previous = nullptr;
  for (;;) {
    LLNodePtr Node = Tree->SortData;
    Node->LLNodePtrPrev = Previous;
    BTreePtr Next = Successor(Tree);
    if (Next == nullptr) {
      Node->LLNodePtrNext = nullptr;
      List->LListPtrTail = Node;
      return;
    }
    Node->LLNodePtrNext = Next->SortData;
    Previous = Node;
    Tree = Next;
  }
}

/* Free every tree node, each after all the nodes below it, the root last. */
void Release(BTreePtr BigDaddy) {
  BTreePtr Tree = BigDaddy;
  while (Tree != nullptr) {
    while (Tree->BTreePrev != nullptr || Tree->BTreeNext != nullptr) {
      Tree = Tree->BTreePrev != nullptr ? Tree->BTreePrev : Tree->BTreeNext;
    }
    BTreePtr Parent = Tree->BTreeParent;
    if (Parent != nullptr) {
      if (Parent->BTreePrev == Tree) {
        Parent->BTreePrev = nullptr;
      } else {
        Parent->BTreeNext = nullptr;
      }
    }
    LLHeap_Free(Tree);
    Tree = Parent;
  }
}

} // namespace

extern "C" void LList_Sort(LListPtr List, SortFunction Order) {
  LLReport_Enter(RowSort);
  if (List == nullptr) {
    LLReport_Fail(ErrNullList);
    return;
  }
  if (List->LListLength <= 1) {
    return;
  }
  BTreePtr BigDaddy = NewTreeNode(List->LListPtrHead);
  if (BigDaddy == nullptr) {
    LLReport_Fail(ErrMemory);
    return;
  }
  if (Build(List, BigDaddy, Order)) {
    Relink(List, BigDaddy);
  } else {
    LLReport_Fail(ErrMemory);
  }
  Release(BigDaddy);
}
