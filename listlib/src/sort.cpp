/*
** sort.cpp -- a stable sort by a caller's ordering, through a temporary
** binary search tree over the list's nodes.
**
** The nodes go into the tree in list order, and a node that does not come
** before the one it meets goes to that one's "next" side, so equal nodes
** keep their order.  The tree is not balanced: a list already in order, in
** reverse order or all equal costs n(n-1)/2 calls of the ordering.  The
** in-order walk climbs the parent links: no recursion, no stack.  The tree
** nodes come from one block, allocated before anything is compared and
** freed before the call returns.  Only links change; no list node is made
** or freed.
*/
#include <cstddef>

#include "check.h"
#include "heap.h"
#include "link.h"
#include "llist.h"
#include "report.h"

namespace {

typedef struct BTreeType *BTreePtr;
typedef struct BTreeType {
  BTreePtr BTreeParent;
  BTreePtr BTreePrev; /* subtree of the nodes that come before */
  BTreePtr BTreeNext; /* subtree of the nodes that come after, ties included */
  LLNodePtr SortData;
  /* SortData's contents, read once when the tree node is made: a step of
  ** the descent then reads its tree node and the contents, not the list
  ** node in between as well. */
  VoidPtr Contents;
} BTree;

/* One tree node a list node, all from one block: a sort makes one
** allocation, however long the list, and frees it once. */
BTreePtr NewTreeBlock(int16_t Count) {
  return static_cast<BTreePtr>(LLHeap_Alloc(sizeof(BTree) * static_cast<std::size_t>(Count)));
}

void InitTreeNode(BTreePtr Tree, LLNodePtr Node) {
  Tree->BTreeParent = nullptr;
  Tree->BTreePrev = nullptr;
  Tree->BTreeNext = nullptr;
  Tree->SortData = Node;
  Tree->Contents = Node->LLNodePtrContents;
}

/* Start fetching what a comparison at Tree reads (its contents) and the
** tree nodes below it. */
inline void FetchAhead(BTreePtr Tree) {
  __builtin_prefetch(Tree->Contents);
  __builtin_prefetch(Tree->BTreePrev);
  __builtin_prefetch(Tree->BTreeNext);
}

/* Hang Tree below the root where Order places it.
**
** The descent mostly waits for memory: the next tree node and the
** contents the callback reads.  Where the current tree node has both
** children, which one comes next is known only when the callback answers,
** so both are fetched ahead while it runs.  A node with one child is part
** of a chain, which the processor follows well by itself, and fetching
** there only costs; the input that the unbalanced tree serves worst
** (already in order, or all equal) is all chain, so that path is the one
** laid out straight.
**
** The answer picks the side by a branch, one arm for each side, never by
** a choice of values: a conditional move would make the next step wait
** for the answer, where a branch lets the processor run ahead down the
** side it predicts.  The arm of a zero answer (after, ties included)
** comes first, for the same inputs. */
void Place(BTreePtr BigDaddy, BTreePtr Tree, SortFunction Order) {
  VoidPtr Placed = Tree->Contents;
  BTreePtr Current = BigDaddy;
  for (;;) {
    BTreePtr PrevSide = Current->BTreePrev;
    BTreePtr NextSide = Current->BTreeNext;
    if (__builtin_expect(NextSide != nullptr && PrevSide != nullptr, 0)) {
      FetchAhead(PrevSide);
      FetchAhead(NextSide);
    }
    const bool After = Order(Placed, Current->Contents) == 0;
    LL_CHECK_AFTER_CALLBACK();
    if (After) {
      if (NextSide == nullptr) {
        Current->BTreeNext = Tree;
        break;
      }
      Current = NextSide;
    } else {
      if (PrevSide == nullptr) {
        Current->BTreePrev = Tree;
        break;
      }
      Current = PrevSide;
    }
  }
  Tree->BTreeParent = Current;
}

/* Build the tree over the list in the block's Count nodes, the root first;
** false when the links do not hold exactly Count nodes (a caller changed
** the count or the links), with the list untouched.  Links that hold more
** would overrun the block; links that end early would leave the tail and
** the count wrong after the relinking. */
bool Build(LListPtr List, BTreePtr Block, int16_t Count, SortFunction Order) {
  LLNodePtr Node = List->LListPtrHead;
  if (Node == nullptr) {
    return false;
  }
  BTreePtr BigDaddy = &Block[0];
  InitTreeNode(BigDaddy, Node);
  int16_t Used = 1;
  for (Node = Node->LLNodePtrNext; Node != nullptr; Node = Node->LLNodePtrNext) {
    if (Used == Count) {
      return false;
    }
    BTreePtr Tree = &Block[Used++];
    InitTreeNode(Tree, Node);
    Place(BigDaddy, Tree, Order);
  }
  return Used == Count;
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
void LinkInTreeOrder(LListPtr List, BTreePtr BigDaddy) {
  BTreePtr Tree = Leftmost(BigDaddy);
  LLLink_Reorder(List, [&Tree]() -> LLNodePtr {
    if (Tree == nullptr) {
      return nullptr;
    }
    LLNodePtr Node = Tree->SortData;
    Tree = Successor(Tree);
    return Node;
  });
}

} // namespace

extern "C" void LList_Sort(LListPtr List, SortFunction Order) {
  LLReport_Enter(LL_ROUTINE_SORT);
  if (LLReport_Refuses(List == nullptr, LL_MSG_NULL_LIST)) {
    return;
  }
  int16_t Count = List->LListLength;
  if (Count <= 1) {
    return;
  }
  LL_CHECK_LIST(LL_ROUTINE_SORT, List);
  BTreePtr Block = NewTreeBlock(Count);
  if (LLReport_Refuses(Block == nullptr, LL_MSG_MEMORY)) {
    return;
  }
  LL_CHECK_WALK_BEGIN(LL_ROUTINE_SORT, List);
  bool Built = Build(List, Block, Count, Order);
  LL_CHECK_WALK_END();
  if (!LLReport_Refuses(!Built, LL_MSG_MEMORY)) {
    LinkInTreeOrder(List, &Block[0]);
  }
  LLHeap_Free(Block);
}
