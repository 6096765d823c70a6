/*
** delete.h -- deleting a node that has passed LLNode_DelNode's tests
** (internal).
*/
#ifndef LISTLIB_DELETE_H
#define LISTLIB_DELETE_H

#include "llist.h"

/* Link DeleteNode, a node of List, out and free it with its contents. */
void LLDelete_Node(LListPtr List, LLNodePtr DeleteNode);

#endif /* LISTLIB_DELETE_H */
