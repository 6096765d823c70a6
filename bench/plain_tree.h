/*
** plain_tree.h -- the library's tree sort written the plain way, as the
** reference the library's own is measured against where the tree's shape
** sets the cost (input already in order): one malloc'd tree node per list
** node, hung by a descent that reads each list node's contents through
** the list node, an in-order walk up the parent links, and a release of
** the tree nodes one by one, each after those below it.  The same calls
** of the ordering, in the same order, as LList_Sort makes.
*/
#ifndef BENCH_PLAIN_TREE_H
#define BENCH_PLAIN_TREE_H

#include "llist.h"

/* Sort List by Order, stable; the heap must have room for the tree. */
void PlainTreeSort(LListPtr List, SortFunction Order);

#endif /* BENCH_PLAIN_TREE_H */
