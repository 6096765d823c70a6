/*
 * Makes malloc'd records, sets of number and name keys, and the callbacks that match and order
 * records. RandomKeys takes its numbers from OrderedKeys, shuffles them and then replaces every
 * name. The two ordering callbacks compare two records, while MatchNumber compares a record with a
 * bare int16_t.
 */
#include "records.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <unordered_set>

Record *NewContents(int16_t Number) {
  auto *Contents = static_cast<Record *>(std::malloc(sizeof(Record)));
  Contents->Number = Number;
  Contents->Name[0] = '\0';
  return Contents;
}

Record *NewRecord(int16_t Number, const std::string &Name) {
  Record *Contents = NewContents(Number);
  std::strncpy(Contents->Name, Name.c_str(), sizeof Contents->Name - 1);
  // strncpy writes no terminator when Name has 20 characters or more, so the last of the 21 bytes
  // is set here.
  Contents->Name[sizeof Contents->Name - 1] = '\0';
  return Contents;
}

int16_t MatchNumber(VoidPtr Contents, VoidPtr Find) {
  return static_cast<int16_t>(static_cast<Record *>(Contents)->Number ==
                              *static_cast<int16_t *>(Find));
}

int16_t NumberBefore(VoidPtr Placed, VoidPtr Compared) {
  return static_cast<int16_t>(static_cast<Record *>(Placed)->Number <
                              static_cast<Record *>(Compared)->Number);
}

int16_t NameBefore(VoidPtr Placed, VoidPtr Compared) {
  return static_cast<int16_t>(
      std::strcmp(static_cast<Record *>(Placed)->Name, static_cast<Record *>(Compared)->Name) < 0);
}

namespace {

std::string RandomName(std::mt19937 &Random) {
  std::uniform_int_distribution<int> Length(4, 12);
  std::uniform_int_distribution<int> Letter('a', 'z');
  std::string Name(static_cast<size_t>(Length(Random)), ' ');
  for (char &Character : Name) {
    Character = static_cast<char>(Letter(Random));
  }
  return Name;
}

} // namespace

std::vector<RecordKey> RandomKeys(int Count, unsigned Seed) {
  std::mt19937 Random(Seed);
  std::vector<RecordKey> Keys = OrderedKeys(Count);
  std::shuffle(Keys.begin(), Keys.end(), Random);
  std::unordered_set<std::string> Taken;
  for (RecordKey &Key : Keys) {
    // A name already taken is drawn again. Names have at most 12 letters, so NewRecord never cuts
    // them and they stay distinct in the records.
    do {
      Key.Name = RandomName(Random);
    } while (!Taken.insert(Key.Name).second);
  }
  return Keys;
}

std::vector<RecordKey> OrderedKeys(int Count) {
  std::vector<RecordKey> Keys(static_cast<size_t>(Count));
  for (int Index = 0; Index < Count; Index++) {
    // Count must not pass 32767: number 32768 does not fit int16_t and would turn into -32768.
    Keys[static_cast<size_t>(Index)].Number = static_cast<int16_t>(Index + 1);
    Keys[static_cast<size_t>(Index)].Name = std::to_string(Index + 1);
  }
  return Keys;
}
