/*
** records.h -- the contents every benchmark case keeps, and the callbacks
** that look into them.
**
** The callbacks live in records.cpp and are always fetched through
** Opaque(), so that the std::list and TAILQ variants call them through an
** unknown function pointer, just as the library has to.
*/
#ifndef BENCH_RECORDS_H
#define BENCH_RECORDS_H

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "llist.h"

/* One contents block: a number and a one-word name. */
struct Record {
  int16_t Number;
  char Name[21];
};

/* A malloc'd record with a number and an empty name; whoever deletes the
** node that holds it frees it. */
Record *NewContents(int16_t Number);

/* A malloc'd record with both fields. */
Record *NewRecord(int16_t Number, const std::string &Name);

/* Matches a record whose number is *(int16_t *)Find. */
int16_t MatchNumber(VoidPtr Contents, VoidPtr Find);

/* Nonzero when Placed's number (name) is strictly less than Compared's. */
int16_t NumberBefore(VoidPtr Placed, VoidPtr Compared);
int16_t NameBefore(VoidPtr Placed, VoidPtr Compared);

struct RecordKey {
  int16_t Number;
  std::string Name;
};

/* Count records with distinct numbers from 1 to Count in random order and
** distinct random names, drawn from Seed: the same for the same seed, so
** every variant of a case sorts the same data. */
std::vector<RecordKey> RandomKeys(int Count, unsigned Seed);

/* Count records numbered 1 to Count in that order, each named by its
** number. */
std::vector<RecordKey> OrderedKeys(int Count);

/* The value, laundered so that the compiler cannot see what it is: a
** callback fetched this way is never inlined. */
template <class Value> Value Opaque(Value Known) {
  benchmark::DoNotOptimize(Known);
  return Known;
}

#endif /* BENCH_RECORDS_H */
