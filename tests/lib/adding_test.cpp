// Adding at either end, inserting beside a node, and the stack and queue
// adapters.
#include <vector>

#include "list_fixture.h"

namespace lltest {
namespace {

// Adds nodes in every way the tables list and checks the order of keys that results, the routine
// that LL_Err names and, for the inserts and pops, which blocks were taken or freed. A test asks
// for its list with MakeList and for contents by key with Contents; asking again for a key must
// give the same block, since expected pointers are built that way. The error state is checked
// straight after the call it belongs to, before another library call can replace it.
class Adding : public ListTest {};

using AddFunction = void (*)(LListPtr, VoidPtr);

// Routine is the name the call must leave in the error state, which for the two adapters is that
// of adding at the tail and not their own.
struct EndAdd {
  const char *Name;
  AddFunction Add;
  int Routine;
};

const EndAdd EndAdds[] = {
    {"LLNode_AddAtHead", LLNode_AddAtHead, RAddAtHead},
    {"LLNode_AddAtTail", LLNode_AddAtTail, RAddAtTail},
    {"Stack_Push", Stack_Push, RAddAtTail},
    {"Que_Push", Que_Push, RAddAtTail},
};

TEST_F(Adding, TheFirstNodeIsHeadAndTail) {
  // Counts on across the cases, so the four lists hold keys 1 to 4 and no two share contents.
  int Key = 0;
  for (const EndAdd &Add : EndAdds) {
    SCOPED_TRACE(Add.Name);
    LListPtr List = MakeList(0);
    Add.Add(List, Contents(++Key));
    EXPECT_TRUE(ErrIs(Add.Routine, NoMsg));
    EXPECT_TRUE(KeysAre(List, {Key}));
  }
}

TEST_F(Adding, AtTheHeadReversesAndAtTheTailKeepsTheOrderOfAdding) {
  LListPtr Heads = MakeList(0);
  LListPtr Tails = MakeList(0);
  for (int Key = 1; Key <= 3; Key++) {
    LLNode_AddAtHead(Heads, Contents(Key));
    EXPECT_TRUE(ErrIs(RAddAtHead, NoMsg));
    // Keys 11 to 13 keep this list's contents apart from those of Heads.
    LLNode_AddAtTail(Tails, Contents(Key + 10));
    EXPECT_TRUE(ErrIs(RAddAtTail, NoMsg));
  }
  EXPECT_TRUE(KeysAre(Heads, {3, 2, 1}));
  EXPECT_TRUE(KeysAre(Tails, {11, 12, 13}));
}

// MakeList numbers its nodes from 1, so At is both a key and a position. Routine depends on where
// the node lands: a new head or tail is reported as an add at that end, and RInsert is left for
// places between two nodes.
struct InsertCase {
  const char *Name;
  int Size;
  int At; // key of the insert position
  // 0 inserts before the position; the other values tried, 1, 2, -1 and 'A', insert after it.
  char Where;
  std::vector<int> After; // 9 is the inserted contents
  int Routine;
  friend void PrintTo(const InsertCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

class Insert : public ListTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(Insert, PlacesTheContentsInOneNewNodeBesideThePosition) {
  const InsertCase &Case = GetParam();
  LListPtr List = MakeList(Case.Size);
  // Made before the snapshot, so that the growth in live blocks counted at the end is the new node
  // alone.
  VoidPtr Inserted = Contents(9);
  const Snapshot Before = Take(List);
  LLNode_Insert(List, Case.Where, Node(List, Case.At), Inserted);
  EXPECT_TRUE(ErrIs(Case.Routine, NoMsg));
  std::vector<VoidPtr> Want;
  std::vector<LLNodePtr> Kept;
  for (int Key : Case.After) {
    Want.push_back(Contents(Key));
    // A null marks the place of the new node, whose address is not known beforehand. For 1 2 9 3
    // the nodes wanted are the old first, the old second, null and the old third.
    Kept.push_back(Key == 9 ? nullptr : Before.Nodes[Key - 1]);
  }
  EXPECT_TRUE(Result(CheckList(List, Want, &Kept)));
  EXPECT_EQ(TheHeap.Live.size(), Before.Live.size() + 1) << "one node, no more";
}

const char Where2 = 2;
// Nonzero whether char is signed or not: -1 in one case, 255 in the other.
const char WhereMinus1 = static_cast<char>(-1);

INSTANTIATE_TEST_SUITE_P(
    Positions, Insert,
    ::testing::Values(
        InsertCase{"BeforeHead", 3, 1, 0, {9, 1, 2, 3}, RAddAtHead},
        InsertCase{"AfterTail", 3, 3, 1, {1, 2, 3, 9}, RAddAtTail},
        InsertCase{"AfterTailWhere2", 3, 3, Where2, {1, 2, 3, 9}, RAddAtTail},
        InsertCase{"AfterTailWhereMinus1", 3, 3, WhereMinus1, {1, 2, 3, 9}, RAddAtTail},
        InsertCase{"BeforeTail", 3, 3, 0, {1, 2, 9, 3}, RInsert},
        InsertCase{"AfterHead", 3, 1, 1, {1, 9, 2, 3}, RInsert},
        InsertCase{"AfterHeadWhereA", 3, 1, 'A', {1, 9, 2, 3}, RInsert},
        InsertCase{"BeforeMiddle", 3, 2, 0, {1, 9, 2, 3}, RInsert},
        InsertCase{"AfterMiddle", 3, 2, 1, {1, 2, 9, 3}, RInsert},
        InsertCase{"AfterMiddleWhereMinus1", 3, 2, WhereMinus1, {1, 2, 9, 3}, RInsert},
        InsertCase{"BeforeTailOfTwo", 2, 2, 0, {1, 9, 2}, RInsert},
        InsertCase{"AfterHeadOfTwo", 2, 1, 1, {1, 9, 2}, RInsert},
        InsertCase{"BeforeOnlyNode", 1, 1, 0, {9, 1}, RAddAtHead},
        InsertCase{"AfterOnlyNode", 1, 1, 1, {1, 9}, RAddAtTail},
        InsertCase{"AfterOnlyNodeWhere2", 1, 1, Where2, {1, 9}, RAddAtTail}),
    [](const auto &Info) { return Info.param.Name; });

TEST_F(Adding, InsertIntoAnEmptyListIgnoresThePosition) {
  LListPtr List = MakeList(0);
  // Belongs to no list; its links must still be null afterwards, which shows the insert did not
  // tie it in.
  LLNode Elsewhere = {nullptr, nullptr, nullptr};
  LLNode_Insert(List, 1, &Elsewhere, Contents(1));
  EXPECT_TRUE(ErrIs(RInsert, NoMsg));
  EXPECT_TRUE(KeysAre(List, {1}));
  EXPECT_EQ(Elsewhere.LLNodePtrNext, nullptr);
  EXPECT_EQ(Elsewhere.LLNodePtrPrev, nullptr);
}

// Pushing A then B and popping once: the stack gives B back, the queue A.
TEST_F(Adding, AStackPopsItsLastPushAndAQueueItsFirst) {
  struct {
    const char *Name;
    void (*Push)(LListPtr, VoidPtr);
    void (*Pop)(LListPtr);
    // Left and Popped are offsets from Base: in the queue's round, with Base 10, key 11 is popped
    // and 12 stays.
    int Left;
    int Popped;
  } const Adapters[] = {{"stack", Stack_Push, Stack_Pop, 1, 2}, {"queue", Que_Push, Que_Pop, 2, 1}};
  int Base = 0;
  for (const auto &Adapter : Adapters) {
    SCOPED_TRACE(Adapter.Name);
    LListPtr List = MakeList(0);
    Adapter.Push(List, Contents(Base + 1));
    EXPECT_TRUE(ErrIs(RAddAtTail, NoMsg));
    Adapter.Push(List, Contents(Base + 2));
    EXPECT_TRUE(ErrIs(RAddAtTail, NoMsg));
    // Looked up before the pop, as the node cannot be found in the list afterwards.
    LLNodePtr Leaving = Node(List, Base + Adapter.Popped);
    // Emptied here so that the log compared below holds just what the pop frees: the contents
    // first, then the node.
    TheHeap.FreedLog.clear();
    Adapter.Pop(List);
    EXPECT_TRUE(ErrIs(RDelNode, NoMsg));
    EXPECT_TRUE(KeysAre(List, {Base + Adapter.Left}));
    EXPECT_EQ(TheHeap.FreedLog,
              (std::vector<const void *>{Contents(Base + Adapter.Popped), Leaving}));
    Base += 10;
  }
}

} // namespace
} // namespace lltest
