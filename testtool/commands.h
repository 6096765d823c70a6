/*
** commands.h -- the 20 menu commands: one table, keys "A" to "T", one
** handler each, and the list gate in front of them.
**
** A handler works on DataList, asks for what it needs, makes its library
** call and leaves the outcome in LL_Err; it never shows the list or a
** library error itself: the after-command display follows.  A handler
** whose question met the end of input returns without a library call.
*/
#ifndef TESTTOOL_COMMANDS_H
#define TESTTOOL_COMMANDS_H

#include <cstdint>

#include "llist.h"
#include "prompts.h"

/* The command loop's variables and the handlers' working variables.  They
** live for the whole session, but each handler sets what it reads before
** reading it, so nothing passes from one command to the next. */
struct SessionLocalsType {
  int16_t done;      /* set by Exit */
  int16_t Selection; /* the command being run, 0 to 19 */
  LLNodePtr PtrData; /* the chosen or found record's node */
  LLNodePtr PtrFrom; /* first node of Swap, MoveBEF, MoveAFT */
  LLNodePtr PtrTo;   /* second node of Swap, MoveBEF, MoveAFT */
  int16_t FindNum;   /* FindSubscr's position */
  char NumStr[NumStrSize];
  char FindName[NameStrSize];
};
using SessionLocals = SessionLocalsType;

/* Run the command of L.Selection (0 to 19).  While no list exists, every
** command but CreateList and Exit is refused with "Must Create A List
** First". */
void RunCommand(SessionLocals &L);

#endif /* TESTTOOL_COMMANDS_H */
