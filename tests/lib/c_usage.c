/*
** c_usage.c -- uses the list library from C11 through its header alone:
** create, add, find with a callback, sort, print, delete.  Exits nonzero,
** naming the first check that failed.
*/
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "llist.h"

/* Takes one list of records through adding, searching, sorting, printing and deleting, each step
   relying on the state the last one left. Check reports a failure and counts it without stopping,
   so the exit status is settled at the end. Only a failed create or a failed allocation of a
   record ends the run early. */
typedef struct {
  int16_t number;
  char name[21];
} Record;

static int Failures = 0;

static void Check(int Condition, const char *What) {
  if (!Condition) {
    fprintf(stderr, "c_usage: %s\n", What);
    Failures++;
  }
}

static Record *NewRecord(int16_t Number, const char *Name) {
  Record *R = malloc(sizeof *R);
  if (R == NULL) {
    exit(2);
  }
  R->number = Number;
  /* strncpy writes no terminator when the name fills all 20 bytes, hence the next line. */
  strncpy(R->name, Name, sizeof R->name - 1);
  R->name[sizeof R->name - 1] = '\0';
  return R;
}

/* Find is a bare string here, not a Record. */
static int16_t SameName(VoidPtr Contents, VoidPtr Find) {
  return (int16_t)(strcmp(((Record *)Contents)->name, (const char *)Find) == 0);
}

static int16_t SmallerNumber(VoidPtr Placed, VoidPtr Compared) {
  return (int16_t)(((Record *)Placed)->number < ((Record *)Compared)->number);
}

static char Printed[64];

static void PrintName(VoidPtr Contents) {
  /* The count strncat takes leaves out the terminator, hence the - 1; text that does not fit is
     cut off. */
  strncat(Printed, ((Record *)Contents)->name, sizeof Printed - strlen(Printed) - 1);
  strncat(Printed, " ", sizeof Printed - strlen(Printed) - 1);
}

int main(void) {
  LListPtr List;
  LLNodePtr Found;

  LList_InitErrMsg();
  List = LList_Create();
  Check(List != NULL && LL_Err.Msg == NULL, "create");
  if (List == NULL) {
    return 1;
  }
  LLNode_AddAtTail(List, NewRecord(30, "carol"));
  LLNode_AddAtHead(List, NewRecord(10, "alice"));
  LLNode_AddAtTail(List, NewRecord(20, "bob"));
  /* Compares pointers, not text: the error state must point at the library's own table entries. */
  Check(LL_Err.Routine == LLRoutine[LL_ROUTINE_ADD_AT_TAIL] && LL_Err.Msg == NULL,
        "add at tail reports itself");
  Check(List->LListLength == 3, "three records");

  Found = LLNode_FindData(List, "carol", SameName);
  Check(Found != NULL && ((Record *)Found->LLNodePtrContents)->number == 30, "find carol");
  Found = LLNode_FindData(List, "dave", SameName);
  /* A search without a match returns NULL as a refused one does; only Msg tells them apart. */
  Check(Found == NULL && LL_Err.Msg == NULL, "no dave, and no error");
  Found = LLNode_FindData(List, NULL, SameName);
  Check(Found == NULL && LL_Err.Msg == LLErrMsg[LL_MSG_NULL_FIND], "null find data refused");

  LList_Sort(List, SmallerNumber);
  Check(LL_Err.Routine == LLRoutine[LL_ROUTINE_SORT] && LL_Err.Msg == NULL, "sort reports itself");
  LList_Print(List, PrintName);
  Check(strcmp(Printed, "alice bob carol ") == 0, "sorted by number");
  /* With three nodes, two steps back from the tail must reach the head. */
  Check(List->LListPtrTail->LLNodePtrPrev->LLNodePtrPrev == List->LListPtrHead, "linked backwards");

  LLNode_DelHead(NULL);
  Check(LL_Err.Routine == LLRoutine[LL_ROUTINE_DEL_NODE] &&
            LL_Err.Msg == LLErrMsg[LL_MSG_NULL_LIST],
        "null list refused");

  LList_Delete(List);
  /* The refusal above left the same routine name, so it is the NULL Msg that shows the delete set
     the state anew. */
  Check(LL_Err.Routine == LLRoutine[LL_ROUTINE_DEL_NODE] && LL_Err.Msg == NULL,
        "delete through DelNode");

  if (Failures == 0) {
    puts("c_usage: all checks passed");
  }
  return Failures == 0 ? 0 : 1;
}
