/*
** Built against the installed library through pkg-config alone: a queue,
** a search and a refused call.  Exits nonzero at the first wrong result.
*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "llist.h"

static int16_t HoldsValue(VoidPtr Contents, VoidPtr Find) {
  return (int16_t)(*(int *)Contents == *(int *)Find);
}

static int Wrong(const char *What) {
  fprintf(stderr, "C consumer: %s\n", What);
  return 1;
}

int main(void) {
  LListPtr Queue = LList_Create();
  if (Queue == NULL) {
    return Wrong("LList_Create gave no list");
  }
  for (int Value = 1; Value <= 3; Value++) {
    int *Contents = malloc(sizeof *Contents);
    *Contents = Value;
    Que_Push(Queue, Contents);
  }
  Que_Pop(Queue);

  int Wanted = 3;
  LLNodePtr Found = LLNode_FindData(Queue, &Wanted, HoldsValue);
  if (Queue->LListLength != 2 || *(int *)Queue->LListPtrHead->LLNodePtrContents != 2 ||
      Found != Queue->LListPtrTail) {
    return Wrong("the queue does not hold 2 3");
  }

  LLNode_DelHead(NULL);
  if (LL_Err.Msg == NULL || strcmp(LL_Err.Routine, "LLNode_DelNode") != 0 ||
      strcmp(LL_Err.Msg, "NULL List Pointer") != 0) {
    return Wrong("a null list was not refused as expected");
  }
  LList_Delete(Queue);
  return 0;
}
