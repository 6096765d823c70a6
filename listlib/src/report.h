/*
** report.h -- the entry protocol every reporting routine follows
** (internal).  The rows it names are those of llist.h.
*/
#ifndef LISTLIB_REPORT_H
#define LISTLIB_REPORT_H

#include "llist.h"

/* Entry: clear the message, then name the routine entered. */
static inline void LLReport_Enter(enum LLRoutineRow Row) {
  LL_Err.Msg = nullptr;
  LL_Err.Routine = LLRoutine[Row];
}

/* A refusal or failure of the routine last entered, when Refused holds.
** It answers Refused, so that each of a routine's tests is one line:
**   if (LLReport_Refuses(List == nullptr, LL_MSG_NULL_LIST)) return; */
static inline bool LLReport_Refuses(bool Refused, enum LLErrMsgRow Row) {
  if (Refused) {
    LL_Err.Msg = LLErrMsg[Row];
  }
  return Refused;
}

#endif /* LISTLIB_REPORT_H */
