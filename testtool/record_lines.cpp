#include "record_lines.h"

#include <cstring>

#include "console/cp437.h"

namespace {

/* A kept line with the record contents it was made from. */
struct RecordLineType {
  bool Made;
  int16_t Number;
  char Name[NameFieldSize];
  KeptLine Line;
};
using RecordLine = RecordLineType;

/* A power of two: a record's place is its number's low bits, so that
** the records of a list, whose numbers differ, mostly have places of
** their own. */
constexpr std::size_t RecordLinePlaces = 8192;

RecordLine Kept[RecordLinePlaces];

constexpr auto RecordFormat = "│  Number:  %4.0d  Name:  %-20.20s  │\n"_cp437;

bool MadeFrom(const RecordLine &Place, const DataNode *Record) {
  return Place.Made && Place.Number == Record->number &&
         std::memcmp(Place.Name, Record->name, NameFieldSize) == 0;
}

} // namespace

void MirrorRecordLine(const DataNode *Record) {
  RecordLine &Place = Kept[static_cast<uint16_t>(Record->number) % RecordLinePlaces];
  if (!MadeFrom(Place, Record)) {
    Place.Made = KeepLine(&Place.Line, RecordFormat, Record->number, NameText(Record).Text);
    if (!Place.Made) { /* longer than a kept line: written as it is made */
      Mirror(RecordFormat, Record->number, NameText(Record).Text);
      return;
    }
    Place.Number = Record->number;
    std::memcpy(Place.Name, Record->name, NameFieldSize);
  }
  MirrorKept(Place.Line);
}
