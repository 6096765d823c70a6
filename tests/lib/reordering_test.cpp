// Swapping, moving, promoting and demoting nodes.
#include <algorithm>
#include <vector>

#include "list_fixture.h"

namespace lltest {
namespace {

// The list of keys 1..Before.size() relinked as After keeps every node.
::testing::AssertionResult SameNodesReordered(LListPtr List, const Snapshot &Before,
                                              const std::vector<int> &After,
                                              const std::map<int, llcheck::Item *> &Items,
                                              int NewNodeKey = 0) {
  std::vector<VoidPtr> Want;
  std::vector<LLNodePtr> Kept;
  for (int Key : After) {
    Want.push_back(Items.at(Key));
    Kept.push_back(Key == NewNodeKey ? nullptr : Before.Nodes[Key - 1]);
  }
  return Result(CheckList(List, Want, &Kept));
}

struct SwapCase {
  const char *Name;
  int Size;
  int From;
  int To;
  std::vector<int> After;
  friend void PrintTo(const SwapCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

class Swap : public ListTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(Swap, ExchangesThePlacesOfTheTwoNodes) {
  const SwapCase &Case = GetParam();
  LListPtr List = MakeList(Case.Size);
  const Snapshot Before = Take(List);
  LLNode_Swap(List, Node(List, Case.From), Node(List, Case.To));
  EXPECT_TRUE(ErrIs(RSwap, NoMsg));
  EXPECT_TRUE(SameNodesReordered(List, Before, Case.After, Items));
  EXPECT_EQ(TheHeap.Live, Before.Live);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Swap,
    ::testing::Values(SwapCase{"OnlyTwo", 2, 1, 2, {2, 1}},
                      SwapCase{"OnlyTwoReversed", 2, 2, 1, {2, 1}},
                      SwapCase{"HeadAndTail", 4, 1, 4, {4, 2, 3, 1}},
                      SwapCase{"TailAndHead", 4, 4, 1, {4, 2, 3, 1}},
                      SwapCase{"NeighboursInTheMiddle", 4, 2, 3, {1, 3, 2, 4}},
                      SwapCase{"NeighboursInTheMiddleReversed", 4, 3, 2, {1, 3, 2, 4}},
                      SwapCase{"NeighboursAtTheHead", 4, 1, 2, {2, 1, 3, 4}},
                      SwapCase{"NeighboursAtTheHeadReversed", 4, 2, 1, {2, 1, 3, 4}},
                      SwapCase{"NeighboursAtTheTail", 4, 3, 4, {1, 2, 4, 3}},
                      SwapCase{"NeighboursAtTheTailReversed", 4, 4, 3, {1, 2, 4, 3}},
                      SwapCase{"HeadAndMiddle", 5, 1, 3, {3, 2, 1, 4, 5}},
                      SwapCase{"MiddleAndTail", 5, 5, 2, {1, 5, 3, 4, 2}},
                      SwapCase{"TwoMiddles", 5, 2, 4, {1, 4, 3, 2, 5}}),
    [](const auto &Info) { return Info.param.Name; });

struct MoveCase {
  const char *Name;
  int Size;
  int Move;
  char Where;
  int To;
  std::vector<int> After;
  int Routine;
  bool KeepsNode; // moved before the head: the node itself is promoted
  friend void PrintTo(const MoveCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

class Move : public ListTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Move, PutsTheContentsDirectlyBesideTheTarget) {
  const MoveCase &Case = GetParam();
  LListPtr List = MakeList(Case.Size);
  const Snapshot Before = Take(List);
  LLNodePtr Moving = Node(List, Case.Move);
  TheHeap.FreedLog.clear();
  LLNode_Move(List, Moving, Case.Where, Node(List, Case.To));
  EXPECT_TRUE(ErrIs(Case.Routine, NoMsg));
  EXPECT_TRUE(SameNodesReordered(List, Before, Case.After, Items, Case.KeepsNode ? 0 : Case.Move));
  EXPECT_EQ(TheHeap.Live.size(), Before.Live.size());
  if (Case.KeepsNode) {
    EXPECT_TRUE(TheHeap.FreedLog.empty());
  } else {
    // Only the old node goes; its contents live on in the new one.
    EXPECT_EQ(std::count(TheHeap.FreedLog.begin(), TheHeap.FreedLog.end(), Moving), 1);
    EXPECT_EQ(TheHeap.Live.count(Contents(Case.Move)), 1u);
  }
}

const char Where2 = 2;
const char WhereMinus1 = static_cast<char>(-1);

INSTANTIATE_TEST_SUITE_P(
    Places, Move,
    ::testing::Values(
        MoveCase{"MiddleBeforeHead", 4, 3, 0, 1, {3, 1, 2, 4}, RPromote, true},
        MoveCase{"TailBeforeHead", 4, 4, 0, 1, {4, 1, 2, 3}, RPromote, true},
        MoveCase{"TailBeforeHeadOfTwo", 2, 2, 0, 1, {2, 1}, RPromote, true},
        MoveCase{"MiddleAfterTail", 4, 2, 1, 4, {1, 3, 4, 2}, RAddAtTail, false},
        MoveCase{"MiddleAfterTailWhere2", 4, 2, Where2, 4, {1, 3, 4, 2}, RAddAtTail, false},
        MoveCase{
            "MiddleAfterTailWhereMinus1", 4, 2, WhereMinus1, 4, {1, 3, 4, 2}, RAddAtTail, false},
        MoveCase{"HeadAfterTail", 4, 1, 1, 4, {2, 3, 4, 1}, RAddAtTail, false},
        MoveCase{"HeadAfterTailOfTwo", 2, 1, 1, 2, {2, 1}, RAddAtTail, false},
        MoveCase{"HeadAfterMiddle", 4, 1, 1, 3, {2, 3, 1, 4}, RInsert, false},
        MoveCase{"HeadBeforeMiddle", 4, 1, 0, 3, {2, 1, 3, 4}, RInsert, false},
        MoveCase{"TailBeforeMiddle", 4, 4, 0, 2, {1, 4, 2, 3}, RInsert, false},
        MoveCase{"TailAfterHead", 4, 4, 1, 1, {1, 4, 2, 3}, RInsert, false},
        MoveCase{"TailAfterHeadWhereA", 4, 4, 'A', 1, {1, 4, 2, 3}, RInsert, false},
        MoveCase{"MiddleBeforeTail", 4, 2, 0, 4, {1, 3, 2, 4}, RInsert, false},
        MoveCase{"MiddleAfterItsNext", 4, 2, 1, 3, {1, 3, 2, 4}, RInsert, false},
        MoveCase{"MiddleBeforeItsPrevious", 4, 3, 0, 2, {1, 3, 2, 4}, RInsert, false}),
    [](const auto &Info) { return Info.param.Name; });

struct EndCase {
  const char *Name;
  bool Promote;
  int Size;
  int Key;
  std::vector<int> After;
  friend void PrintTo(const EndCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

class ToAnEnd : public ListTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ToAnEnd, RelinksTheSameNode) {
  const EndCase &Case = GetParam();
  LListPtr List = MakeList(Case.Size);
  const Snapshot Before = Take(List);
  if (Case.Promote) {
    LLNode_PromoteToHead(List, Node(List, Case.Key));
  } else {
    LLNode_DemoteToTail(List, Node(List, Case.Key));
  }
  EXPECT_TRUE(ErrIs(Case.Promote ? RPromote : RDemote, NoMsg));
  EXPECT_TRUE(SameNodesReordered(List, Before, Case.After, Items));
  EXPECT_EQ(TheHeap.Live, Before.Live);
}

INSTANTIATE_TEST_SUITE_P(Nodes, ToAnEnd,
                         ::testing::Values(EndCase{"PromoteTailOfTwo", true, 2, 2, {2, 1}},
                                           EndCase{"PromoteTail", true, 4, 4, {4, 1, 2, 3}},
                                           EndCase{"PromoteMiddle", true, 4, 3, {3, 1, 2, 4}},
                                           EndCase{"PromoteSecond", true, 4, 2, {2, 1, 3, 4}},
                                           EndCase{"DemoteHeadOfTwo", false, 2, 1, {2, 1}},
                                           EndCase{"DemoteHead", false, 4, 1, {2, 3, 4, 1}},
                                           EndCase{"DemoteMiddle", false, 4, 2, {1, 3, 4, 2}},
                                           EndCase{"DemoteLastButOne", false, 4, 3, {1, 2, 4, 3}}),
                         [](const auto &Info) { return Info.param.Name; });

} // namespace
} // namespace lltest
