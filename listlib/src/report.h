/*
** report.h -- the entry protocol every reporting routine follows
** (internal).  Row numbers index LLRoutine and LLErrMsg.
*/
#ifndef LISTLIB_REPORT_H
#define LISTLIB_REPORT_H

#include "llist.h"

enum LLRoutineRow {
  RowNone = 0,
  RowCreate = 1,
  RowPrint = 2,
  RowDelete = 3,
  RowSort = 4,
  RowAddAtHead = 5,
  RowAddAtTail = 6,
  RowInsert = 7,
  RowDelHead = 8, /* unused: deleting the head reports as DelNode */
  RowDelTail = 9, /* unused: deleting the tail reports as DelNode */
  RowDelNode = 10,
  RowSwap = 11,
  RowMove = 12,
  RowPromote = 13,
  RowDemote = 14,
  RowFindData = 15,
  RowFindSub = 16
};

enum LLErrRow {
  ErrNone = 0,
  ErrNullList = 1,
  ErrNullNode = 2,
  ErrNullDelete = 3,
  ErrNullInsert = 4,
  ErrNullFind = 5,
  ErrMemory = 6,
  ErrSubscript = 7
};

/* Entry: clear the message, then name the routine entered. */
static inline void LLReport_Enter(enum LLRoutineRow Row) {
  LL_Err.Msg = nullptr;
  LL_Err.Routine = LLRoutine[Row];
}

/* A refusal or failure of the routine last entered, when Refused holds.
** It answers Refused, so that each of a routine's tests is one line:
**   if (LLReport_Refuses(List == nullptr, ErrNullList)) return; */
static inline bool LLReport_Refuses(bool Refused, enum LLErrRow Row) {
  if (Refused) {
    LL_Err.Msg = LLErrMsg[Row];
  }
  return Refused;
}

#endif /* LISTLIB_REPORT_H */
