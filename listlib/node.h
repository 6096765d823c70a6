/*
** node.h -- making one list node (internal).
*/
#ifndef LISTLIB_NODE_H
#define LISTLIB_NODE_H

#include "heap.h"
#include "llist.h"

/* A fresh unlinked node holding Contents, or null when the heap has no
** room or the list already counts LL_MAX_LENGTH nodes (a further node
** would overflow the 16-bit count). */
static inline LLNodePtr NewNode(LListPtr List, VoidPtr Contents) {
  if (List->LListLength >= LL_MAX_LENGTH) {
    return nullptr;
  }
  auto Node = static_cast<LLNodePtr>(LLHeap_Alloc(sizeof(LLNode)));
  if (Node != nullptr) {
    Node->LLNodePtrNext = nullptr;
    Node->LLNodePtrPrev = nullptr;
    Node->LLNodePtrContents = Contents;
  }
  return Node;
}

#endif /* LISTLIB_NODE_H */
