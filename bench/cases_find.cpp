/*
** Searching a full list: by a match callback down to the last node, and
** by position to the middle one.
*/
#include <algorithm>
#include <iterator>

#include "cases.h"
#include "lists.h"

namespace {

// Times one search per batch through a list of FullLength records that is built once and never
// changed, so no Prepare is needed. Record n stands at position n, counted from 1, which is why
// the number 32767 is met only at the last node. Each way leaves its result in Found, where
// DoNotOptimize keeps the search from being dropped as unused and Valid later checks it.
constexpr int16_t LastNumber = FullLength;
// (32767 + 1) / 2 = 16384, with 16383 nodes on either side.
constexpr int16_t MiddlePosition = (FullLength + 1) / 2;

int16_t NumberOf(void *Contents) { return static_cast<Record *>(Contents)->Number; }

/* ---- By callback, to the last node -------------------------------------- */

class LibFindLast final : public Variant {
public:
  ~LibFindLast() override { LList_Delete(List); }

  void Run() override {
    Found = LLNode_FindData(List, &Wanted, Opaque(&MatchNumber));
    benchmark::DoNotOptimize(Found);
  }
  // Compares nodes, not numbers: the one match has to be the tail itself.
  bool Valid() override { return Found == List->LListPtrTail; }

private:
  LListPtr List = BuildLibList<Archive>(OrderedKeys(FullLength));
  int16_t Wanted = LastNumber;
  LLNodePtr Found = nullptr;
};

class StdFindLast final : public Variant {
public:
  ~StdFindLast() override { DeleteStdList(List); }

  void Run() override {
    FindFunction Match = Opaque(&MatchNumber);
    // The callback answers with a number, so the lambda turns nonzero into a match; find_if stops
    // at the first one.
    Found = std::find_if(List.begin(), List.end(),
                         [this, Match](void *Contents) { return Match(Contents, &Wanted) != 0; });
    benchmark::DoNotOptimize(Found);
  }
  // end() must not be dereferenced, so a failed search is ruled out before the number is read.
  bool Valid() override { return Found != List.end() && NumberOf(*Found) == LastNumber; }

private:
  StdList List = BuildStdList(OrderedKeys(FullLength));
  int16_t Wanted = LastNumber;
  // Starts as "not found"; List has to be declared above it for end() to exist.
  StdList::iterator Found = List.end();
};

class TailqFindLast final : public Variant {
public:
  TailqFindLast() { BuildTailq(&Queue, OrderedKeys(FullLength)); }
  ~TailqFindLast() override { DeleteTailq(&Queue); }

  void Run() override {
    FindFunction Match = Opaque(&MatchNumber);
    // The member itself is the loop variable: break leaves it on the match, and running off the
    // end leaves it null, which Valid reports as a failure.
    TAILQ_FOREACH(Found, &Queue, Link) {
      if (Match(Found->Contents, &Wanted) != 0) {
        break;
      }
    }
    benchmark::DoNotOptimize(Found);
  }
  bool Valid() override { return Found != nullptr && NumberOf(Found->Contents) == LastNumber; }

private:
  EntryQueue Queue;
  int16_t Wanted = LastNumber;
  Entry *Found = nullptr;
};

/* ---- By position, to the middle node ------------------------------------ */

class LibFindMiddle final : public Variant {
public:
  ~LibFindMiddle() override { LList_Delete(List); }

  void Run() override {
    Found = LLNode_FindSub(List, Opaque(MiddlePosition));
    benchmark::DoNotOptimize(Found);
  }
  bool Valid() override {
    // The null test has to come first, as the number is read through the node.
    return Found != nullptr && NumberOf(Found->LLNodePtrContents) == MiddlePosition;
  }

private:
  LListPtr List = BuildLibList<Archive>(OrderedKeys(FullLength));
  LLNodePtr Found = nullptr;
};

class StdFindMiddle final : public Variant {
public:
  ~StdFindMiddle() override { DeleteStdList(List); }

  void Run() override {
    // From position 1 it takes 16384 - 1 = 16383 steps, made one by one since list iterators
    // cannot jump.
    Found = std::next(List.begin(), Opaque(MiddlePosition) - 1);
    benchmark::DoNotOptimize(Found);
  }
  bool Valid() override { return Found != List.end() && NumberOf(*Found) == MiddlePosition; }

private:
  StdList List = BuildStdList(OrderedKeys(FullLength));
  StdList::iterator Found = List.end();
};

class TailqFindMiddle final : public Variant {
public:
  TailqFindMiddle() { BuildTailq(&Queue, OrderedKeys(FullLength)); }
  ~TailqFindMiddle() override { DeleteTailq(&Queue); }

  void Run() override {
    // EntryAt counts from 1 too, so no 1 is taken off here.
    Found = EntryAt(&Queue, Opaque(MiddlePosition));
    benchmark::DoNotOptimize(Found);
  }
  bool Valid() override { return Found != nullptr && NumberOf(Found->Contents) == MiddlePosition; }

private:
  EntryQueue Queue;
  Entry *Found = nullptr;
};

} // namespace

// The rows end at the target, so the remaining fields keep their defaults: no callback counts, no
// shared library way, and std::list as the reference.
std::vector<Case> FindCases() {
  return {
      {"find_data", "LLNode_FindData to the last of 32767", Make<LibFindLast>, Make<StdFindLast>,
       Make<TailqFindLast>, RoutineTarget},
      {"find_sub", "LLNode_FindSub to the middle of 32767", Make<LibFindMiddle>,
       Make<StdFindMiddle>, Make<TailqFindMiddle>, RoutineTarget},
  };
}
