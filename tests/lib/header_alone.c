/*
** header_alone.c -- llist.h on its own, as a C program of any standard
** from C89 on sees it; compiled, never run.
*/
#include "llist.h"

int main(void) {
  const char *Text = LLErrMsg[LL_MSG_MEMORY];
  return Text[0] == LLRoutine[LL_ROUTINE_SORT][0];
}
