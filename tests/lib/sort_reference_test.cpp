// LList_Sort against the tree sort written as plainly as it can be: the
// same ordering calls, with the same arguments and answers, in the same
// order, and the same final order.  However the library hides the cost of
// its tree, this is what it must still do.
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "list_fixture.h"

namespace lltest {
namespace {

struct OrderCall {
  VoidPtr Placed;
  VoidPtr Compared;
  int16_t Answer;
  bool operator==(const OrderCall &) const = default;
};

std::vector<OrderCall> Calls;
SortFunction Ordering = nullptr; // what Logged answers with

int16_t Logged(VoidPtr Placed, VoidPtr Compared) {
  const int16_t Answer = Ordering(Placed, Compared);
  Calls.push_back({Placed, Compared, Answer});
  return Answer;
}

int16_t KeyBefore(VoidPtr Placed, VoidPtr Compared) { return KeyOf(Placed) < KeyOf(Compared); }

// Answers at random, whatever the contents: any deviation in the order of
// the calls changes every answer after it.
std::mt19937 Coin;
int16_t Erratic(VoidPtr, VoidPtr) { return static_cast<int16_t>(Coin() % 3 == 0 ? 7 : 0); }

// The first node is the root; every later one, in list order, goes down
// from the root, to the "before" side on a nonzero answer and to the
// "after" side otherwise, until that side is free.  The result is the
// tree's order, read by recursion.
std::vector<VoidPtr> ReferenceSort(const std::vector<VoidPtr> &Contents, SortFunction Order) {
  constexpr size_t None = SIZE_MAX;
  struct TreeNode {
    size_t Before = None;
    size_t After = None;
  };
  std::vector<TreeNode> Tree(Contents.size());
  for (size_t Placed = 1; Placed < Contents.size(); Placed++) {
    size_t At = 0;
    for (;;) {
      size_t &Side = Order(Contents[Placed], Contents[At]) != 0 ? Tree[At].Before : Tree[At].After;
      if (Side == None) {
        Side = Placed;
        break;
      }
      At = Side;
    }
  }
  std::vector<VoidPtr> Sorted;
  std::function<void(size_t)> InOrder = [&](size_t At) {
    if (At != None) {
      InOrder(Tree[At].Before);
      Sorted.push_back(Contents[At]);
      InOrder(Tree[At].After);
    }
  };
  InOrder(0);
  return Sorted;
}

struct ReferenceCase {
  const char *Name;
  std::vector<int> Keys;
  SortFunction Order;
  unsigned CoinSeed; // for Erratic
  friend void PrintTo(const ReferenceCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

class SortReference : public ListTest, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(SortReference, MakesTheSameCallsAndTheSameOrder) {
  const ReferenceCase &Case = GetParam();
  LListPtr List = MakeList(0);
  unsigned Serial = 0;
  for (int Key : Case.Keys) {
    LLNode_AddAtTail(List, NewItem(Key, ++Serial));
  }
  const std::vector<VoidPtr> Before = ContentsOf(List);
  Ordering = Case.Order;

  Calls.clear();
  Coin.seed(Case.CoinSeed);
  const std::vector<VoidPtr> Want = ReferenceSort(Before, Logged);
  const std::vector<OrderCall> WantCalls = Calls;

  Calls.clear();
  Coin.seed(Case.CoinSeed);
  LList_Sort(List, Logged);

  EXPECT_TRUE(ErrIs(RSort, NoMsg));
  ASSERT_EQ(Calls.size(), WantCalls.size());
  for (size_t I = 0; I < Calls.size(); I++) {
    ASSERT_EQ(Calls[I], WantCalls[I]) << "call " << I;
  }
  EXPECT_TRUE(Result(CheckList(List, Want)));
}

std::vector<int> RandomKeys(unsigned Seed, int Count, int Range) {
  std::mt19937 Generator(Seed);
  std::vector<int> Keys(static_cast<size_t>(Count));
  for (int &Key : Keys) {
    Key = static_cast<int>(Generator() % static_cast<unsigned>(Range));
  }
  return Keys;
}

std::vector<int> Run(int From, int To) {
  std::vector<int> Keys;
  for (int Key = From; From <= To ? Key <= To : Key >= To; Key += From <= To ? 1 : -1) {
    Keys.push_back(Key);
  }
  return Keys;
}

// Runs times the keys 1..Length: sorted runs, each key Runs times.
std::vector<int> Sawtooth(int Runs, int Length) {
  std::vector<int> Keys;
  for (int I = 0; I < Runs; I++) {
    std::vector<int> One = Run(1, Length);
    Keys.insert(Keys.end(), One.begin(), One.end());
  }
  return Keys;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SortReference,
    ::testing::Values(ReferenceCase{"RandomSeed1", RandomKeys(1, 300, 1 << 30), KeyBefore, 0},
                      ReferenceCase{"RandomSeed2", RandomKeys(2, 300, 1 << 30), KeyBefore, 0},
                      ReferenceCase{"RandomSeed3", RandomKeys(3, 300, 1 << 30), KeyBefore, 0},
                      ReferenceCase{"ManyEqualKeys", RandomKeys(4, 300, 7), KeyBefore, 0},
                      ReferenceCase{"AllEqual", std::vector<int>(60, 5), KeyBefore, 0},
                      ReferenceCase{"AlreadySorted", Run(1, 120), KeyBefore, 0},
                      ReferenceCase{"Reversed", Run(120, 1), KeyBefore, 0},
                      ReferenceCase{"Sawtooth", Sawtooth(3, 40), KeyBefore, 0},
                      ReferenceCase{"ErraticSeed1", RandomKeys(5, 300, 100), Erratic, 1},
                      ReferenceCase{"ErraticSeed2", RandomKeys(6, 300, 100), Erratic, 2},
                      ReferenceCase{"ErraticSeed3", Run(1, 300), Erratic, 3}),
    [](const auto &Info) { return Info.param.Name; });

} // namespace
} // namespace lltest
