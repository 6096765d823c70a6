// Every refusal of every routine, in the order the arguments are tested,
// and the calls that have nothing to do.  Each leaves every list, node and
// block as it was, asks the heap for nothing, calls no callback, and names
// its routine in LL_Err.
#include <cstdint>
#include <functional>
#include <vector>

#include "list_fixture.h"

namespace lltest {
namespace {

int CallbackCalls = 0;
void CountPrint(VoidPtr) { CallbackCalls++; }
int16_t CountFind(VoidPtr, VoidPtr) {
  CallbackCalls++;
  return 1;
}
int16_t CountSort(VoidPtr, VoidPtr) {
  CallbackCalls++;
  return 1;
}

// The lists a case may use: Three holds keys 1..3, One holds key 5, Empty
// holds nothing; Extra is contents that no list holds.
struct Lists {
  LListPtr Three;
  LListPtr One;
  LListPtr Empty;
  LLNodePtr N1, N2, N3, N5;
  VoidPtr Extra;
};

VoidPtr const Key2 = reinterpret_cast<VoidPtr>(static_cast<uintptr_t>(2));

struct RefusalCase {
  const char *Name;
  std::function<VoidPtr(const Lists &)> Call; // the pointer result, or null
  int Routine;
  int Msg;
  friend void PrintTo(const RefusalCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

class Refusal : public ListTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, ChangesNothing) {
  const RefusalCase &Case = GetParam();
  Lists L{};
  L.Three = MakeList(3);
  L.One = MakeList(1, 5);
  L.Empty = MakeList(0);
  L.N1 = Node(L.Three, 1);
  L.N2 = Node(L.Three, 2);
  L.N3 = Node(L.Three, 3);
  L.N5 = Node(L.One, 5);
  L.Extra = Contents(9);
  const Snapshot Three = Take(L.Three);
  const Snapshot One = Take(L.One);
  const Snapshot Empty = Take(L.Empty);
  CallbackCalls = 0;

  // An allocation would now be refused, and seen, even one that a call
  // gave back before it returned.
  FailAllocation(0);
  const VoidPtr Returned = Case.Call(L);
  FailNoAllocation();

