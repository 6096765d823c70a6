#include "display.h"

#include <cstring>

#include "console/cp437.h"
#include "console/format.h"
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

/* The head-and-tail line: "MSG    Data - count=N Head = NAME  Tail = NAME",
** the message cut or padded to 6 characters and each name to 20. */
constexpr std::size_t MsgWidth = 6;
constexpr std::size_t HeadTailLineSize =
    MsgWidth + 14 + 11 + 8 + NameFieldSize + 9 + NameFieldSize + 1;

/* Text cut at Width characters or padded with blanks to Width, at To;
** the position after it. */
char *PutFitted(char *To, const char *Text, std::size_t Width) {
  std::size_t Length = strnlen(Text, Width);
  std::memcpy(To, Text, Length);
  std::memset(To + Length, ' ', Width - Length);
  return To + Width;
}

template <std::size_t Size> char *PutFixed(char *To, const char (&Text)[Size]) {
  std::memcpy(To, Text, Size - 1);
  return To + Size - 1;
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
  /* Put together by hand: it is written after every command. */
  char Line[HeadTailLineSize];
  char *At = PutFitted(Line, Msg, MsgWidth);
  At = PutFixed(At, " Data - count=");
  At = PutInteger(At, List->LListLength);
  At = PutFixed(At, " Head = ");
  At = PutFitted(At, NameText(static_cast<const DataNode *>(Head->LLNodePtrContents)).Text,
                 NameFieldSize);
  At = PutFixed(At, "  Tail = ");
  At = PutFitted(At, NameText(static_cast<const DataNode *>(Tail->LLNodePtrContents)).Text,
                 NameFieldSize);
  *At++ = '\n';
  MirrorBytes(Line, static_cast<std::size_t>(At - Line));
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
