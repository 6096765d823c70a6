// The checked build's stops: each kind of misuse ends the program by
// SIGABRT with one line naming the routine and the fault.  Built only with
// LISTLIB_CHECKED.
#include <csignal>
#include <functional>

#include "list_fixture.h"

namespace lltest {
namespace {

// Three lists the cases misuse: Mine holds keys 1..4, Other 11..13, and
// Gone held keys 21..22, of which 21 has been deleted (its node pointer is
// kept, stale, and never read by the check).
struct Lists {
  LListPtr Mine;
  LListPtr Other;
  LListPtr Gone;
  LLNodePtr Stale;
  VoidPtr Extra; // contents that no list holds
};

// One misuse and the text expected after "listlib: ". The lists are passed in when the case runs,
// because they do not exist yet when the table of cases is built.
struct MisuseCase {
  const char *Name;
  std::function<void(Lists &)> Misuse;
  const char *Stop;
  friend void PrintTo(const MisuseCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

class MisuseDeathTest : public ListTest, public ::testing::WithParamInterface<MisuseCase> {
protected:
  Lists Make() {
    // A braced list is evaluated left to right, so the lists are made in this order. Stale starts
    // as null because its node can be looked up only once Gone exists.
    Lists L{MakeList(4), MakeList(3, 11), MakeList(2, 21), nullptr, Contents(9)};
    // Looked up before the delete, since Node finds it by walking the list.
    L.Stale = Node(L.Gone, 21);
    // Item 21 is freed along with its node, but the fixture's Items map keeps the old pointer, so
    // key 21 must not be used again in the test.
    LLNode_DelNode(L.Gone, L.Stale);
    return L;
  }
};

TEST_P(MisuseDeathTest, StopsWithOneLine) {
  const MisuseCase &Case = GetParam();
  Lists L = Make();
  // The misuse runs in a child process, which aborts. The lists of this process stay whole, so
  // TearDown can delete them as usual. Naming SIGABRT rules out a crash by another signal passing
  // for the stop.
  EXPECT_EXIT(Case.Misuse(L), ::testing::KilledBySignal(SIGABRT), StopLine(Case.Stop));
  // Even where a case inserts Extra, that happens in the child; here item 9 never reached a list
  // and has to be freed by hand.
  GiveBack(9);
}

// Positions count from 1. The lookup is a library call that checks the list as well, so a case
// that breaks a list must fetch its nodes before the damage is done.
LLNodePtr NodeOf(LListPtr List, int Position) { return LLNode_FindSub(List, Position); }

// In the swap and the move only the second node is foreign, so checking the first alone would not
// do. The promoted node already is a head, but of Other, and must still be stopped. The two
// deleted nodes are tried on Gone, which still holds key 22, so there is a node to compare them
// with.
INSTANTIATE_TEST_SUITE_P(
    ForeignNodes, MisuseDeathTest,
    ::testing::Values(
        MisuseCase{"DelNodeOfAnotherList",
                   [](Lists &L) { LLNode_DelNode(L.Mine, NodeOf(L.Other, 2)); },
                   "LLNode_DelNode: node is not in this list"},
        MisuseCase{"InsertBesideANodeOfAnotherList",
                   [](Lists &L) { LLNode_Insert(L.Mine, 0, NodeOf(L.Other, 2), L.Extra); },
                   "LLNode_Insert: node is not in this list"},
        MisuseCase{"SwapWithANodeOfAnotherList",
                   [](Lists &L) { LLNode_Swap(L.Mine, NodeOf(L.Mine, 2), NodeOf(L.Other, 1)); },
                   "LLNode_Swap: node is not in this list"},
        MisuseCase{"MoveToANodeOfAnotherList",
                   [](Lists &L) { LLNode_Move(L.Mine, NodeOf(L.Mine, 2), 1, NodeOf(L.Other, 3)); },
                   "LLNode_Move: node is not in this list"},
        MisuseCase{"PromoteTheHeadOfAnotherList",
                   [](Lists &L) { LLNode_PromoteToHead(L.Mine, NodeOf(L.Other, 1)); },
                   "LLNode_PromoteToHead: node is not in this list"},
        MisuseCase{"DemoteANodeOfAnotherList",
                   [](Lists &L) { LLNode_DemoteToTail(L.Mine, NodeOf(L.Other, 2)); },
                   "LLNode_DemoteToTail: node is not in this list"},
        MisuseCase{"DeleteADeletedNodeAgain", [](Lists &L) { LLNode_DelNode(L.Gone, L.Stale); },
                   "LLNode_DelNode: node is not in this list"},
        MisuseCase{"PromoteADeletedNode", [](Lists &L) { LLNode_PromoteToHead(L.Gone, L.Stale); },
                   "LLNode_PromoteToHead: node is not in this list"}),
    [](const auto &Info) { return Info.param.Name; });

// Each case writes to a field directly and then makes a call that would be fine on a whole list.
// The stop names the routine that found the damage.
INSTANTIATE_TEST_SUITE_P(
    BrokenLists, MisuseDeathTest,
    ::testing::Values(
        MisuseCase{"CountRaisedBehindTheLibrary",
                   [](Lists &L) {
                     // Mine has 4 nodes, so the count becomes 5; the message gives both numbers.
                     L.Mine->LListLength++;
                     LLNode_AddAtTail(L.Mine, L.Extra);
                   },
                   "LLNode_AddAtTail: the count is 5 but the links hold 4 nodes"},
        MisuseCase{"CountOfMinusOne",
                   [](Lists &L) {
                     // The stop is expected before any contents are handed out, so the null
                     // callback plays no part.
                     L.Mine->LListLength = -1;
                     LList_Print(L.Mine, nullptr);
                   },
                   "LList_Print: the count is -1"},
        MisuseCase{"CountLoweredBehindTheLibrary",
                   [](Lists &L) {
                     // The count drops from 4 to 3 with a fourth node still linked. Position 1 is
                     // valid under either count, so the stop cannot come from the subscript.
                     L.Mine->LListLength--;
                     LLNode_FindSub(L.Mine, 1);
                   },
                   "LLNode_FindSub: the links hold more nodes than the count of 3"},
        MisuseCase{"APreviousLinkChangedBehindTheLibrary",
                   [](Lists &L) {
                     // Both lookups finish before the assignment, while the list is still whole.
                     // Node 3 then points back at node 1 instead of node 2; the next links and the
                     // count still agree.
                     NodeOf(L.Mine, 3)->LLNodePtrPrev = NodeOf(L.Mine, 1);
                     LList_Print(L.Mine, nullptr);
                   },
                   "LList_Print: a node's previous link does not point at the node before it"},
        MisuseCase{"TheTailChangedBehindTheLibrary",
                   [](Lists &L) {
                     // Node 4 stays linked behind the new tail and the count stays 4, so the tail
                     // is the one thing that disagrees.
                     L.Mine->LListPtrTail = NodeOf(L.Mine, 3);
                     LList_Delete(L.Mine);
                   },
                   "LList_Delete: the tail is not the last linked node"}),
    [](const auto &Info) { return Info.param.Name; });

// Callbacks that change the list being walked; the walk stops as soon as
// the callback returns, before it reads a node that may be gone.
LListPtr Walked = nullptr;
// A callback is not told which list is being walked, so it reaches it through Walked, which a case
// must set before it starts the walk.
void PrintAndDeleteTheHead(VoidPtr) { LLNode_DelHead(Walked); }
// 0 lets the search go on, as CountMatch further down relies on, so the walk cannot end early by a
// match and must notice the change.
int16_t FindAndDeleteTheTail(VoidPtr, VoidPtr) {
  LLNode_DelTail(Walked);
  return 0;
}
// The count stays the same here; what changes is the order, and with it the head and the tail.
int16_t OrderAndPromoteTheTail(VoidPtr, VoidPtr) {
  LLNode_PromoteToHead(Walked, Walked->LListPtrTail);
  return 0;
}
// No library routine runs here to leave a mark, so the count itself has to be compared after the
// callback.
void PrintAndLowerTheCount(VoidPtr) { Walked->LListLength--; }
// Sorting a list already in order relinks it but leaves its head, tail
// and count as they were: only the mark of the relinking tells.
int16_t Ascending(VoidPtr Placed, VoidPtr Compared) { return KeyOf(Placed) < KeyOf(Compared); }
void PrintAndSort(VoidPtr) { LList_Sort(Walked, Ascending); }
// Each call walks Walked again from its callback, until NestTo walks nest.
int NestTo = 0;
int Nested = 0;
void PrintNested(VoidPtr) {
  // Nested goes up before the test, so the callback of walk 1 sees 1 and starts walk 2. With
  // NestTo at 17 the callback of walk 16 still starts one more, and that walk's sees 17 and starts
  // none.
  if (++Nested < NestTo) {
    LList_Print(Walked, PrintNested);
  }
}
// Sets what PrintNested reads and starts the first walk. The list needs at least one node, since
// an empty one calls no callback and nothing would nest.
void NestWalks(LListPtr List, int Walks) {
  Walked = List;
  NestTo = Walks;
  Nested = 0;
  LList_Print(List, PrintNested);
}
// Has to match the library's own limit: 16 nested walks pass and the 17th is stopped.
constexpr int MostNestedWalks = 16;
// The header is freed along with the nodes, so after this callback the list itself can no longer
// be read to learn that it changed.
void PrintAndDeleteTheList(VoidPtr) { LList_Delete(Walked); }
// Any non-null pointer will do, as the callbacks used with it ignore both arguments.
VoidPtr const AnyFind = &Walked;

// The stop names the routine that walks, not the one its callback called: deleting the head during
// a print is reported under LList_Print.
INSTANTIATE_TEST_SUITE_P(
    Callbacks, MisuseDeathTest,
    ::testing::Values(MisuseCase{"PrintCallbackDeletesANode",
                                 [](Lists &L) {
                                   Walked = L.Mine;
                                   LList_Print(L.Mine, PrintAndDeleteTheHead);
                                 },
                                 "LList_Print: the callback changed the list"},
                      MisuseCase{"FindCallbackDeletesANode",
                                 [](Lists &L) {
                                   Walked = L.Mine;
                                   LLNode_FindData(L.Mine, AnyFind, FindAndDeleteTheTail);
                                 },
                                 "LLNode_FindData: the callback changed the list"},
                      MisuseCase{"SortCallbackReordersTheList",
                                 [](Lists &L) {
                                   Walked = L.Mine;
                                   LList_Sort(L.Mine, OrderAndPromoteTheTail);
                                 },
                                 "LList_Sort: the callback changed the list"},
                      MisuseCase{"PrintCallbackSortsTheList",
                                 [](Lists &L) {
                                   Walked = L.Mine;
                                   LList_Print(L.Mine, PrintAndSort);
                                 },
                                 "LList_Print: the callback changed the list"},
                      MisuseCase{"CallbacksNestOneWalkTooMany",
                                 [](Lists &L) { NestWalks(L.Mine, MostNestedWalks + 1); },
                                 "LList_Print: callbacks nest walks too deep"},
                      MisuseCase{"PrintCallbackChangesTheCountBehindTheLibrary",
                                 [](Lists &L) {
                                   Walked = L.Mine;
                                   LList_Print(L.Mine, PrintAndLowerTheCount);
                                 },
                                 "LList_Print: the callback changed the list"},
                      MisuseCase{"PrintCallbackDeletesTheWholeList",
                                 [](Lists &L) {
                                   Walked = L.Mine;
                                   LList_Print(L.Mine, PrintAndDeleteTheList);
                                 },
                                 "LList_Print: the callback changed the list"}),
    [](const auto &Info) { return Info.param.Name; });

// What the checks must let pass: a callback may read the list it is
// called for and change any other list.
class CheckedCallbacks : public ListTest {};

LListPtr Copy = nullptr;
int Seen = 0;
// Returns 0 each time, so that a search visits the whole list and Seen grows by its length.
int16_t CountMatch(VoidPtr, VoidPtr) {
  Seen++;
  return 0;
}
void PrintAndSearchAndCopy(VoidPtr Contents) {
  LLNode_FindData(Walked, AnyFind, CountMatch);
  // A new item with the same key, not the walked list's own block: each list frees its contents
  // when it is deleted, so a shared block would be freed twice.
  LLNode_AddAtTail(Copy, NewItem(KeyOf(Contents)));
}

TEST_F(CheckedCallbacks, MayReadTheirListAndChangeAnother) {
  Walked = MakeList(3);
  Copy = MakeList(0);
  Seen = 0;
  LList_Print(Walked, PrintAndSearchAndCopy);
  // The record still shows the add made by the last callback, so the print sets its own report
  // before the walk and not after it.
  EXPECT_TRUE(ErrIs(RAddAtTail, NoMsg));
  // 3 printed items, each searching all 3 nodes.
  EXPECT_EQ(Seen, 9);
  EXPECT_EQ(Copy->LListLength, 3);
  EXPECT_TRUE(KeysAre(Walked, {1, 2, 3}));
}

TEST_F(CheckedCallbacks, MayNestAsManyWalksAsTheLimit) {
  // One node means one callback in each walk, so Nested ends up as the number of walks. With more
  // nodes the later callbacks would raise it further.
  NestWalks(MakeList(1), MostNestedWalks);
  EXPECT_EQ(Nested, MostNestedWalks);
  EXPECT_TRUE(ErrIs(RPrint, NoMsg));
}

} // namespace
} // namespace lltest
