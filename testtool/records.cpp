/*
 * Keeps names in fixed fields that have no terminator when full, and supplies the callbacks that
 * print, find and order records. CompareNames underlies both the name search and the name order,
 * so they agree on equality.
 */
#include "records.h"

#include <cstring>

#include "record_lines.h"

NameTextType NameText(const DataNode *Record) {
  NameTextType Name{};
  std::memcpy(Name.Text, Record->name, NameFieldSize);
  return Name; // the extra zero-initialised byte terminates a full field
}

void StoreName(DataNode *Record, const char *Word) {
  // A shorter name is padded with zeros to the field's end, since the kept record lines are
  // matched by comparing the whole field.
  std::size_t Length = strnlen(Word, NameFieldSize);
  std::memcpy(Record->name, Word, Length);
  std::memset(Record->name + Length, 0, NameFieldSize - Length);
}

int CompareNames(const char *First, const char *Second) {
  for (std::size_t i = 0; i < NameFieldSize; i++) {
    // Compared unsigned, so codes from 128 up sort after ASCII even where char is signed.
    auto A = static_cast<unsigned char>(First[i]);
    auto B = static_cast<unsigned char>(Second[i]);
    if (A != B) {
      return A < B ? -1 : 1;
    }
    if (A == 0) {
      return 0; // both names ended here
    }
  }
  return 0;
}

VoidPtr NumberAsFind(int16_t Number) {
  return reinterpret_cast<VoidPtr>(static_cast<intptr_t>(Number));
}

void PrintData(VoidPtr PtrContents) {
  if (PtrContents == nullptr) {
    return;
  }
  MirrorRecordLine(static_cast<const DataNode *>(PtrContents));
}

int16_t FindDataName(VoidPtr NodePtr, VoidPtr lookfor) {
  auto Record = static_cast<const DataNode *>(NodePtr);
  return CompareNames(Record->name, static_cast<const char *>(lookfor)) == 0 ? 1 : 0;
}

int16_t FindDataNumber(VoidPtr PtrContents, VoidPtr lookfor) {
  auto Record = static_cast<const DataNode *>(PtrContents);
  // Undoes NumberAsFind by keeping the low 16 bits: -1 widens to all ones, and its low bits 0xFFFF
  // give -1 again.
  auto Sought = static_cast<int16_t>(static_cast<uint16_t>(reinterpret_cast<uintptr_t>(lookfor)));
  return Record->number == Sought ? 1 : 0;
}

int16_t SortByName(VoidPtr PtrContents1, VoidPtr PtrContents2) {
  auto First = static_cast<const DataNode *>(PtrContents1);
  auto Second = static_cast<const DataNode *>(PtrContents2);
  // Equal names give 0, as does a first name that sorts later.
  return CompareNames(First->name, Second->name) < 0 ? 1 : 0;
}

int16_t SortByNumber(VoidPtr PtrContents1, VoidPtr PtrContents2) {
  auto First = static_cast<const DataNode *>(PtrContents1);
  auto Second = static_cast<const DataNode *>(PtrContents2);
  return First->number < Second->number ? 1 : 0;
}
