// Sorting by a caller's ordering.
#include <utility>
#include <vector>

#include "list_fixture.h"

namespace lltest {
namespace {

class Sorting : public ListTest {};

std::vector<std::pair<VoidPtr, VoidPtr>> SortCalls;

// Orders by the tens of the key, so 21, 22 and 23 compare equal.
int16_t TensBefore(VoidPtr Placed, VoidPtr Compared) {
  SortCalls.emplace_back(Placed, Compared);
  return KeyOf(Placed) / 10 < KeyOf(Compared) / 10;
}
int16_t AlwaysBefore(VoidPtr Placed, VoidPtr Compared) {
  SortCalls.emplace_back(Placed, Compared);
  return 1;
}
int16_t NeverBefore(VoidPtr Placed, VoidPtr Compared) {
  SortCalls.emplace_back(Placed, Compared);
  return 0;
}

TEST_F(Sorting, OrdersByTheCallbackAndKeepsEqualsInTheirOrder) {
  LListPtr List = MakeListOf({21, 10, 22, 31, 11, 23});
  const Snapshot Before = Take(List);
  LList_Sort(List, TensBefore);
  EXPECT_TRUE(ErrIs(RSort, NoMsg));
  EXPECT_TRUE(NodesKeptAs(List, Before, {10, 11, 21, 22, 23, 31}));
  EXPECT_EQ(TheHeap.Live, Before.Live) << "every tree node released";
}

TEST_F(Sorting, AnOrderThatAlwaysAnswersBeforeReversesTheList) {
  LListPtr List = MakeList(5);
  const Snapshot Before = Take(List);
  LList_Sort(List, AlwaysBefore);
  EXPECT_TRUE(ErrIs(RSort, NoMsg));
  EXPECT_TRUE(NodesKeptAs(List, Before, {5, 4, 3, 2, 1}));
}

TEST_F(Sorting, AnOrderThatNeverAnswersBeforeKeepsTheList) {
  LListPtr List = MakeList(5);
  const Snapshot Before = Take(List);
  LList_Sort(List, NeverBefore);
  EXPECT_TRUE(ErrIs(RSort, NoMsg));
  EXPECT_TRUE(NodesKeptAs(List, Before, {1, 2, 3, 4, 5}));
}

// Two nodes cost one comparison: the second node's contents against the
// head's.
TEST_F(Sorting, TwoNodesCostOneComparisonSecondAgainstFirst) {
  struct {
    SortFunction Order;
    std::vector<int> After;
  } const Cases[] = {{AlwaysBefore, {2, 1}}, {NeverBefore, {1, 2}}};
  int First = 1;
  for (const auto &Case : Cases) {
    LListPtr List = MakeList(2, First);
    const Snapshot Before = Take(List);
    SortCalls.clear();
    LList_Sort(List, Case.Order);
    EXPECT_TRUE(ErrIs(RSort, NoMsg));
    EXPECT_EQ(SortCalls,
              (std::vector<std::pair<VoidPtr, VoidPtr>>{{Contents(First + 1), Contents(First)}}));
    EXPECT_TRUE(NodesKeptAs(List, Before, {First + Case.After[0] - 1, First + Case.After[1] - 1}));
    First += 10;
  }
}

// The tree nodes are taken for the stored count.  A list whose links hold
// another number of nodes (a caller changed the count, or the head) is
// refused and left as it was, rather than overrun or relinked short; the
// checked build stops the program instead.
struct BrokenCountCase {
  const char *Name;
  std::vector<int> Keys;
  int16_t Count;
  const char *Stop;
  friend void PrintTo(const BrokenCountCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

class BrokenCount : public ListTest, public ::testing::WithParamInterface<BrokenCountCase> {};

TEST_P(BrokenCount, IsRefusedUntouched) {
  const BrokenCountCase &Case = GetParam();
  LListPtr List = MakeListOf(Case.Keys);
  const Snapshot Before = Take(List);
  List->LListLength = Case.Count;
  if (!StopsWhenChecked([&] { LList_Sort(List, TensBefore); }, Case.Stop)) {
    LList_Sort(List, TensBefore);
    EXPECT_TRUE(ErrIs(RSort, MMemory));
  }
  List->LListLength = static_cast<int16_t>(Case.Keys.size());
  EXPECT_TRUE(Unchanged(List, Before));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, BrokenCount,
    ::testing::Values(BrokenCountCase{"MoreLinkedNodesThanTheCount",
                                      {4, 3, 2, 1},
                                      3,
                                      "LList_Sort: the links hold more nodes than the count of 3"},
                      BrokenCountCase{"LinksEndingBeforeTheCount",
                                      {4, 3, 2, 1},
                                      6,
                                      "LList_Sort: the count is 6 but the links hold 4 nodes"},
                      BrokenCountCase{"NoHeadButACountOfTwo",
                                      {},
                                      2,
                                      "LList_Sort: the count is 2 but the links hold 0 nodes"}),
    [](const auto &Info) { return Info.param.Name; });

} // namespace
} // namespace lltest
