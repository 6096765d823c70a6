// Finding a node by a caller's match and by position.
#include <cstdint>
#include <utility>
#include <vector>

#include "list_fixture.h"

namespace lltest {
namespace {

class Searching : public ListTest {};

std::vector<std::pair<VoidPtr, VoidPtr>> FindCalls;

// Find points at a divisor: matches the first key that it divides.
int16_t KeyDivisibleBy(VoidPtr Contents, VoidPtr Find) {
  FindCalls.emplace_back(Contents, Find);
  return KeyOf(Contents) % *static_cast<int *>(Find) == 0;
}

TEST_F(Searching, FindDataStopsAtTheFirstMatchFromTheHead) {
  LListPtr List = MakeList(5);
  int Divisor = 2;
  FindCalls.clear();
  EXPECT_EQ(LLNode_FindData(List, &Divisor, KeyDivisibleBy), Node(List, 2));
  EXPECT_TRUE(ErrIs(RFindData, NoMsg));
  // Contents first, then Find exactly as passed; nothing after the match.
  EXPECT_EQ(FindCalls, (std::vector<std::pair<VoidPtr, VoidPtr>>{{Contents(1), &Divisor},
                                                                 {Contents(2), &Divisor}}));
  EXPECT_TRUE(KeysAre(List, {1, 2, 3, 4, 5}));
}

TEST_F(Searching, FindDataWithoutAMatchReturnsNullWithoutMessage) {
  LListPtr List = MakeList(5);
  int Divisor = 7;
  FindCalls.clear();
  EXPECT_EQ(LLNode_FindData(List, &Divisor, KeyDivisibleBy), nullptr);
  EXPECT_TRUE(ErrIs(RFindData, NoMsg));
  EXPECT_EQ(FindCalls.size(), 5u);
}

TEST_F(Searching, FindDataInAnEmptyListCallsNothing) {
  LListPtr List = MakeList(0);
  int Divisor = 1;
  FindCalls.clear();
  EXPECT_EQ(LLNode_FindData(List, &Divisor, KeyDivisibleBy), nullptr);
  EXPECT_TRUE(ErrIs(RFindData, NoMsg));
  EXPECT_TRUE(FindCalls.empty());
}

TEST_F(Searching, FindSubCountsFromOneAtTheHead) {
  LListPtr List = MakeList(4);
  for (int16_t Position = 1; Position <= 4; Position++) {
    EXPECT_EQ(LLNode_FindSub(List, Position), Node(List, Position)) << "position " << Position;
    EXPECT_TRUE(ErrIs(RFindSub, NoMsg));
  }
}

// The bound is the stored count; should the links end sooner, the walk
// stops there quietly.  The checked build stops the program instead.
TEST_F(Searching, FindSubStopsQuietlyWhereTheLinksEnd) {
  LListPtr List = MakeList(3);
  List->LListLength = 5;
  if (!StopsWhenChecked([&] { LLNode_FindSub(List, 5); },
                        "LLNode_FindSub: the count is 5 but the links hold 3 nodes")) {
    EXPECT_EQ(LLNode_FindSub(List, 5), nullptr);
    EXPECT_TRUE(ErrIs(RFindSub, NoMsg));
  }
  List->LListLength = 3;
}

} // namespace
} // namespace lltest
