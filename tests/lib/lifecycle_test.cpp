// The error record and its tables, creating, printing and deleting lists,
// and deleting single nodes.
#include <cstring>
#include <vector>

#include "list_fixture.h"

namespace lltest {
namespace {

TEST(Tables, EveryRowHoldsItsTextExactly) {
  static const char *const Routines[LL_ROUTINE_ROWS] = {
      "",
      "LList_Create",
      "LList_Print",
      "LList_Delete",
      "LList_Sort",
      "LLNode_AddAtHead",
      "LLNode_AddAtTail",
      "LLNode_Insert",
      "LLNode_DelHead",
      "LLNode_DelTail",
      "LLNode_DelNode",
      "LLNode_Swap",
      "LLNode_Move",
      "LLNode_PromoteToHead",
      "LLNode_DemoteToTail",
      "LLNode_FindData",
      "LLNode_FindSub",
  };
  static const char *const Messages[LL_ERRMSG_ROWS] = {
      "",
      "NULL List Pointer",
      "NULL Node Pointer",
      "NULL Delete Pointer",
      "NULL Insert Pointer",
      "NULL Find Data",
      "MEMORY Allocation Err",
      "INVALID Subscript",
  };
  for (int Row = 0; Row < LL_ROUTINE_ROWS; Row++) {
    EXPECT_STREQ(LLRoutine[Row], Routines[Row]) << "row " << Row;
  }
  for (int Row = 0; Row < LL_ERRMSG_ROWS; Row++) {
    EXPECT_STREQ(LLErrMsg[Row], Messages[Row]) << "row " << Row;
  }
  // The longest text fills its row with its terminating zero.
  EXPECT_EQ(std::strlen(LLErrMsg[MMemory]) + 1, sizeof LLErrMsg[MMemory]);
}

class Lifecycle : public ListTest {};

TEST_F(Lifecycle, InitErrMsgClearsBothFields) {
  LLNode_DelHead(nullptr);
  ASSERT_TRUE(ErrIs(RDelNode, MNullList));
  LList_InitErrMsg();
  EXPECT_EQ(LL_Err.Routine, nullptr);
  EXPECT_EQ(LL_Err.Msg, nullptr);
}

TEST_F(Lifecycle, CreateHandsOutAnEmptyList) {
  LListPtr List = LList_Create();
  ASSERT_NE(List, nullptr);
  Owned.push_back(List);
  EXPECT_TRUE(ErrIs(RCreate, NoMsg));
  EXPECT_EQ(List->LListPtrHead, nullptr);
  EXPECT_EQ(List->LListPtrTail, nullptr);
  EXPECT_EQ(List->LListLength, 0);
}

TEST_F(Lifecycle, ASuccessWipesOutTheMessageOfAnEarlierFailure) {
  LListPtr List = MakeList(0);
  LLNode_DelTail(List);
  ASSERT_TRUE(ErrIs(RDelNode, MNullDelete));
  LLNode_AddAtTail(List, Contents(1));
  EXPECT_TRUE(ErrIs(RAddAtTail, NoMsg));
}

std::vector<VoidPtr> Printed;
void RecordPrinted(VoidPtr Contents) { Printed.push_back(Contents); }

TEST_F(Lifecycle, PrintHandsEachContentsToTheCallbackHeadFirst) {
  LListPtr List = MakeList(3);
  Printed.clear();
  LList_Print(List, RecordPrinted);
  EXPECT_TRUE(ErrIs(RPrint, NoMsg));
  EXPECT_EQ(Printed, (std::vector<VoidPtr>{Contents(1), Contents(2), Contents(3)}));
  EXPECT_TRUE(KeysAre(List, {1, 2, 3}));
}

TEST_F(Lifecycle, PrintOfAnEmptyListCallsNothing) {
  LListPtr List = MakeList(0);
  Printed.clear();
  LList_Print(List, RecordPrinted);
  EXPECT_TRUE(ErrIs(RPrint, NoMsg));
  EXPECT_TRUE(Printed.empty());
}

TEST_F(Lifecycle, DeleteFreesEveryNodeAndContentsAndThenTheHeader) {
  LListPtr List = MakeList(3);
  std::vector<LLNodePtr> Nodes = NodesOf(List);
  Disown(List);
  TheHeap.FreedLog.clear();
  LList_Delete(List);
  EXPECT_TRUE(ErrIs(RDelNode, NoMsg));
  EXPECT_EQ(TheHeap.FreedLog.size(), 7u);
  EXPECT_EQ(TheHeap.FreedLog.back(), List) << "the header goes last";
  EXPECT_TRUE(TheHeap.Live.empty());
}

TEST_F(Lifecycle, DeleteOfAnEmptyListFreesOnlyTheHeader) {
  LListPtr List = MakeList(0);
  Disown(List);
  TheHeap.FreedLog.clear();
  LList_Delete(List);
  EXPECT_TRUE(ErrIs(RDelete, NoMsg));
  EXPECT_EQ(TheHeap.FreedLog, std::vector<const void *>{List});
}

struct DelNodeCase {
  const char *Name;
  int Size;
  int Key;
  std::vector<int> Left;
  friend void PrintTo(const DelNodeCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

class DelNode : public ListTest, public ::testing::WithParamInterface<DelNodeCase> {};

TEST_P(DelNode, UnlinksTheNodeAndFreesItWithItsContents) {
  const DelNodeCase &Case = GetParam();
  LListPtr List = MakeList(Case.Size);
  const Snapshot Before = Take(List);
  LLNodePtr Gone = Node(List, Case.Key);
  TheHeap.FreedLog.clear();
  LLNode_DelNode(List, Gone);
  EXPECT_TRUE(ErrIs(RDelNode, NoMsg));
  std::vector<VoidPtr> Want;
  std::vector<LLNodePtr> Kept;
  for (int Key : Case.Left) {
    Want.push_back(Contents(Key));
    Kept.push_back(Before.Nodes[Key - 1]);
  }
  EXPECT_TRUE(Result(CheckList(List, Want, &Kept)));
  EXPECT_EQ(TheHeap.FreedLog, (std::vector<const void *>{Contents(Case.Key), Gone}));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DelNode,
    ::testing::Values(DelNodeCase{"Only", 1, 1, {}}, DelNodeCase{"Head", 3, 1, {2, 3}},
                      DelNodeCase{"Middle", 3, 2, {1, 3}}, DelNodeCase{"Tail", 3, 3, {1, 2}},
                      DelNodeCase{"HeadOfTwo", 2, 1, {2}}, DelNodeCase{"TailOfTwo", 2, 2, {1}}),
    [](const auto &Info) { return Info.param.Name; });

TEST_F(Lifecycle, ANodeWithoutContentsIsFreedAlone) {
  LListPtr List = MakeList(2);
  LLNodePtr Bare = Node(List, 1);
  Bare->LLNodePtrContents = nullptr;
  GiveBack(1);
  TheHeap.FreedLog.clear();
  LLNode_DelNode(List, Bare);
  EXPECT_TRUE(ErrIs(RDelNode, NoMsg));
  EXPECT_EQ(TheHeap.FreedLog, std::vector<const void *>{Bare});
  EXPECT_TRUE(KeysAre(List, {2}));
}

TEST_F(Lifecycle, DelHeadAndDelTailReportAsDelNode) {
  LListPtr List = MakeList(3);
  LLNode_DelHead(List);
  EXPECT_TRUE(ErrIs(RDelNode, NoMsg));
  EXPECT_TRUE(KeysAre(List, {2, 3}));
  LLNode_DelTail(List);
  EXPECT_TRUE(ErrIs(RDelNode, NoMsg));
  EXPECT_TRUE(KeysAre(List, {2}));
  LLNode_DelTail(List);
  EXPECT_TRUE(ErrIs(RDelNode, NoMsg));
  EXPECT_TRUE(KeysAre(List, {}));
}

} // namespace
} // namespace lltest
