/*
 * Sorts a list by hanging its nodes in an unbalanced binary tree and then rewriting the list's
 * links from an in-order walk. The old links are needed until the last node is hung, so relinking
 * comes after that, and the tree is released last. List nodes and contents stay where they are in
 * memory.
 */
#include "plain_tree.h"

#include <cstdlib>

namespace {

struct Tree {
  Tree *Parent;
  Tree *Prev; /* the nodes that come before */
  Tree *Next; /* the nodes that come after, ties included */
  LLNodePtr Data;
};

Tree *NewTree(Tree *Parent, LLNodePtr Data) {
  auto *Made = static_cast<Tree *>(std::malloc(sizeof(Tree)));
  if (Made == nullptr) {
    std::abort();
  }
  *Made = {Parent, nullptr, nullptr, Data};
  return Made;
}

// Only a nonzero answer sends the new node to the Prev side, so a tie lands after the earlier node
// and the sort stays stable. Ascending keys therefore form one chain down the Next side.
void Hang(Tree *Root, LLNodePtr Node, SortFunction Order) {
  Tree *At = Root;
  for (;;) {
    Tree **Side =
        Order(Node->LLNodePtrContents, At->Data->LLNodePtrContents) != 0 ? &At->Prev : &At->Next;
    if (*Side == nullptr) {
      *Side = NewTree(At, Node);
      return;
    }
    At = *Side;
  }
}

Tree *Leftmost(Tree *At) {
  while (At->Prev != nullptr) {
    At = At->Prev;
  }
  return At;
}

// With no later subtree, climbs until it leaves a Prev side; null after the last node.
Tree *After(Tree *At) {
  if (At->Next != nullptr) {
    return Leftmost(At->Next);
  }
  Tree *Up = At->Parent;
  while (Up != nullptr && Up->Next == At) {
    At = Up;
    Up = Up->Parent;
  }
  return Up;
}

void Relink(LListPtr List, Tree *Root) {
  Tree *At = Leftmost(Root);
  List->LListPtrHead = At->Data;
  LLNodePtr Previous = nullptr;
  for (Tree *Next = After(At);; At = Next, Next = After(At)) {
    At->Data->LLNodePtrPrev = Previous;
    if (Next == nullptr) {
      At->Data->LLNodePtrNext = nullptr;
      List->LListPtrTail = At->Data;
      return;
    }
    At->Data->LLNodePtrNext = Next->Data;
    Previous = At->Data;
  }
}

// Clearing the parent's pointer makes the parent a leaf in its turn, so the loop needs neither
// recursion nor a stack, however deep the tree.
void Release(Tree *Root) {
  Tree *At = Root;
  for (;;) {
    while (At->Prev != nullptr || At->Next != nullptr) {
      At = At->Prev != nullptr ? At->Prev : At->Next;
    }
    Tree *Parent = At->Parent;
    if (Parent != nullptr) {
      (Parent->Prev == At ? Parent->Prev : Parent->Next) = nullptr;
    }
    std::free(At);
    if (Parent == nullptr) {
      return;
    }
    At = Parent;
  }
}

} // namespace

void PlainTreeSort(LListPtr List, SortFunction Order) {
  if (List->LListLength <= 1) {
    return;
  }
  Tree *Root = NewTree(nullptr, List->LListPtrHead);
  for (LLNodePtr Node = List->LListPtrHead->LLNodePtrNext; Node != nullptr;
       Node = Node->LLNodePtrNext) {
    Hang(Root, Node, Order);
  }
  Relink(List, Root);
  Release(Root);
}
