#include "commands.h"

#include "console/console.h"
#include "console/cp437.h"
#include "mirror.h"
#include "records.h"
#include "session.h"

namespace {

/* The found-record box: its heading, then the record's line. */
void ShowFound(LLNodePtr Node) {
  MirrorText("┌─[ DATA FOUND ]───────────────────────────────┐\n"_cp437);
  PrintData(Node->LLNodePtrContents);
}

/* The outcome of a find by name or position. */
void ShowFindResult(LLNodePtr Found) {
  if (Found == nullptr) {
    MirrorText("Data NOT FOUND\n");
  } else {
    ShowFound(Found);
  }
}

/* Ask for the two records of Swap, MoveBEF or MoveAFT; the second question
** is asked only when the first found a record.  True with both set. */
bool GetTwoNodes(CommandLocals &L, const char *FirstMsg, const char *SecondMsg) {
  L.PtrFrom = GetNumPtr(DataList, FirstMsg);
  if (L.PtrFrom == nullptr) {
    return false;
  }
  L.PtrTo = GetNumPtr(DataList, SecondMsg);
  return L.PtrTo != nullptr;
}

/* The sort confirmations go to the transcript only; they are written
** whatever the sort reported. */
void SortListByName(CommandLocals &) {
  LList_Sort(DataList, SortByName);
  Log_Printf("List sorted by name\n");
}

void SortListByNumber(CommandLocals &) {
  LList_Sort(DataList, SortByNumber);
  Log_Printf("List sorted by number\n");
}

void AddRecordAtHead(CommandLocals &) { AddData(DataList, LLNode_AddAtHead); }
void AddRecordAtTail(CommandLocals &) { AddData(DataList, LLNode_AddAtTail); }
void InsertRecordBefore(CommandLocals &) { AddInsert(DataList, 0); }
void InsertRecordAfter(CommandLocals &) { AddInsert(DataList, 1); }
void DeleteHead(CommandLocals &) { LLNode_DelHead(DataList); }
void DeleteTail(CommandLocals &) { LLNode_DelTail(DataList); }

void DeleteRecord(CommandLocals &L) {
  L.PtrData = GetNumPtr(DataList, "to delete");
  if (L.PtrData != nullptr) {
    LLNode_DelNode(DataList, L.PtrData);
  }
}

void SwapRecords(CommandLocals &L) {
  if (GetTwoNodes(L, "to swap 1", "to swap 2")) {
    LLNode_Swap(DataList, L.PtrFrom, L.PtrTo);
  }
}

void MoveRecordBefore(CommandLocals &L) {
  if (GetTwoNodes(L, "to move", "to move before")) {
    LLNode_Move(DataList, L.PtrFrom, 0, L.PtrTo);
  }
}

void MoveRecordAfter(CommandLocals &L) {
  if (GetTwoNodes(L, "to move", "to move after")) {
    LLNode_Move(DataList, L.PtrFrom, 1, L.PtrTo);
  }
}

void PromoteRecord(CommandLocals &L) {
  L.PtrData = GetNumPtr(DataList, "to promote");
  if (L.PtrData != nullptr) {
    LLNode_PromoteToHead(DataList, L.PtrData);
  }
}

void DemoteRecord(CommandLocals &L) {
  L.PtrData = GetNumPtr(DataList, "to demote");
  if (L.PtrData != nullptr) {
    LLNode_DemoteToTail(DataList, L.PtrData);
  }
}

void FindRecordByNumber(CommandLocals &L) {
  L.PtrData = GetNumPtr(DataList, "to find");
  if (L.PtrData != nullptr) {
    ShowFound(L.PtrData);
  }
}

/* The name is asked for once; a name longer than 20 characters finds the
** record named by its first 20. */
void FindRecordByName(CommandLocals &L) {
  if (!AskWord("Enter name to find ───> "_cp437, L.FindName, sizeof L.FindName)) {
    return;
  }
  L.PtrData = LLNode_FindData(DataList, L.FindName, FindDataName);
  ShowFindResult(L.PtrData);
}

/* Positions count from 1 at the head; a position of 0 or less is asked
** for again, one above the count is the library's "INVALID Subscript". */
void FindRecordBySubscript(CommandLocals &L) {
  if (!AskPositiveNumber("Enter Subscript ( >0 ) to find ───> "_cp437, L.NumStr, &L.FindNum)) {
    return;
  }
  L.PtrData = LLNode_FindSub(DataList, L.FindNum);
  ShowFindResult(L.PtrData);
}

using CommandHandler = void (*)(CommandLocals &);

constexpr int16_t FirstListCommand = 2; /* key "C" */
constexpr int16_t LastListCommand = 18; /* key "S" */

/* Indexed by selection - FirstListCommand, in key order "C" to "S". */
constexpr CommandHandler ListCommands[] = {
    SortListByName,        SortListByNumber,  AddRecordAtHead,    AddRecordAtTail,
    InsertRecordBefore,    InsertRecordAfter, DeleteHead,         DeleteTail,
    DeleteRecord,          SwapRecords,       MoveRecordBefore,   MoveRecordAfter,
    PromoteRecord,         DemoteRecord,      FindRecordByNumber, FindRecordByName,
    FindRecordBySubscript,
};
static_assert(sizeof ListCommands / sizeof ListCommands[0] ==
              LastListCommand - FirstListCommand + 1);

} // namespace

bool IsListCommand(int16_t Selection) {
  return Selection >= FirstListCommand && Selection <= LastListCommand;
}

void RunListCommand(int16_t Selection, CommandLocals &Locals) {
  ListCommands[Selection - FirstListCommand](Locals);
}
