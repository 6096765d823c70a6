/*
 * Turns typed answers into records of the list. Each answer is read through the mirror routines
 * and checked against the list with the find callbacks, and a record is made only after both its
 * name and its number are accepted. The library then gets the record, and LL_Err tells whether the
 * list took it. The end of input travels up as false or null, which stops an add before the list
 * is changed.
 */
#include "prompts.h"

#include <cstdarg>

#include "console/cp437.h"
#include "mirror.h"
#include "record_heap.h"
#include "records.h"

namespace {

/* The prompts of this file; the phrase fills the %s. */
constexpr auto NumberPrompt = "Enter number %s ───> "_cp437;
constexpr auto NamePrompt = "Enter name %s  ───> "_cp437;

// The number itself is packed into the pointer argument, so nothing has to be kept alive for the
// search.
LLNodePtr FindNumber(LListPtr List, int16_t Number) {
  return LLNode_FindData(List, NumberAsFind(Number), FindDataNumber);
}

/* A record for the accepted answers, or null after saying that none could
** be had. */
DataNodePtr MakeRecord(const char *Name, int16_t Number) {
  DataNodePtr Record = NewDataNode(Name, Number);
  if (Record == nullptr) {
    MirrorText("Memory Allocation Error in AddData\n");
  }
  return Record;
}

/* Called right after the add: a refusal leaves the record with the tool. */
void FreeIfRefused(DataNodePtr Record) {
  // With Msg null the node holds the record, and freeing it here would leave the list with a
  // dangling pointer.
  if (LL_Err.Msg != nullptr) {
    FreeDataNode(Record);
  }
}

bool GetNewName(LListPtr List, char *NewName, const char *Msg) {
  for (;;) {
    if (!AskWord(NewName, NameStrSize, NamePrompt, Msg)) {
      return false;
    }
    // Only the first NameFieldSize bytes are compared, so a longer word that differs from a stored
    // name only beyond them counts as a duplicate.
    if (LLNode_FindData(List, NewName, FindDataName) == nullptr) {
      return true;
    }
    MirrorText("Name already in list; enter a unique name\n");
  }
}

bool GetNewNumber(LListPtr List, int16_t *NewNumber, const char *Msg) {
  char NumStr[NumStrSize];
  for (;;) {
    if (!AskNumber(NumStr, sizeof NumStr, NewNumber, NumberPrompt, Msg)) {
      return false;
    }
    if (*NewNumber <= 0) {
      MirrorText("Number MUST be > 0\n");
    } else if (FindNumber(List, *NewNumber) != nullptr) {
      MirrorText("Number already in list; enter a unique number\n");
    } else {
      return true;
    }
  }
}

} // namespace

bool AskPositiveNumber(char *NumStr, int16_t *Number, const char *Prompt, ...) {
  do {
    va_list Args;
    // Started afresh in each round: AskNumberV uses the arguments up, and a used va_list cannot be
    // read again.
    va_start(Args, Prompt);
    bool Read = AskNumberV(NumStr, NumStrSize, Number, Prompt, Args);
    va_end(Args);
    if (!Read) {
      return false;
    }
  } while (*Number <= 0);
  return true;
}

LLNodePtr GetNumPtr(LListPtr List, const char *Msg) {
  char NumStr[NumStrSize];
  int16_t Num = 0;
  if (!AskPositiveNumber(NumStr, &Num, NumberPrompt, Msg)) {
    return nullptr;
  }
  LLNodePtr Found = FindNumber(List, Num);
  if (Found == nullptr) {
    MirrorText("Data NOT FOUND\n");
  }
  return Found;
}

bool GetNewUserData(LListPtr List, char *NewName, int16_t *NewNumber, const char *Msg) {
  NewName[0] = '\0';
  if (!GetNewName(List, NewName, Msg)) {
    return false;
  }
  *NewNumber = 0;
  return GetNewNumber(List, NewNumber, Msg);
}

namespace {

/* Ask for a new record and make it; null at the end of input or after
** saying that no record could be had. */
DataNodePtr EnterNewRecord(LListPtr List) {
  char NewName[NameStrSize];
  int16_t NewNumber = 0;
  if (!GetNewUserData(List, NewName, &NewNumber, "to insert")) {
    return nullptr;
  }
  return MakeRecord(NewName, NewNumber);
}

} // namespace

void AddData(LListPtr List, AddFunction LLAddFunction) {
  DataNodePtr Record = EnterNewRecord(List);
  // Null covers both the end of input and a failed allocation; neither leaves a record to free.
  if (Record == nullptr) {
    return;
  }
  LLAddFunction(List, Record);
  FreeIfRefused(Record);
}

void AddInsert(LListPtr List, char Where) {
  char NumStr[NumStrSize];
  int16_t FindNum = 0;
  if (!AskPositiveNumber(NumStr, &FindNum, "%s",
                         "Enter Number where to insert (> 0) ───> "_cp437)) {
    return;
  }
  LLNodePtr PtrWhere = FindNumber(List, FindNum);
  if (PtrWhere == nullptr) {
    MirrorText("Data NOT FOUND\n");
    return;
  }
  // PtrWhere stays good while the prompts run, as entering a record only searches the list.
  DataNodePtr Record = EnterNewRecord(List);
  if (Record == nullptr) {
    return;
  }
  LLNode_Insert(List, Where, PtrWhere, Record);
  FreeIfRefused(Record);
}
