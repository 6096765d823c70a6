/*
** records.h -- the test record and the callbacks through which the list
** library reaches it.
**
** The print callback writes its line to the console and then, in the same
** words, to the transcript.  None of these reads input, allocates, or
** calls the library.
*/
#ifndef TESTTOOL_RECORDS_H
#define TESTTOOL_RECORDS_H

#include <cstddef>
#include <cstdint>

#include "llist.h"

/* Characters a record name keeps. */
constexpr std::size_t NameFieldSize = 20;

/*
** One test record.  A name shorter than the field is zero-filled to the
** field's end; a name of 20 characters fills it and has no terminator, so
** every reader stops at the first zero byte or after 20 characters.
*/
typedef struct DataNodeType {
  int16_t number;
  char name[NameFieldSize];
} DataNode, *DataNodePtr;

/* The record's name as a terminated text (at most 20 characters). */
struct NameTextType {
  char Text[NameFieldSize + 1];
};
NameTextType NameText(const DataNode *Record);

/* Fill a record's name field from a terminated word: its first 20
** characters, zero bytes after a shorter word. */
void StoreName(DataNode *Record, const char *Word);

/*
** The one name comparison behind FindDataName and SortByName.  Each side
** ends at its first zero byte or after 20 characters, whichever comes
** first, so a 20-character field without terminator and a longer sought
** word are both read within bounds.  Codes compare as unsigned bytes; the
** end of a name counts as code 0, so a proper prefix orders first.
** Negative when First orders before Second, 0 when equal, else positive.
*/
int CompareNames(const char *First, const char *Second);

/* A sought number travels in the find value itself: sign-extended into the
** pointer, nothing pointed to.  FindDataNumber takes its low 16 bits. */
VoidPtr NumberAsFind(int16_t Number);

/* Print callback: one record line; nothing for null contents. */
void PrintData(VoidPtr PtrContents);

/* Find callbacks: 1 on a match, else 0.  lookfor is a terminated name for
** FindDataName and a number carried by NumberAsFind for FindDataNumber. */
int16_t FindDataName(VoidPtr NodePtr, VoidPtr lookfor);
int16_t FindDataNumber(VoidPtr PtrContents, VoidPtr lookfor);

/* Sort callbacks: 1 when the first record orders strictly before the
** second, else 0 (so equal keys answer 0 in either order). */
int16_t SortByName(VoidPtr PtrContents1, VoidPtr PtrContents2);
int16_t SortByNumber(VoidPtr PtrContents1, VoidPtr PtrContents2);

#endif /* TESTTOOL_RECORDS_H */
