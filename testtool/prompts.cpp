#include "prompts.h"

#include "console/console.h"
#include "console/cp437.h"
#include "console/number.h"
#include "mirror.h"
#include "record_heap.h"
#include "records.h"

namespace {

/* Read one number word and convert it; false at the end of input. */
bool ReadNumber(int16_t *Number) {
  char NumStr[NumStrSize];
  if (!Con_ReadWord(NumStr, sizeof NumStr)) {
    return false;
  }
  *Number = ConvertNumber(NumStr);
  return true;
}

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
  if (LL_Err.Msg != nullptr) {
    FreeDataNode(Record);
  }
}

bool GetNewName(LListPtr List, char *NewName, const char *Msg) {
  for (;;) {
    Con_Printf("%-30.30sEnter name %s  ───> "_cp437, "", Msg);
    if (!Con_ReadWord(NewName, NameStrSize)) {
      return false;
    }
    Log_Printf("Enter name %s  ───> %s\n"_cp437, Msg, NewName);
    if (LLNode_FindData(List, NewName, FindDataName) == nullptr) {
      return true;
    }
    MirrorText("Name already in list; enter a unique name\n");
  }
}

bool GetNewNumber(LListPtr List, int16_t *NewNumber, const char *Msg) {
  for (;;) {
    Con_Printf("%-30.30sEnter number %s ───> "_cp437, "", Msg);
    if (!ReadNumber(NewNumber)) {
      return false;
    }
    Log_Printf("Enter number %s ───> %d\n"_cp437, Msg, *NewNumber);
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

LLNodePtr GetNumPtr(LListPtr List, const char *Msg) {
  int16_t Num = 0;
  do {
    Con_Printf("%-30.30sEnter number %s ───> "_cp437, "", Msg);
    if (!ReadNumber(&Num)) {
      return nullptr;
    }
    Log_Printf("Enter number %s ───> %d\n"_cp437, Msg, Num);
  } while (Num <= 0);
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
  if (Record == nullptr) {
    return;
  }
  LLAddFunction(List, Record);
  FreeIfRefused(Record);
}

void AddInsert(LListPtr List, char Where) {
  int16_t FindNum = 0;
  do {
    Con_Printf("%-30.30sEnter Number where to insert (> 0) ───> "_cp437, "");
    if (!ReadNumber(&FindNum)) {
      return;
    }
    Log_Printf("Enter Number where to insert (> 0) ───> %d\n"_cp437, FindNum);
  } while (FindNum <= 0);
  LLNodePtr PtrWhere = FindNumber(List, FindNum);
  if (PtrWhere == nullptr) {
    MirrorText("Data NOT FOUND\n");
    return;
  }
  DataNodePtr Record = EnterNewRecord(List);
  if (Record == nullptr) {
    return;
  }
  LLNode_Insert(List, Where, PtrWhere, Record);
  FreeIfRefused(Record);
}
