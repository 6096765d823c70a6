#include "commands.h"

#include "command_list.h"
#include "console/cp437.h"
#include "console/transcript.h"
#include "data_list.h"
#include "display.h"
#include "menu.h"
#include "mirror.h"
#include "records.h"

namespace {

/* A failed create leaves DataList null; the error shows afterwards. */
void CreateList(SessionLocals &) {
  if (DataList != nullptr) {
    MirrorText("List ALREADY created\n");
    return;
  }
  DataList = LList_Create();
}

void DeleteList(SessionLocals &) {
  LList_Delete(DataList);
  MirrorText("List Deleted\n");
  DataList = nullptr;
}

/* The sort confirmations go to the transcript only; they are written
** whatever the sort reported. */
void SortListByName(SessionLocals &) {
  LList_Sort(DataList, SortByName);
  Log_Printf("List sorted by name\n");
}

void SortListByNumber(SessionLocals &) {
  LList_Sort(DataList, SortByNumber);
  Log_Printf("List sorted by number\n");
}

void AddRecordAtHead(SessionLocals &) { AddData(DataList, LLNode_AddAtHead); }
void AddRecordAtTail(SessionLocals &) { AddData(DataList, LLNode_AddAtTail); }
void InsertRecordBefore(SessionLocals &) { AddInsert(DataList, 0); }
void InsertRecordAfter(SessionLocals &) { AddInsert(DataList, 1); }
void DeleteHead(SessionLocals &) { LLNode_DelHead(DataList); }
void DeleteTail(SessionLocals &) { LLNode_DelTail(DataList); }

void DeleteRecord(SessionLocals &L) {
  L.PtrData = GetNumPtr(DataList, "to delete");
  if (L.PtrData != nullptr) {
    LLNode_DelNode(DataList, L.PtrData);
  }
}

/* Ask for the two records of Swap, MoveBEF or MoveAFT; the second question
** is asked only when the first found a record.  True with both set. */
bool GetTwoNodes(SessionLocals &L, const char *FirstMsg, const char *SecondMsg) {
  L.PtrFrom = GetNumPtr(DataList, FirstMsg);
  if (L.PtrFrom == nullptr) {
    return false;
  }
  L.PtrTo = GetNumPtr(DataList, SecondMsg);
  return L.PtrTo != nullptr;
}

void SwapRecords(SessionLocals &L) {
  if (GetTwoNodes(L, "to swap 1", "to swap 2")) {
    LLNode_Swap(DataList, L.PtrFrom, L.PtrTo);
  }
}

void MoveRecordBefore(SessionLocals &L) {
  if (GetTwoNodes(L, "to move", "to move before")) {
    LLNode_Move(DataList, L.PtrFrom, 0, L.PtrTo);
  }
}

void MoveRecordAfter(SessionLocals &L) {
  if (GetTwoNodes(L, "to move", "to move after")) {
    LLNode_Move(DataList, L.PtrFrom, 1, L.PtrTo);
  }
}

void PromoteRecord(SessionLocals &L) {
  L.PtrData = GetNumPtr(DataList, "to promote");
  if (L.PtrData != nullptr) {
    LLNode_PromoteToHead(DataList, L.PtrData);
  }
}

void DemoteRecord(SessionLocals &L) {
  L.PtrData = GetNumPtr(DataList, "to demote");
  if (L.PtrData != nullptr) {
    LLNode_DemoteToTail(DataList, L.PtrData);
  }
}

void FindRecordByNumber(SessionLocals &L) {
  L.PtrData = GetNumPtr(DataList, "to find");
  if (L.PtrData != nullptr) {
    ShowFound(L.PtrData);
  }
}

/* The name is asked for once; a name longer than 20 characters finds the
** record named by its first 20. */
void FindRecordByName(SessionLocals &L) {
  if (!AskWord(L.FindName, sizeof L.FindName, "%s", "Enter name to find ───> "_cp437)) {
    return;
  }
  L.PtrData = LLNode_FindData(DataList, L.FindName, FindDataName);
  ShowFindResult(L.PtrData);
}

/* Positions count from 1 at the head; a position of 0 or less is asked
** for again, one above the count is the library's "INVALID Subscript". */
void FindRecordBySubscript(SessionLocals &L) {
  if (!AskPositiveNumber(L.NumStr, &L.FindNum, "%s",
                         "Enter Subscript ( >0 ) to find ───> "_cp437)) {
    return;
  }
  L.PtrData = LLNode_FindSub(DataList, L.FindNum);
  ShowFindResult(L.PtrData);
}

void ExitSession(SessionLocals &L) { L.done = 1; }

struct CommandType {
  void (*Handler)(SessionLocals &);
  bool NeedsList; /* refused by the list gate while no list exists */
};

/* Indexed by selection: key "A" is 0, key "T" is 19, as the menu's labels
** are, both being made from the one list of commands. */
#define COMMAND_ENTRY(Label, Handler, NeedsList) {Handler, NeedsList},
constexpr CommandType Commands[] = {TOOL_COMMANDS(COMMAND_ENTRY)};
#undef COMMAND_ENTRY
/* A command for every row of the menu: one more would not fit MenuItem. */
static_assert(sizeof Commands / sizeof Commands[0] == MenuRows);

} // namespace

void RunCommand(SessionLocals &L) {
  const CommandType &Command = Commands[L.Selection];
  if (Command.NeedsList && DataList == nullptr) {
    MirrorText("Must Create A List First\n");
    return;
  }
  Command.Handler(L);
}
