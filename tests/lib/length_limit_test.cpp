// A list counts at most LL_MAX_LENGTH (32767) nodes in its 16-bit count:
// every add to a full list is refused as if the heap had no room, under
// the adding routine's own name, and changes nothing.
#include <functional>
#include <vector>

#include "list_fixture.h"

namespace lltest {
namespace {

class LengthLimit : public ListTest {};

TEST_F(LengthLimit, AFullListRefusesEveryAddAndNothingElse) {
  static_assert(LL_MAX_LENGTH == 32767);
  LListPtr List = MakeList(0);
  for (int Key = 1; Key <= LL_MAX_LENGTH; Key++) {
    LLNode_AddAtTail(List, NewItem(Key));
  }
  ASSERT_TRUE(ErrIs(RAddAtTail, NoMsg));
  ASSERT_EQ(List->LListLength, LL_MAX_LENGTH);
  EXPECT_EQ(LLNode_FindSub(List, LL_MAX_LENGTH), List->LListPtrTail);
  EXPECT_TRUE(ErrIs(RFindSub, NoMsg));
  LLNodePtr Head = List->LListPtrHead;
  LLNodePtr Middle = Head->LLNodePtrNext->LLNodePtrNext;
  LLNodePtr Tail = List->LListPtrTail;

  struct Add {
    const char *Name;
    std::function<void(VoidPtr)> Call;
    int Routine;
  } const Adds[] = {
      {"LLNode_AddAtHead", [&](VoidPtr C) { LLNode_AddAtHead(List, C); }, RAddAtHead},
      {"LLNode_AddAtTail", [&](VoidPtr C) { LLNode_AddAtTail(List, C); }, RAddAtTail},
      {"Stack_Push", [&](VoidPtr C) { Stack_Push(List, C); }, RAddAtTail},
      {"Que_Push", [&](VoidPtr C) { Que_Push(List, C); }, RAddAtTail},
      {"Insert in the middle", [&](VoidPtr C) { LLNode_Insert(List, 0, Middle, C); }, RInsert},
      {"Insert before the head", [&](VoidPtr C) { LLNode_Insert(List, 0, Head, C); }, RInsert},
      {"Insert after the tail", [&](VoidPtr C) { LLNode_Insert(List, 1, Tail, C); }, RInsert},
  };
  const auto Live = TheHeap.Live;
  for (const Add &Refused : Adds) {
    SCOPED_TRACE(Refused.Name);
    Item *Spare = NewItem(0);
    Refused.Call(Spare);
    EXPECT_TRUE(ErrIs(Refused.Routine, MMemory));
    EXPECT_EQ(List->LListLength, LL_MAX_LENGTH);
    EXPECT_EQ(List->LListPtrHead, Head);
    EXPECT_EQ(List->LListPtrTail, Tail);
    EXPECT_EQ(Head->LLNodePtrPrev, nullptr);
    EXPECT_EQ(Tail->LLNodePtrNext, nullptr);
    TrackedFree(Spare);
    EXPECT_EQ(TheHeap.Live, Live);
  }

  // A move takes its node out before it inserts, so it still works.
  LLNode_Move(List, Head, 1, Middle);
  EXPECT_TRUE(ErrIs(RInsert, NoMsg));
  EXPECT_EQ(List->LListLength, LL_MAX_LENGTH);

  // Once a node has gone, there is room for one more.
  LLNode_DelHead(List);
  EXPECT_TRUE(ErrIs(RDelNode, NoMsg));
  Item *Last = NewItem(0);
  LLNode_AddAtHead(List, Last);
  EXPECT_TRUE(ErrIs(RAddAtHead, NoMsg));
  EXPECT_EQ(List->LListLength, LL_MAX_LENGTH);
  EXPECT_TRUE(Result(CheckList(List, ContentsOf(List))));
  EXPECT_EQ(List->LListPtrHead->LLNodePtrContents, Last);
}

} // namespace
} // namespace lltest
