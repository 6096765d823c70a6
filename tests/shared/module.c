/*
** module.c -- a C module that uses the shared list library through its
** header: a refusal, then a success, each read back from LL_Err.
*/
#include <stddef.h>
#include <stdlib.h>
#include <string.h>

#include "llist.h"
#include "module.h"

const char *ModuleRun(void) {
  LLNode_DelHead(NULL);
  if (LL_Err.Msg == NULL || strcmp(LL_Err.Msg, "NULL List Pointer") != 0 ||
      strcmp(LL_Err.Routine, "LLNode_DelNode") != 0) {
    return "a null list was not refused in LL_Err";
  }
  LListPtr List = LList_Create();
  if (List == NULL) {
    return "no room for a list";
  }
  int *Contents = malloc(sizeof *Contents);
  if (Contents == NULL) {
    LList_Delete(List);
    return "no room for contents";
  }
  *Contents = 7;
  Stack_Push(List, Contents);
  const int Pushed = LL_Err.Msg == NULL && strcmp(LL_Err.Routine, "LLNode_AddAtTail") == 0 &&
                     List->LListLength == 1;
  LList_Delete(List);
  return Pushed ? NULL : "a push did not read as done in LL_Err";
}