  EXPECT_FALSE(TheHeap.FailureHit) << "asked the heap for a block";
  EXPECT_TRUE(ErrIs(Case.Routine, Case.Msg));
  EXPECT_EQ(Returned, nullptr);
  EXPECT_EQ(CallbackCalls, 0);
  EXPECT_TRUE(Unchanged(L.Three, Three));
  EXPECT_TRUE(Unchanged(L.One, One));
  EXPECT_TRUE(Unchanged(L.Empty, Empty));
  GiveBack(9);
}

// CALL: a routine without a result; LOOKUP: one whose result must be null.
#define CALL(Name, Routine, Msg, ...)                                                              \
  RefusalCase {                                                                                    \
    Name,                                                                                          \
        []([[maybe_unused]] const Lists &L) -> VoidPtr {                                           \
          __VA_ARGS__;                                                                             \
          return nullptr;                                                                          \
        },                                                                                         \
        Routine, Msg                                                                               \
  }
#define LOOKUP(Name, Routine, Msg, ...)                                                            \
  RefusalCase {                                                                                    \
    Name, []([[maybe_unused]] const Lists &L) -> VoidPtr { return __VA_ARGS__; }, Routine, Msg     \
  }

INSTANTIATE_TEST_SUITE_P(
    NullArguments, Refusal,
    ::testing::Values(
        CALL("PrintNullList", RPrint, MNullList, LList_Print(nullptr, CountPrint)),
        CALL("DeleteNullList", RDelete, MNullList, LList_Delete(nullptr)),
        CALL("SortNullList", RSort, MNullList, LList_Sort(nullptr, CountSort)),
        CALL("AddAtHeadNullListBeforeNullContents", RAddAtHead, MNullList,
             LLNode_AddAtHead(nullptr, nullptr)),
        CALL("AddAtHeadNullList", RAddAtHead, MNullList, LLNode_AddAtHead(nullptr, L.Extra)),
        CALL("AddAtHeadNullContents", RAddAtHead, MNullNode, LLNode_AddAtHead(L.Three, nullptr)),
        CALL("AddAtTailNullListBeforeNullContents", RAddAtTail, MNullList,
             LLNode_AddAtTail(nullptr, nullptr)),
        CALL("AddAtTailNullList", RAddAtTail, MNullList, LLNode_AddAtTail(nullptr, L.Extra)),
        CALL("AddAtTailNullContents", RAddAtTail, MNullNode, LLNode_AddAtTail(L.Empty, nullptr)),
        CALL("InsertNullListFirst", RInsert, MNullList,
             LLNode_Insert(nullptr, 0, nullptr, nullptr)),
        CALL("InsertNullContentsBeforeNullPosition", RInsert, MNullNode,
             LLNode_Insert(L.Three, 0, nullptr, nullptr)),
        CALL("InsertNullContents", RInsert, MNullNode, LLNode_Insert(L.Three, 1, L.N2, nullptr)),
        CALL("InsertNullPosition", RInsert, MNullInsert,
             LLNode_Insert(L.Three, 1, nullptr, L.Extra)),
        CALL("InsertNullPositionInEmptyList", RInsert, MNullInsert,
             LLNode_Insert(L.Empty, 0, nullptr, L.Extra)),
        CALL("StackPushNullList", RAddAtTail, MNullList, Stack_Push(nullptr, L.Extra)),
        CALL("StackPushNullContents", RAddAtTail, MNullNode, Stack_Push(L.Three, nullptr)),
        CALL("QuePushNullList", RAddAtTail, MNullList, Que_Push(nullptr, L.Extra)),
        CALL("QuePushNullContents", RAddAtTail, MNullNode, Que_Push(L.One, nullptr)),
        CALL("DelNodeNullListBeforeNullNode", RDelNode, MNullList,
             LLNode_DelNode(nullptr, nullptr)),
        CALL("DelNodeNullList", RDelNode, MNullList, LLNode_DelNode(nullptr, L.N2)),
        CALL("DelNodeNullNode", RDelNode, MNullDelete, LLNode_DelNode(L.Three, nullptr)),
        CALL("DelHeadNullList", RDelNode, MNullList, LLNode_DelHead(nullptr)),
        CALL("DelTailNullList", RDelNode, MNullList, LLNode_DelTail(nullptr)),
        CALL("StackPopNullList", RDelNode, MNullList, Stack_Pop(nullptr)),
        CALL("QuePopNullList", RDelNode, MNullList, Que_Pop(nullptr)),
        LOOKUP("FindDataNullListBeforeNullFind", RFindData, MNullList,
               LLNode_FindData(nullptr, nullptr, CountFind)),
        LOOKUP("FindDataNullList", RFindData, MNullList, LLNode_FindData(nullptr, Key2, CountFind)),
        LOOKUP("FindDataNullFind", RFindData, MNullFind,
               LLNode_FindData(L.Three, nullptr, CountFind)),
        LOOKUP("FindSubNullListBeforeBadPosition", RFindSub, MNullList, LLNode_FindSub(nullptr, 0)),
        LOOKUP("FindSubNullList", RFindSub, MNullList, LLNode_FindSub(nullptr, 1)),
        CALL("SwapNullList", RSwap, MNullList, LLNode_Swap(nullptr, L.N1, L.N2)),
        CALL("SwapNullListBeforeNullNode", RSwap, MNullList, LLNode_Swap(nullptr, nullptr, L.N2)),
        CALL("SwapNullFrom", RSwap, MNullNode, LLNode_Swap(L.Three, nullptr, L.N2)),
        CALL("SwapNullTo", RSwap, MNullNode, LLNode_Swap(L.Three, L.N2, nullptr)),
        CALL("MoveNullListFirst", RMove, MNullList, LLNode_Move(nullptr, nullptr, 0, nullptr)),
        CALL("MoveNullListBeforeSameNode", RMove, MNullList, LLNode_Move(nullptr, L.N1, 0, L.N1)),
        CALL("MoveNullMoveNode", RMove, MNullNode, LLNode_Move(L.Three, nullptr, 0, L.N2)),
        CALL("MoveNullToNode", RMove, MNullNode, LLNode_Move(L.Three, L.N2, 1, nullptr)),
        CALL("MoveBothNullBeforeSameNode", RMove, MNullNode,
             LLNode_Move(L.Three, nullptr, 1, nullptr)),
        CALL("PromoteNullList", RPromote, MNullList, LLNode_PromoteToHead(nullptr, L.N2)),
        CALL("PromoteNullNode", RPromote, MNullNode, LLNode_PromoteToHead(L.Three, nullptr)),
        CALL("DemoteNullList", RDemote, MNullList, LLNode_DemoteToTail(nullptr, L.N2)),
        CALL("DemoteNullNode", RDemote, MNullNode, LLNode_DemoteToTail(L.Three, nullptr))),
    [](const auto &Info) { return Info.param.Name; });

INSTANTIATE_TEST_SUITE_P(
    BadPositionsAndEmptyLists, Refusal,
    ::testing::Values(
        CALL("DelHeadEmpty", RDelNode, MNullDelete, LLNode_DelHead(L.Empty)),
        CALL("DelTailEmpty", RDelNode, MNullDelete, LLNode_DelTail(L.Empty)),
        CALL("StackPopEmpty", RDelNode, MNullDelete, Stack_Pop(L.Empty)),
        CALL("QuePopEmpty", RDelNode, MNullDelete, Que_Pop(L.Empty)),
        LOOKUP("FindSubZero", RFindSub, MSubscript, LLNode_FindSub(L.Three, 0)),
        LOOKUP("FindSubNegative", RFindSub, MSubscript, LLNode_FindSub(L.Three, -1)),
        LOOKUP("FindSubMostNegative", RFindSub, MSubscript, LLNode_FindSub(L.Three, INT16_MIN)),
        LOOKUP("FindSubOnePastTheTail", RFindSub, MSubscript, LLNode_FindSub(L.Three, 4)),
        LOOKUP("FindSubLargest", RFindSub, MSubscript, LLNode_FindSub(L.Three, INT16_MAX)),
        LOOKUP("FindSubEmpty", RFindSub, MSubscript, LLNode_FindSub(L.Empty, 1))),
    [](const auto &Info) { return Info.param.Name; });

// Nothing to do is no failure: Msg stays null.
INSTANTIATE_TEST_SUITE_P(
    NothingToDo, Refusal,
    ::testing::Values(
        CALL("SwapSameNode", RSwap, NoMsg, LLNode_Swap(L.Three, L.N2, L.N2)),
        CALL("SwapSameNodeEvenWithNullList", RSwap, NoMsg, LLNode_Swap(nullptr, L.N1, L.N1)),
        CALL("SwapTwoNullNodesWithNullList", RSwap, NoMsg, LLNode_Swap(nullptr, nullptr, nullptr)),
        CALL("MoveSameNode", RMove, NoMsg, LLNode_Move(L.Three, L.N2, 0, L.N2)),
        CALL("MoveBeforeItsOwnNext", RMove, NoMsg, LLNode_Move(L.Three, L.N1, 0, L.N2)),
        CALL("MoveAfterItsOwnPrevious", RMove, NoMsg, LLNode_Move(L.Three, L.N3, 1, L.N2)),
        CALL("MoveAfterItsOwnPreviousWhere2", RMove, NoMsg, LLNode_Move(L.Three, L.N3, 2, L.N2)),
        CALL("MoveAfterItsOwnPreviousWhereMinus1", RMove, NoMsg,
             LLNode_Move(L.Three, L.N2, static_cast<char>(-1), L.N1)),
        CALL("PromoteHead", RPromote, NoMsg, LLNode_PromoteToHead(L.Three, L.N1)),
        CALL("PromoteOnlyNode", RPromote, NoMsg, LLNode_PromoteToHead(L.One, L.N5)),
        CALL("DemoteTail", RDemote, NoMsg, LLNode_DemoteToTail(L.Three, L.N3)),
        CALL("DemoteOnlyNode", RDemote, NoMsg, LLNode_DemoteToTail(L.One, L.N5)),
        CALL("SortEmpty", RSort, NoMsg, LList_Sort(L.Empty, CountSort)),
        CALL("SortOneNode", RSort, NoMsg, LList_Sort(L.One, CountSort)),
        CALL("PrintWithoutPrinter", RPrint, NoMsg, LList_Print(L.Three, nullptr))),
    [](const auto &Info) { return Info.param.Name; });

#undef CALL
#undef LOOKUP

} // namespace
} // namespace lltest
