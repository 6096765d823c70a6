// The error record and its tables, creating, printing and deleting lists,
// and deleting single nodes.
#include <cstring>
#include <iterator>
#include <vector>

#include "list_fixture.h"

namespace lltest {
namespace {

// Every row's name in llist.h indexes exactly its text, and every row has
// a name.
TEST(Tables, EveryRowHoldsItsTextExactly) {
  struct Row {
    int Index;
    const char *Text;
  };
  const Row Routines[] = {
      {LL_ROUTINE_NONE, ""},
      {LL_ROUTINE_CREATE, "LList_Create"},
      {LL_ROUTINE_PRINT, "LList_Print"},
      {LL_ROUTINE_DELETE, "LList_Delete"},
      {LL_ROUTINE_SORT, "LList_Sort"},
      {LL_ROUTINE_ADD_AT_HEAD, "LLNode_AddAtHead"},
      {LL_ROUTINE_ADD_AT_TAIL, "LLNode_AddAtTail"},
      {LL_ROUTINE_INSERT, "LLNode_Insert"},
      {LL_ROUTINE_DEL_HEAD, "LLNode_DelHead"},
      {LL_ROUTINE_DEL_TAIL, "LLNode_DelTail"},
      {LL_ROUTINE_DEL_NODE, "LLNode_DelNode"},
      {LL_ROUTINE_SWAP, "LLNode_Swap"},
      {LL_ROUTINE_MOVE, "LLNode_Move"},
      {LL_ROUTINE_PROMOTE_TO_HEAD, "LLNode_PromoteToHead"},
      {LL_ROUTINE_DEMOTE_TO_TAIL, "LLNode_DemoteToTail"},
      {LL_ROUTINE_FIND_DATA, "LLNode_FindData"},
      {LL_ROUTINE_FIND_SUB, "LLNode_FindSub"},
  };
  const Row Messages[] = {
      {LL_MSG_NONE, ""},
      {LL_MSG_NULL_LIST, "NULL List Pointer"},
      {LL_MSG_NULL_NODE, "NULL Node Pointer"},
      {LL_MSG_NULL_DELETE, "NULL Delete Pointer"},
      {LL_MSG_NULL_INSERT, "NULL Insert Pointer"},
      {LL_MSG_NULL_FIND, "NULL Find Data"},
      {LL_MSG_MEMORY, "MEMORY Allocation Err"},
      {LL_MSG_SUBSCRIPT, "INVALID Subscript"},
  };
  // The counts are asserted, not merely expected, because the loops below index the library's
  // tables by the sizes of these arrays. A row added to a library table needs its entry above, at
  // the matching place.
  ASSERT_EQ(std::size(Routines), size_t{LL_ROUTINE_ROWS});
  ASSERT_EQ(std::size(Messages), size_t{LL_ERRMSG_ROWS});
  for (size_t Row = 0; Row < std::size(Routines); Row++) {
    // Entries have to stand in the order of their values: LL_ROUTINE_CREATE, second in the array,
    // must equal 1.
    EXPECT_EQ(Routines[Row].Index, static_cast<int>(Row));
    EXPECT_STREQ(LLRoutine[Row], Routines[Row].Text) << "row " << Row;
  }
  for (size_t Row = 0; Row < std::size(Messages); Row++) {
    EXPECT_EQ(Messages[Row].Index, static_cast<int>(Row));
    EXPECT_STREQ(LLErrMsg[Row], Messages[Row].Text) << "row " << Row;
  }
  // The longest text fills its row with its terminating zero.
  EXPECT_EQ(std::strlen(LLErrMsg[LL_MSG_MEMORY]) + 1, sizeof LLErrMsg[LL_MSG_MEMORY]);
}

class Lifecycle : public ListTest {};

TEST_F(Lifecycle, InitErrMsgClearsBothFields) {
  // A refused call fills both fields first, so that the reset has something to clear.
  LLNode_DelHead(nullptr);
  ASSERT_TRUE(ErrIs(RDelNode, MNullList));
  LList_InitErrMsg();
  // Cleared means null in both fields, not a pointer to the empty text of row 0.
  EXPECT_EQ(LL_Err.Routine, nullptr);
  EXPECT_EQ(LL_Err.Msg, nullptr);
}

TEST_F(Lifecycle, CreateHandsOutAnEmptyList) {
  LListPtr List = LList_Create();
  ASSERT_NE(List, nullptr);
  // MakeList did not make this list, so it is registered by hand; TearDown deletes it, and without
  // that its leak check would fail.
  Owned.push_back(List);
  EXPECT_TRUE(ErrIs(RCreate, NoMsg));
  EXPECT_EQ(List->LListPtrHead, nullptr);
  EXPECT_EQ(List->LListPtrTail, nullptr);
  EXPECT_EQ(List->LListLength, 0);
}

TEST_F(Lifecycle, ASuccessWipesOutTheMessageOfAnEarlierFailure) {
  LListPtr List = MakeList(0);
  // An empty list has no tail, so this is refused with the null-delete message, under DelNode's
  // name.
  LLNode_DelTail(List);
  ASSERT_TRUE(ErrIs(RDelNode, MNullDelete));
  LLNode_AddAtTail(List, Contents(1));
  EXPECT_TRUE(ErrIs(RAddAtTail, NoMsg));
}

// The print callback receives nothing but the contents, so the record has to live outside the
// test. It outlasts a test, which is why a test clears it before printing.
std::vector<VoidPtr> Printed;
void RecordPrinted(VoidPtr Contents) { Printed.push_back(Contents); }

TEST_F(Lifecycle, PrintHandsEachContentsToTheCallbackHeadFirst) {
  LListPtr List = MakeList(3);
  Printed.clear();
  LList_Print(List, RecordPrinted);
  EXPECT_TRUE(ErrIs(RPrint, NoMsg));
  // The vectors compare pointers: the callback must get the very blocks that were handed to the
  // list.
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
  // Without this TearDown would delete the same list a second time. The log is cleared next so
  // that it holds the frees of this one delete.
  Disown(List);
  TheHeap.FreedLog.clear();
  LList_Delete(List);
  // DelNode's name is the last one written, because the nodes go through it. An empty list has
  // none to remove, so in the next test LList_Delete's own name stays.
  EXPECT_TRUE(ErrIs(RDelNode, NoMsg));
  // 3 nodes, 3 contents and 1 header.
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

// One deletion: a list with the keys 1..Size loses the node of Key and must then hold Left, head
// first. PrintTo makes a failure show the case's name instead of its raw bytes.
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
  // Recorded before the call, to show afterwards that the surviving nodes are the same ones and
  // not just nodes with the right contents.
  const Snapshot Before = Take(List);
  LLNodePtr Gone = Node(List, Case.Key);
  TheHeap.FreedLog.clear();
  LLNode_DelNode(List, Gone);
  EXPECT_TRUE(ErrIs(RDelNode, NoMsg));
  std::vector<VoidPtr> Want;
  std::vector<LLNodePtr> Kept;
  for (int Key : Case.Left) {
    Want.push_back(Contents(Key));
    // MakeList starts its keys at 1, so key K sat at index K - 1. For the Middle case Left is {1,
    // 3}, which picks Nodes[0] and Nodes[2].
    Kept.push_back(Before.Nodes[Key - 1]);
  }
  EXPECT_TRUE(Result(CheckList(List, Want, &Kept)));
  // The order counts too: contents first, then the node, and no other block.
  EXPECT_EQ(TheHeap.FreedLog, (std::vector<const void *>{Contents(Case.Key), Gone}));
}

// The positions differ in what has to be mended: Only empties the list, Head and Tail move one
// end, Middle joins two neighbours, and a list of two leaves one node that is head and tail at
// once.
INSTANTIATE_TEST_SUITE_P(
    Positions, DelNode,
    ::testing::Values(DelNodeCase{"Only", 1, 1, {}}, DelNodeCase{"Head", 3, 1, {2, 3}},
                      DelNodeCase{"Middle", 3, 2, {1, 3}}, DelNodeCase{"Tail", 3, 3, {1, 2}},
                      DelNodeCase{"HeadOfTwo", 2, 1, {2}}, DelNodeCase{"TailOfTwo", 2, 2, {1}}),
    [](const auto &Info) { return Info.param.Name; });

TEST_F(Lifecycle, ANodeWithoutContentsIsFreedAlone) {
  LListPtr List = MakeList(2);
  LLNodePtr Bare = Node(List, 1);
  // The node lets go of item 1, so the test has to free that block itself. It does so before the
  // log is cleared, which keeps this free out of the comparison below.
  Bare->LLNodePtrContents = nullptr;
  GiveBack(1);
  TheHeap.FreedLog.clear();
  LLNode_DelNode(List, Bare);
  EXPECT_TRUE(ErrIs(RDelNode, NoMsg));
  EXPECT_EQ(TheHeap.FreedLog, std::vector<const void *>{Bare});
  EXPECT_TRUE(KeysAre(List, {2}));
}

// Deletes from both ends until nothing is left; the last call takes a node that is both head and
// tail.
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
