/*
** foreach_test.c -- the walking macros, from C: LL_FOREACH visits every
** node head to tail, LL_FOREACH_SAFE lets the body delete the node it is
** on.  Exits nonzero, naming the first check that failed.
*/
#include <stdio.h>
#include <stdlib.h>

#include "llist.h"

static int Failures = 0;

static void Check(int Condition, const char *What) {
  if (!Condition) {
    fprintf(stderr, "foreach_test: %s\n", What);
    Failures++;
  }
}

/* A list holding the ints 1 to Count, head to tail. */
static LListPtr Numbers(int Count) {
  LListPtr List = LList_Create();
  for (int Value = 1; List != NULL && Value <= Count; Value++) {
    int *Contents = malloc(sizeof *Contents);
    if (Contents == NULL) {
      exit(2);
    }
    *Contents = Value;
    LLNode_AddAtTail(List, Contents);
  }
  return List;
}

static int ValueOf(LLNodePtr Node) { return *(int *)Node->LLNodePtrContents; }

int main(void) {
  LLNodePtr Node = NULL;
  LLNodePtr Next = NULL;

  LListPtr Empty = LList_Create();
  int Visits = 0;
  LL_FOREACH(Node, Empty) { Visits++; }
  Check(Visits == 0 && Node == NULL, "an empty list has nothing to visit");
  LList_Delete(Empty);

  LListPtr List = Numbers(7);
  int Expected = 1;
  LL_FOREACH(Node, List) {
    Check(ValueOf(Node) == Expected, "LL_FOREACH goes head to tail");
    Expected++;
  }
  Check(Expected == 8 && Node == NULL, "LL_FOREACH visits every node and ends on null");

  /* Delete every other node, the head first: 2, 4 and 6 are left. */
  int Position = 0;
  LL_FOREACH_SAFE(Node, Next, List) {
    if (Position++ % 2 == 0) {
      LLNode_DelNode(List, Node);
    }
  }
  Check(List->LListLength == 3, "three nodes are left");
  Expected = 2;
  LL_FOREACH(Node, List) {
    Check(ValueOf(Node) == Expected, "the nodes left are 2, 4, 6");
    Expected += 2;
  }
  Check(ValueOf(List->LListPtrHead) == 2 && ValueOf(List->LListPtrTail) == 6,
        "the ends moved with the deletions");
  Check(List->LListPtrTail->LLNodePtrPrev == List->LListPtrHead->LLNodePtrNext,
        "the middle node is linked both ways");

  /* A body that deletes every node empties the list. */
  LL_FOREACH_SAFE(Node, Next, List) { LLNode_DelNode(List, Node); }
  Check(List->LListPtrHead == NULL && List->LListPtrTail == NULL && List->LListLength == 0,
        "deleting each node in turn empties the list");
  LList_Delete(List);
  return Failures == 0 ? 0 : 1;
}
