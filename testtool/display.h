/*
** display.h -- what the tool shows of the list after every command, and
** the box of a found record.  Every line goes to the console and then, in
** the same words, to the transcript.
*/
#ifndef TESTTOOL_DISPLAY_H
#define TESTTOOL_DISPLAY_H

#include "console/transcript_format.h"
#include "llist.h"

/* The error left in LL_Err, the list's summary and records (or "List is
** EMPTY"), then the pause; at the end of input the pause's line end is
** left out. */
void ShowAfterCommand(LListPtr List);

/* The error line from LL_Err (bells on the console copy only); nothing
** when LL_Err holds no message.  LL_Err is only read. */
void PrintErrMsg();

/* One summary line: "List = NULL", "Head = NULL", "Tail = NULL", or the
** label, the count and the head's and tail's names. */
void PrintHeadTail(LListPtr List, const char *Msg);

/* The DATA FOUND box: its heading and the found record's line. */
void ShowFound(LLNodePtr Found);

/* "Data NOT FOUND" for null, else the DATA FOUND box. */
void ShowFindResult(LLNodePtr Found);

#endif /* TESTTOOL_DISPLAY_H */
