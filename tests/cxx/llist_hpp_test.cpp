// The C++ layer over the C routines: the owning handle, typed adding, the
// contents range with standard algorithms, erasing, and sort and find with
// capturing lambdas, each checked against what the C routine underneath
// does.  Built at C++17 and at C++20; what must not compile is checked
// here through detectors, and in files of its own by tests/cxx.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>
#if __cplusplus >= 202002L
#include <ranges>
#endif

#include <listlib/llist.hpp>

namespace {

// An aggregate, with no constructor. C++17 cannot initialise one from a parenthesised list, so
// pushes that take a key and an id as separate arguments depend on brace initialisation
// underneath. Summed covers the type that has a constructor.
struct Item {
  int key;
  int id; // tells apart items with equal keys
};

using Items = listlib::contents_range<Item>;
using It = Items::iterator;
static_assert(
    std::is_same_v<std::iterator_traits<It>::iterator_category, std::bidirectional_iterator_tag>);
static_assert(std::is_same_v<std::iterator_traits<It>::reference, Item &>);
static_assert(std::is_same_v<decltype(*std::declval<It>()), Item &>);
static_assert(std::is_same_v<decltype(std::declval<It>().operator->()), Item *>);
#if __cplusplus >= 202002L
static_assert(std::bidirectional_iterator<It>);
static_assert(std::bidirectional_iterator<listlib::contents_iterator<const Item>>);
static_assert(std::ranges::bidirectional_range<Items>);
// begin() and end() share one type, which the iterator-pair algorithms such as std::find_if need.
static_assert(std::ranges::common_range<Items>);
static_assert(std::ranges::sized_range<Items>);
static_assert(std::ranges::view<Items>);
// Iterators stay usable after the range object that gave them is gone, as long as the list lives.
// Without this the search of a temporary range below would not give back an iterator.
static_assert(std::ranges::borrowed_range<Items>);
static_assert(std::is_same_v<decltype(std::ranges::find_if(listlib::contents<Item>(LListPtr{}),
                                                           [](const Item &) { return true; })),
                             It>,
              "a search of a temporary range gives an iterator, not std::ranges::dangling");
#endif

// Compiles<Op, Arg>: whether Op<Arg> is well-formed.
template <template <class> class Op, class Arg, class = void> struct Compiles : std::false_type {};
// Chosen when Op<Arg> is well-formed, because std::void_t then yields the void that is the primary
// template's default third argument. When Op<Arg> is ill-formed the substitution fails quietly and
// the primary, false, is left.
template <template <class> class Op, class Arg>
struct Compiles<Op, Arg, std::void_t<Op<Arg>>> : std::true_type {};

using Order = bool (*)(const Item &, const Item &);
// std::declval makes an lvalue from a reference type and an rvalue from a plain one. So Held
// stands for a named handle, and listlib::unique_list without the & stands for a temporary.
template <class List> using ContentsOf = decltype(listlib::contents<Item>(std::declval<List>()));
// Ill-formed when begin() dereferences to a const Item &, which cannot be assigned to. That is how
// the asserts below tell a read-only range from a mutable one.
template <class Range>
using AssignThrough = decltype(*std::declval<Range &>().begin() = std::declval<Item>());
template <class List>
using SortOf = decltype(listlib::sort<Item>(std::declval<List>(), std::declval<Order>()));
// Passes no constructor arguments, so only the kind of list handle decides whether this compiles.
template <class List> using PushBackOf = decltype(listlib::push_back<Item>(std::declval<List>()));
template <class List> using PushFrontOf = decltype(listlib::push_front<Item>(std::declval<List>()));
// The element type is not named here: erase deduces it from the iterator.
template <class List> using EraseOf = decltype(listlib::erase(std::declval<List>(), It()));

using Held = listlib::unique_list &;
using HeldConst = const listlib::unique_list &;
static_assert(Compiles<AssignThrough, ContentsOf<LListPtr>>::value);
static_assert(Compiles<AssignThrough, ContentsOf<Held>>::value);
// ContentsOf<HeldConst> is formed outside the detector, so it must compile for this line to
// compile at all. The assert therefore shows that a const handle does give a range, and that
// assigning through that range is what fails.
static_assert(!Compiles<AssignThrough, ContentsOf<HeldConst>>::value,
              "a list held const is read-only through its contents");
static_assert(!Compiles<AssignThrough, listlib::contents_range<const Item>>::value);
// Both halves are needed: the first shows that the detector's expression is right, so that the
// second fails because of the const and not because of a mistake in the expression.
static_assert(Compiles<SortOf, Held>::value && !Compiles<SortOf, HeldConst>::value);
static_assert(Compiles<PushBackOf, Held>::value && !Compiles<PushBackOf, HeldConst>::value);
static_assert(Compiles<PushFrontOf, Held>::value && !Compiles<PushFrontOf, HeldConst>::value);
static_assert(Compiles<EraseOf, Held>::value && !Compiles<EraseOf, HeldConst>::value);
static_assert(!Compiles<ContentsOf, listlib::unique_list>::value,
              "a temporary list would be deleted under its range");

// Ids count from 0 in the order of the keys, so an id tells where an item stood at first:
// WithKeys({3, 1, 2}) gives the ids 0, 1, 2. Later tests read moves and removals from this.
listlib::unique_list WithKeys(std::initializer_list<int> Keys) {
  listlib::unique_list List = listlib::unique_list::create();
  int Id = 0;
  for (int Key : Keys) {
    // EXPECT and not ASSERT, since a failing ASSERT returns without a value and cannot be used in
    // a function that returns a list.
    EXPECT_NE(listlib::push_back<Item>(List, Key, Id++), nullptr) << LL_Err.Msg;
  }
  return List;
}

// One field of every item, head to tail.
std::vector<int> Each(LListPtr List, int Item::*Field) {
  std::vector<int> Seen;
  // The range is a temporary that the loop keeps alive until it ends. A null List gives an empty
  // range, and so an empty vector.
  for (const Item &One : listlib::contents<Item>(List)) {
    Seen.push_back(One.*Field);
  }
  return Seen;
}

std::vector<int> Keys(LListPtr List) { return Each(List, &Item::key); }
std::vector<int> Ids(LListPtr List) { return Each(List, &Item::id); }

// Made by a constructor, not as an aggregate.
struct Summed {
  Summed(int A, int B) : sum(A + B) {}
  int sum;
};

// Refuses a negative key by throwing.
struct Picky {
  explicit Picky(int Key) : key(Key) {
    if (Key < 0) {
      throw std::invalid_argument("negative key");
    }
  }
  int key;
};

// Too big for any heap, so that its block cannot be had.
int HugeMade = 0;
struct Huge {
  Huge() { HugeMade++; }
  // The shift starts from a std::size_t because 50 is more than the width of a 32-bit int. The
  // result is 2 to the power 50 bytes.
  char Bytes[std::size_t{1} << 50];
};

TEST(Push, MakesTheContentsInPlaceAtEitherEnd) {
  listlib::unique_list List = listlib::unique_list::create();
  Item *Middle = listlib::push_back<Item>(List, 2, 7);
  // LL_Err holds the report of the latest routine, so it is read straight after the push it
  // belongs to.
  EXPECT_STREQ(LL_Err.Routine, "LLNode_AddAtTail");
  Item *Head = listlib::push_front<Item>(List.get(), 1, 8);
  EXPECT_STREQ(LL_Err.Routine, "LLNode_AddAtHead");
  Item *Tail = listlib::push_back<Item>(List.get()); // value-initialised: zero
  EXPECT_EQ(LL_Err.Msg, nullptr);

  EXPECT_EQ(Head, List->LListPtrHead->LLNodePtrContents);
  // LLNode_FindSub counts from 1. The list is now 1, 2, 0, so position 2 is the item pushed first.
  EXPECT_EQ(Middle, LLNode_FindSub(List.get(), 2)->LLNodePtrContents);
  EXPECT_EQ(Tail, List->LListPtrTail->LLNodePtrContents);
  EXPECT_EQ(Keys(List.get()), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(Ids(List.get()), (std::vector<int>{8, 7, 0}));

  listlib::unique_list Sums = listlib::unique_list::create();
  // Passes both arguments to the constructor: 2 + 3 gives 5.
  EXPECT_EQ(listlib::push_front<Summed>(Sums, 2, 3)->sum, 5);
}

TEST(Push, TakesABracedList) {
  listlib::unique_list List = listlib::unique_list::create();
  // A braced list has no type that a template parameter could be deduced from, so this form of
  // call is checked apart from the one with separate arguments.
  EXPECT_EQ(listlib::push_back<Item>(List, {2, 7})->id, 7);
  EXPECT_EQ(listlib::push_front<Item>(List.get(), {1, 8})->key, 1);
  // Empty braces still make an item, with key and id zero. It goes in front of key 1, which gives
  // the order 0, 1, 2.
  const Item *Zero = listlib::push_front<Item>(List, {});
  EXPECT_EQ(Zero, List->LListPtrHead->LLNodePtrContents);
  EXPECT_EQ(Keys(List.get()), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Ids(List.get()), (std::vector<int>{0, 8, 7}));
  EXPECT_EQ(listlib::push_back<Item>(static_cast<LListPtr>(nullptr), {1, 1}), nullptr);
  EXPECT_STREQ(LL_Err.Msg, "NULL List Pointer");
}

// When the library refuses the add, the block is freed (the leak checker
// of the sanitizer build sees to that) and the library's report stands.
TEST(Push, ARefusedAddGivesNullAndTheLibrarysReport) {
  const struct {
    const char *Routine;
    // A lambda without captures converts to a plain function pointer, so two different push
    // templates fit in one table.
    Item *(*Push)(LListPtr);
  } Cases[] = {
      {"LLNode_AddAtTail", [](LListPtr L) { return listlib::push_back<Item>(L, 1, 1); }},
      {"LLNode_AddAtHead", [](LListPtr L) { return listlib::push_front<Item>(L, 1, 1); }},
  };
  // The cases expect different routine names, so a report left by the first cannot pass for the
  // second's.
  for (const auto &Case : Cases) {
    EXPECT_EQ(Case.Push(nullptr), nullptr);
    EXPECT_STREQ(LL_Err.Routine, Case.Routine);
    EXPECT_STREQ(LL_Err.Msg, "NULL List Pointer");
  }
}

TEST(Push, NoBlockIsNoMemoryReportedUnderNoRoutine) {
  listlib::unique_list List = WithKeys({1});
  // The element type belongs to the call and not to the list, so a Huge can be offered to a list
  // that holds an Item.
  EXPECT_EQ(listlib::push_back<Huge>(List), nullptr);
  // WithKeys left a routine's name here, so the empty string shows that the failed push wrote its
  // own report. It also differs from the null that LList_InitErrMsg leaves.
  EXPECT_STREQ(LL_Err.Routine, "") << "no routine of the library ran";
  EXPECT_STREQ(LL_Err.Msg, "MEMORY Allocation Err");
  EXPECT_EQ(listlib::push_front<Huge>(List), nullptr);
  EXPECT_STREQ(LL_Err.Msg, "MEMORY Allocation Err");
  EXPECT_EQ(HugeMade, 0) << "nothing is made without a block";
  EXPECT_EQ(List->LListLength, 1);
}

TEST(Push, AThrowingConstructorLeavesTheListAndLLErrAlone) {
  listlib::unique_list List = listlib::unique_list::create();
  ASSERT_NE(listlib::push_back<Picky>(List, 1), nullptr);
  // The push above left its routine's name in LL_Err. Without this reset the null check below
  // could not show that the throwing push called no routine.
  LList_InitErrMsg();
  // The constructor runs before the node is added, so when it throws there is nothing to take out
  // of the list again.
  EXPECT_THROW(listlib::push_front<Picky>(List, -1), std::invalid_argument);
  EXPECT_EQ(LL_Err.Routine, nullptr);
  EXPECT_EQ(List->LListLength, 1);
}

TEST(UniqueList, DeletesItsListWhenItGoesAndWhenReset) {
  LList_InitErrMsg();
  { listlib::unique_list List = WithKeys({1, 2}); }
  EXPECT_STREQ(LL_Err.Routine, "LLNode_DelNode"); // the list went through LList_Delete

  listlib::unique_list List = WithKeys({1});
  // WithKeys has put the name of the adding routine in LL_Err again, so the LLNode_DelNode found
  // below comes from this reset and not from the block above.
  List.reset();
  EXPECT_FALSE(List);
  EXPECT_STREQ(LL_Err.Routine, "LLNode_DelNode");

  LList_InitErrMsg();
  listlib::unique_list Empty;
  Empty.reset();
  EXPECT_EQ(LL_Err.Routine, nullptr) << "an empty handle deletes nothing";
}

TEST(UniqueList, MovesOwnership) {
  listlib::unique_list First = WithKeys({1, 2, 3});
  LListPtr Raw = First.get();
  listlib::unique_list Second = std::move(First);
  EXPECT_FALSE(First); // NOLINT(bugprone-use-after-move): moved-from is empty by contract
  EXPECT_EQ(Second.get(), Raw);

  // Third starts with a list of its own, so that the move assignment has something to delete.
  listlib::unique_list Third = WithKeys({9});
  Third = std::move(Second); // deletes Third's own list, takes Raw
  EXPECT_EQ(Third.get(), Raw);
  EXPECT_EQ(Keys(Third.get()), (std::vector<int>{1, 2, 3}));

  // After release() no handle owns the list, so the test has to delete it itself or it would leak.
  LListPtr Released = Third.release();
  EXPECT_FALSE(Third);
  LList_Delete(Released);
}

TEST(Contents, RangeWalksBothWaysAndServesStandardAlgorithms) {
  listlib::unique_list List = WithKeys({4, 8, 15, 16, 23, 42});
  auto Range = listlib::contents<Item>(List);

  EXPECT_EQ(Keys(List.get()), (std::vector<int>{4, 8, 15, 16, 23, 42}));
  // The end iterator stands on no node, so stepping back from it has to reach the tail by way of
  // the list.
  EXPECT_EQ(std::prev(Range.end())->key, 42);
  EXPECT_EQ(&*std::prev(Range.end()), List->LListPtrTail->LLNodePtrContents);
  EXPECT_EQ(std::distance(Range.begin(), Range.end()), List->LListLength);

  std::vector<int> Backwards;
  // A reverse iterator dereferences to the element before its base: the one made from end() gives
  // 42, and the walk stops once the base is begin(), after 4.
  for (auto At = std::make_reverse_iterator(Range.end());
       At != std::make_reverse_iterator(Range.begin()); ++At) {
    Backwards.push_back(At->key);
  }
  EXPECT_EQ(Backwards, (std::vector<int>{42, 23, 16, 15, 8, 4}));

  auto Even = [](const Item &Each) { return Each.key % 2 == 0; };
  // The even keys are 4, 8, 16 and 42.
  EXPECT_EQ(std::count_if(Range.begin(), Range.end(), Even), 4);
  auto Found =
      std::find_if(Range.begin(), Range.end(), [](const Item &Each) { return Each.key > 15; });
  // ASSERT, because the next lines dereference Found, which must not be done at the end.
  ASSERT_NE(Found, Range.end());
  EXPECT_EQ(Found->key, 16);
  EXPECT_EQ(Found.node(), LLNode_FindSub(List.get(), 4));
#if __cplusplus >= 202002L
  auto Ranged = std::ranges::find_if(Range, [](const Item &Each) { return Each.key > 15; });
  EXPECT_EQ(Ranged, Found);
#endif
}

TEST(Contents, AssignsThroughAMutableRangeAndReadsThroughAConstOne) {
  listlib::unique_list List = WithKeys({1, 2, 3});
  for (Item &Each : listlib::contents<Item>(List)) {
    Each.key *= 10;
  }
  *listlib::contents<Item>(List.get()).begin() = Item{7, 0};
  // The loop made 10, 20, 30 in place, then the assignment through begin() replaced the whole head
  // item, giving 7, 20, 30.
  EXPECT_EQ(Keys(List.get()), (std::vector<int>{7, 20, 30}));

  // The same handle seen as const, which selects the read-only contents.
  const listlib::unique_list &Held = List;
  std::vector<const Item *> Seen;
  for (const Item &Each : listlib::contents<Item>(Held)) {
    Seen.push_back(&Each);
  }
  ASSERT_EQ(Seen.size(), 3U);
  EXPECT_EQ(Seen[2], List->LListPtrTail->LLNodePtrContents) << "the items themselves, not copies";
}

TEST(Contents, EmptySizeFrontAndBackFollowTheList) {
  listlib::unique_list List = WithKeys({3, 1, 2});
  auto Range = listlib::contents<Item>(List);
  EXPECT_FALSE(Range.empty());
  EXPECT_EQ(Range.size(), 3U);
  EXPECT_EQ(&Range.front(), List->LListPtrHead->LLNodePtrContents);
  EXPECT_EQ(&Range.back(), List->LListPtrTail->LLNodePtrContents);

  // Range was made before these deletions and is used on after them, so it must read the list at
  // each call and keep no length or head of its own. Two deletions take 3, 1, 2 down to the single
  // item 2.
  LLNode_DelHead(List.get());
  LLNode_DelHead(List.get());
  EXPECT_EQ(Range.size(), 1U) << "the range follows the list";
  EXPECT_EQ(&Range.front(), &Range.back());

  LLNode_DelHead(List.get());
  EXPECT_TRUE(Range.empty());
  EXPECT_EQ(Range.size(), 0U);
  // A range over a null list is legal and empty.
  EXPECT_TRUE(listlib::contents<Item>(static_cast<LListPtr>(nullptr)).empty());
  EXPECT_EQ(listlib::contents<Item>(static_cast<LListPtr>(nullptr)).size(), 0U);
}

#if __cplusplus >= 202002L
TEST(Contents, RangesAlgorithmsTakeATemporaryRange) {
  listlib::unique_list List = WithKeys({5, 6, 7, 8});
  auto Found =
      std::ranges::find_if(listlib::contents<Item>(List), [](const Item &I) { return I.key == 7; });
  // The temporary range is gone by now. Found is still good because it refers to a node of List,
  // and key 7 is at position 3.
  EXPECT_EQ(Found.node(), LLNode_FindSub(List.get(), 3));
  EXPECT_EQ(std::ranges::count_if(listlib::contents<Item>(List),
                                  [](const Item &I) { return I.key % 2 == 0; }),
            2);
  EXPECT_EQ(std::ranges::distance(listlib::contents<Item>(List)), 4);
}
#endif

TEST(Erase, DeletesTheNodeAndGivesTheOneAfter) {
  listlib::unique_list List = WithKeys({1, 2, 4, 5, 6});
  auto Range = listlib::contents<Item>(List);
  std::vector<int> Visited;
  // No step in the loop header: the body moves At itself, because an erased node must not be
  // stepped from.
  for (auto At = Range.begin(); At != Range.end();) {
    Visited.push_back(At->key);
    // Keys 2 and 4 are neighbours, so erasing 2 must give 4 for the next round, or 4 would be
    // skipped. Erasing 6, the tail, gives the end and stops the loop.
    At = At->key % 2 == 0 ? listlib::erase(List, At) : std::next(At);
  }
  EXPECT_EQ(Visited, (std::vector<int>{1, 2, 4, 5, 6}));
  EXPECT_STREQ(LL_Err.Routine, "LLNode_DelNode");
  EXPECT_EQ(LL_Err.Msg, nullptr);
  EXPECT_EQ(Keys(List.get()), (std::vector<int>{1, 5}));
  EXPECT_EQ(List->LListLength, 2);

  // The list is 1, 5 here, so this takes the tail and the next line the only node left.
  EXPECT_EQ(listlib::erase(List.get(), std::prev(Range.end())), Range.end()) << "after the tail";
  EXPECT_EQ(listlib::erase(List, Range.begin()), Range.end()) << "after the only node";
  EXPECT_TRUE(Range.empty());
}

TEST(Erase, RefusalsLeaveTheListAndGiveTheSameIterator) {
  listlib::unique_list List = WithKeys({1, 2});
  auto Range = listlib::contents<Item>(List);

  // The end iterator carries a null node, which the C routine refuses with the message checked
  // below.
  EXPECT_EQ(listlib::erase(List, Range.end()), Range.end());
  EXPECT_STREQ(LL_Err.Msg, "NULL Delete Pointer");
  // The iterator is a good one from List, so the missing list alone causes the refusal.
  EXPECT_EQ(listlib::erase(static_cast<LListPtr>(nullptr), Range.begin()), Range.begin());
  EXPECT_STREQ(LL_Err.Routine, "LLNode_DelNode");
  EXPECT_STREQ(LL_Err.Msg, "NULL List Pointer");
  EXPECT_EQ(Keys(List.get()), (std::vector<int>{1, 2}));
}

// A global, because a plain C callback cannot capture a counter.
int CallbackCalls = 0;

// Equal keys give 0, just as the lambda's < gives false. The two sorts can only be compared, in
// order and in number of calls, while both comparisons answer alike.
int16_t KeyLess(VoidPtr Placed, VoidPtr Compared) {
  CallbackCalls++;
  return static_cast<Item *>(Placed)->key < static_cast<Item *>(Compared)->key ? 1 : 0;
}

TEST(Sort, CapturingLambdaSortsAsTheCRoutineDoes) {
  const std::initializer_list<int> Keys = {5, 3, 9, 3, 1, 5, 7, 3};
  listlib::unique_list ByLambda = WithKeys(Keys);
  listlib::unique_list ByCallback = WithKeys(Keys);

  int Calls = 0;
  listlib::sort<Item>(ByLambda, [&Calls](const Item &A, const Item &B) {
    Calls++;
    return A.key < B.key;
  });
  // Must be read before LList_Sort is called below, which would write the same routine name
  // itself.
  EXPECT_EQ(LL_Err.Msg, nullptr);
  EXPECT_STREQ(LL_Err.Routine, "LList_Sort");
  CallbackCalls = 0;
  LList_Sort(ByCallback.get(), KeyLess);

  EXPECT_EQ(Ids(ByLambda.get()), Ids(ByCallback.get())) << "same order, equal keys kept stable";
  // Key 1 has id 4, the three 3s have ids 1, 3, 7, the two 5s have 0, 5, then 7 has 6 and 9 has 2.
  // Equal keys keep their rising ids.
  EXPECT_EQ(Ids(ByLambda.get()), (std::vector<int>{4, 1, 3, 7, 0, 5, 6, 2}));
  EXPECT_EQ(Calls, CallbackCalls) << "the lambda is called exactly where the callback is";
}

// Callables of one type share the variable that sort reaches them
// through; a sort inside a comparison must not take the outer sort's.
TEST(Sort, ASortInsideAComparisonLeavesTheOuterCallableInPlace) {
  using Order = std::function<bool(const Item &, const Item &)>;
  listlib::unique_list Outer = WithKeys({3, 1, 2, 5, 4});
  listlib::unique_list Inner = WithKeys({6, 8, 7});
  // Two lambdas have two types even when their signatures agree. Holding both in std::function
  // gives them one type, and so the one shared variable that this test is about.
  const Order Descending = [](const Item &A, const Item &B) { return A.key > B.key; };
  int InnerSorts = 0;
  const Order Ascending = [&](const Item &A, const Item &B) {
    // The counter rises at each outer comparison, so the inner sort runs inside the first one
    // only. If it left Descending in place, the remaining outer comparisons would use the wrong
    // order and Outer would not come out as 1 to 5.
    if (InnerSorts++ == 0) {
      listlib::sort<Item>(Inner, Descending);
    }
    return A.key < B.key;
  };
  listlib::sort<Item>(Outer.get(), Ascending);
  EXPECT_EQ(Keys(Outer.get()), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Keys(Inner.get()), (std::vector<int>{8, 7, 6}));
}

TEST(FindIf, ReturnsTheFirstMatchingNodeOrNull) {
  listlib::unique_list List = WithKeys({2, 7, 7, 9});
  int Wanted = 7;
  LLNodePtr Found =
      listlib::find_if<Item>(List, [&Wanted](const Item &Each) { return Each.key == Wanted; });
  EXPECT_EQ(Found, LLNode_FindSub(List.get(), 2)) << "the one closer to the head";
  EXPECT_EQ(LL_Err.Msg, nullptr);

  // The lambda above captured Wanted by reference; this value has no match in the list.
  Wanted = 8;
  EXPECT_EQ(listlib::find_if<Item>(List.get(),
                                   [&Wanted](const Item &Each) { return Each.key == Wanted; }),
            nullptr);
  // A null result stands both for no match and for a refusal, so a caller tells them apart by
  // LL_Err.Msg.
  EXPECT_EQ(LL_Err.Msg, nullptr) << "no match is no error";
  EXPECT_STREQ(LL_Err.Routine, "LLNode_FindData");
}

static_assert(std::is_same_v<decltype(listlib::find_contents_if<Item>(
                                 std::declval<const listlib::unique_list &>(),
                                 std::declval<bool (*)(const Item &)>())),
                             listlib::contents_iterator<const Item>>,
              "a list held const is found in as const");

TEST(FindContentsIf, GivesTheIteratorThatEraseTakesOrTheEnd) {
  listlib::unique_list List = WithKeys({2, 7, 7, 9});
  auto Range = listlib::contents<Item>(List);
  int Wanted = 7;
  auto Match = [&Wanted](const Item &Each) { return Each.key == Wanted; };
  It Found = listlib::find_contents_if<Item>(List, Match);
  EXPECT_EQ(Found.node(), LLNode_FindSub(List.get(), 2)) << "the one closer to the head";
  // Erasing the first 7, id 1, gives the iterator to the second 7, id 2, so the ids left are 0, 2,
  // 3.
  EXPECT_EQ(listlib::erase(List, Found)->key, 7);
  EXPECT_EQ(Ids(List.get()), (std::vector<int>{0, 2, 3}));

  Wanted = 8;
  // Match sees the new Wanted through its reference. A miss gives the end of the range, where
  // find_if gives null.
  EXPECT_EQ(listlib::find_contents_if<Item>(List.get(), Match), Range.end());
  EXPECT_EQ(LL_Err.Msg, nullptr) << "no match is no error";
  // With no list there is no end to give, so the result is compared with a default-made iterator.
  EXPECT_EQ(listlib::find_contents_if<Item>(static_cast<LListPtr>(nullptr), Match), It());
  EXPECT_STREQ(LL_Err.Msg, "NULL List Pointer");
}

TEST(FindIf, RefusalsAreReportedAsByTheCRoutine) {
  auto Any = [](const Item &) { return true; };
  EXPECT_EQ(listlib::find_if<Item>(static_cast<LListPtr>(nullptr), Any), nullptr);
  EXPECT_STREQ(LL_Err.Msg, "NULL List Pointer");
  listlib::sort<Item>(static_cast<LListPtr>(nullptr),
                      [](const Item &, const Item &) { return false; });
  // The message is the same as after the refused find above, so the routine name is what shows
  // that this report is the sort's.
  EXPECT_STREQ(LL_Err.Routine, "LList_Sort");
  EXPECT_STREQ(LL_Err.Msg, "NULL List Pointer");
}

} // namespace
