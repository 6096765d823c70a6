/*
** The subproject's consumer: a queue of three values, walked and emptied.
** Exits nonzero at the first wrong result.
*/
#include <listlib/llist.h>
#include <stdio.h>
#include <stdlib.h>

int main(void) {
  LListPtr Queue = LList_Create();
  if (Queue == NULL) {
    return 1;
  }
  for (int Value = 1; Value <= 3; Value++) {
    int *Contents = malloc(sizeof *Contents);
    if (Contents == NULL) {
      return 1;
    }
    *Contents = Value;
    Que_Push(Queue, Contents);
  }
  Que_Pop(Queue);
  int Sum = 0;
  for (LLNodePtr Node = Queue->LListPtrHead; Node != NULL; Node = Node->LLNodePtrNext) {
    Sum += *(int *)Node->LLNodePtrContents;
  }
  LList_Delete(Queue);
  if (Sum != 5 || LL_Err.Msg != NULL) {
    fprintf(stderr, "consumer: sum %d, message %s\n", Sum, LL_Err.Msg ? LL_Err.Msg : "none");
    return 1;
  }
  return 0;
}
