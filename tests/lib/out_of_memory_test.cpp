// Running out of heap at each allocation a call makes, in turn: the call
// reports "MEMORY Allocation Err" under the routine that allocates, and
// the list, its nodes and every block are exactly as before.  One run more,
// with nothing failing, shows that the call makes no further allocation.
#include <functional>
#include <utility>
#include <vector>

#include "list_fixture.h"

namespace lltest {
namespace {

// What a case's call may use, built afresh for each run, since the cases are set up before any
// list exists.
struct Arguments {
  LListPtr List;
  std::vector<LLNodePtr> Nodes; // head first
  VoidPtr Extra;                // contents held by no list
  LListPtr Created;             // what LList_Create returned
};

// Reporters has one entry for each allocation the call makes, in order. {RInsert, RAddAtHead}
// stands for two: the first failure is reported by LLNode_Insert, the second by LLNode_AddAtHead.
struct MemoryCase {
  const char *Name;
  int Size; // -1: no list
  std::function<void(Arguments &)> Call;
  std::vector<int> Reporters; // routine that reports the failure of allocation k
  bool TakesExtra;            // a successful call hands Extra to the list
  friend void PrintTo(const MemoryCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

// An empty list has no node to insert beside; this one belongs to no list and merely gives the
// call a non-null pointer.
LLNode Elsewhere = {nullptr, nullptr, nullptr};

// The reverse of the order MakeList builds, so a sort that moved nodes in spite of the failure
// would show.
int16_t Later(VoidPtr Placed, VoidPtr Compared) { return KeyOf(Placed) > KeyOf(Compared); }

class OutOfMemory : public ListTest, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(OutOfMemory, AtEachAllocationChangesNothing) {
  const MemoryCase &Case = GetParam();
  // Runs one past the last entry: with two reporters Failing is 0, 1 and 2, and run 2 has nothing
  // left to fail.
  for (size_t Failing = 0; Failing <= Case.Reporters.size(); Failing++) {
    SCOPED_TRACE(Join({"allocation ", std::to_string(Failing), " fails"}));
    // Each run takes fresh keys because Items still maps the earlier ones to blocks that may be
    // freed. Run 0 starts at 1 with extra key 9, run 1 at 11 with 19. The list may hold up to 8
    // items before its keys meet the extra one.
    const int First = static_cast<int>(Failing) * 10 + 1;
    const int ExtraKey = First + 8;
    Arguments Args{nullptr, {}, Contents(ExtraKey), nullptr};
    if (Case.Size >= 0) {
      Args.List = MakeList(Case.Size, First);
      Args.Nodes = NodesOf(Args.List);
    }
    const Snapshot Before = Args.List != nullptr ? Take(Args.List) : Snapshot{{}, {}, TheHeap.Live};

    // Armed after the set-up, so that the count starts with the call's own allocations.
    FailAllocation(static_cast<long>(Failing));
    Case.Call(Args);
    // Switched off before anything else can allocate; FailureHit has to outlast this, as it is
    // read next.
    FailNoAllocation();

    if (Failing == Case.Reporters.size()) {
      EXPECT_FALSE(TheHeap.FailureHit) << "more allocations than expected";
      EXPECT_EQ(LL_Err.Msg, nullptr);
      // Registered so that TearDown deletes it; otherwise the new list would count as a leak.
      if (Args.Created != nullptr) {
        Owned.push_back(Args.Created);
      }
      // After a successful Takes call the block belongs to the list and goes with it in TearDown;
      // giving it back here as well would free it twice.
      if (!Case.TakesExtra) {
        GiveBack(ExtraKey);
      }
      continue;
    }
    EXPECT_TRUE(TheHeap.FailureHit);
    EXPECT_TRUE(ErrIs(Case.Reporters[Failing], MMemory));
    EXPECT_EQ(Args.Created, nullptr);
    if (Args.List != nullptr) {
      EXPECT_TRUE(Unchanged(Args.List, Before));
    } else {
      EXPECT_EQ(TheHeap.Live, Before.Live);
    }
    // A failed call leaves Extra with the caller, whatever TakesExtra says.
    GiveBack(ExtraKey);
  }
}

// Side arguments other than 0 and 1: both are expected to mean after the node, just as 1 does, the
// negative one included.
const char Where2 = 2;
const char WhereMinus1 = static_cast<char>(-1);

// A Takes case hands Extra to the list when it succeeds; Keeps leaves it
// with the caller.
const bool Takes = true;
const bool Keeps = false;

// Puts the call last, so that a row of the table reads as name, size, reporters and ownership,
// followed by the code.
MemoryCase Site(const char *Name, int Size, std::vector<int> Reporters, bool TakesExtra,
                std::function<void(Arguments &)> Call) {
  return {Name, Size, std::move(Call), std::move(Reporters), TakesExtra};
}

// The argument A exists only inside the lambda, so A.Nodes[1] is looked up when the case runs, in
// that run's own list.
#define CALL(...) [](Arguments &A) { __VA_ARGS__; }

// Inserting at either end of a list that has nodes allocates twice, the second time under the name
// of the routine that adds at that end; between two nodes it allocates once. The last case has no
// reporters, so it gets a single run in which nothing may fail.
INSTANTIATE_TEST_SUITE_P(
    Sites, OutOfMemory,
    ::testing::Values(
        Site("Create", -1, {RCreate}, Keeps, CALL(A.Created = LList_Create())),
        Site("AddAtHeadToEmpty", 0, {RAddAtHead}, Takes, CALL(LLNode_AddAtHead(A.List, A.Extra))),
        Site("AddAtHead", 3, {RAddAtHead}, Takes, CALL(LLNode_AddAtHead(A.List, A.Extra))),
        Site("AddAtTail", 3, {RAddAtTail}, Takes, CALL(LLNode_AddAtTail(A.List, A.Extra))),
        Site("StackPush", 3, {RAddAtTail}, Takes, CALL(Stack_Push(A.List, A.Extra))),
        Site("QuePush", 1, {RAddAtTail}, Takes, CALL(Que_Push(A.List, A.Extra))),
        Site("InsertIntoEmpty", 0, {RInsert}, Takes,
             CALL(LLNode_Insert(A.List, 0, &Elsewhere, A.Extra))),
        Site("InsertBeforeMiddle", 3, {RInsert}, Takes,
             CALL(LLNode_Insert(A.List, 0, A.Nodes[1], A.Extra))),
        Site("InsertAfterHead", 3, {RInsert}, Takes,
             CALL(LLNode_Insert(A.List, 1, A.Nodes[0], A.Extra))),
        Site("InsertBeforeHead", 3, {RInsert, RAddAtHead}, Takes,
             CALL(LLNode_Insert(A.List, 0, A.Nodes[0], A.Extra))),
        Site("InsertBeforeOnlyNode", 1, {RInsert, RAddAtHead}, Takes,
             CALL(LLNode_Insert(A.List, 0, A.Nodes[0], A.Extra))),
        Site("InsertAfterTail", 3, {RInsert, RAddAtTail}, Takes,
             CALL(LLNode_Insert(A.List, 1, A.Nodes[2], A.Extra))),
        Site("InsertAfterTailWhere2", 3, {RInsert, RAddAtTail}, Takes,
             CALL(LLNode_Insert(A.List, Where2, A.Nodes[2], A.Extra))),
        // A sort takes all its tree nodes in one block.
        Site("SortOfTwo", 2, {RSort}, Keeps, CALL(LList_Sort(A.List, Later))),
        Site("SortOfFive", 5, {RSort}, Keeps, CALL(LList_Sort(A.List, Later))),
        Site("MoveHeadBeforeMiddle", 4, {RInsert}, Keeps,
             CALL(LLNode_Move(A.List, A.Nodes[0], 0, A.Nodes[2]))),
        Site("MoveTailAfterMiddle", 4, {RInsert}, Keeps,
             CALL(LLNode_Move(A.List, A.Nodes[3], 1, A.Nodes[1]))),
        Site("MoveMiddleAfterTail", 4, {RInsert, RAddAtTail}, Keeps,
             CALL(LLNode_Move(A.List, A.Nodes[1], 1, A.Nodes[3]))),
        Site("MoveHeadAfterTailOfTwo", 2, {RInsert, RAddAtTail}, Keeps,
             CALL(LLNode_Move(A.List, A.Nodes[0], 1, A.Nodes[1]))),
        Site("MoveAfterTailWhereMinus1", 3, {RInsert, RAddAtTail}, Keeps,
             CALL(LLNode_Move(A.List, A.Nodes[0], WhereMinus1, A.Nodes[2]))),
        Site("MoveBeforeHeadAllocatesNothing", 4, {}, Keeps,
             CALL(LLNode_Move(A.List, A.Nodes[2], 0, A.Nodes[0])))),
    [](const auto &Info) { return Info.param.Name; });

#undef CALL

int OrderCalls = 0;
// Counts the comparison and leaves the answer to Later.
int16_t CountedLater(VoidPtr Placed, VoidPtr Compared) {
  OrderCalls++;
  return Later(Placed, Compared);
}

class OutOfMemoryInSort : public ListTest {};

TEST_F(OutOfMemoryInSort, WithoutRoomForTheRootNothingIsCompared) {
  LListPtr List = MakeList(3);
  OrderCalls = 0;
  FailAllocation(0);
  LList_Sort(List, CountedLater);
  FailNoAllocation();
  EXPECT_TRUE(ErrIs(RSort, MMemory));
  // Zero shows that the sort asks for its memory before it first calls the order callback.
  EXPECT_EQ(OrderCalls, 0);
  EXPECT_TRUE(KeysAre(List, {1, 2, 3}));
}

} // namespace
} // namespace lltest
