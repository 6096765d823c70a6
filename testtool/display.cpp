#include "display.h"

#include "console/cp437.h"
#include "console/input.h"
#include "console/output.h"
#include "mirror.h"
#include "records.h"

namespace {

/* The pause after a command, with its own transcript line; any key. */
void AfterCommandPause() {
  MirrorPrompt(PauseText);
  if (Con_ReadKey().Kind != KeyEnd) {
    Con_Printf("\n");
  }
}

} // namespace

void ShowAfterCommand(LListPtr List) {
  PrintErrMsg();
  if (List == nullptr || List->LListPtrHead == nullptr) {
    MirrorText("List is EMPTY\n");
  } else {
    PrintHeadTail(List, "AFTER");
    MirrorText("┌─[ CURRENT LINKED LIST CONTENTS ]─────────────┐\n"_cp437);
    /* The listing is itself a library call, so its outcome is shown too. */
    LList_Print(List, PrintData);
    PrintErrMsg();
  }
  AfterCommandPause();
}

void PrintErrMsg() {
  if (LL_Err.Msg == nullptr) {
    return;
  }
  const char *Routine = LL_Err.Routine != nullptr ? LL_Err.Routine : "";
  MirrorAlert(ErrorBells, "ERROR in %s:  %s\n", Routine, LL_Err.Msg);
}

void PrintHeadTail(LListPtr List, const char *Msg) {
  if (List == nullptr) {
    MirrorText("List = NULL\n");
    return;
  }
  LLNodePtr Head = List->LListPtrHead;
  LLNodePtr Tail = List->LListPtrTail;
  if (Head == nullptr) {
    MirrorText("Head = NULL\n");
    return;
  }
  if (Tail == nullptr) {
    MirrorText("Tail = NULL\n");
    return;
  }
  Mirror("%-6.6s Data - count=%d Head = %-20.20s  Tail = %-20.20s\n", Msg, List->LListLength,
         NameText(static_cast<const DataNode *>(Head->LLNodePtrContents)).Text,
         NameText(static_cast<const DataNode *>(Tail->LLNodePtrContents)).Text);
}

void ShowFound(LLNodePtr Found) {
  MirrorText("┌─[ DATA FOUND ]───────────────────────────────┐\n"_cp437);
  PrintData(Found->LLNodePtrContents);
}

void ShowFindResult(LLNodePtr Found) {
  if (Found == nullptr) {
    MirrorText("Data NOT FOUND\n");
  } else {
    ShowFound(Found);
  }
}
