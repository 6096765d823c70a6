/*
** commands.h -- the list-editing commands of menu keys "C" to "S".
**
** Each handler works on DataList, which exists whenever one runs, asks for
** what it needs, makes one library call and leaves the outcome in LL_Err;
** it never shows the list or a library error itself: the main loop's
** after-command display follows.  A handler whose question met the end of
** input returns without a library call.
*/
#ifndef TESTTOOL_COMMANDS_H
#define TESTTOOL_COMMANDS_H

#include <cstdint>

#include "llist.h"
#include "prompts.h"

/* The handlers' working variables.  They live for the whole session, but
** each handler sets what it reads before reading it, so nothing passes
** from one command to the next. */
struct CommandLocalsType {
  LLNodePtr PtrData; /* the chosen or found record's node */
  LLNodePtr PtrFrom; /* first node of Swap, MoveBEF, MoveAFT */
  LLNodePtr PtrTo;   /* second node of Swap, MoveBEF, MoveAFT */
  int16_t FindNum;   /* FindSubscr's position */
  char NumStr[NumStrSize];
  char FindName[NameStrSize];
};
using CommandLocals = CommandLocalsType;

/* True for the selections that have a handler here (2 to 18). */
bool IsListCommand(int16_t Selection);

/* Run the handler of a selection for which IsListCommand holds. */
void RunListCommand(int16_t Selection, CommandLocals &Locals);

#endif /* TESTTOOL_COMMANDS_H */
