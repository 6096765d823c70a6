// listlib::list<T> where the model test cannot look: what a failure
// leaves (a copy of T that throws, an allocation that fails, the length
// limit), the destructors on every removing path, LL_Err, the hand-over
// to and from C, and the iterators' types and ranges.
//
// Built with the library's heap seam, so every block, the header's
// contents blocks included, comes from the counting heap: a test can fail
// any one allocation and see every block that is still live.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>
#if __cplusplus >= 202002L
#include <ranges>
#endif

#include "counting_heap.h"
#include <listlib/llist.hpp>

namespace {

using llcheck::TheHeap;

struct Item {
  int key;
};

using Items = listlib::list<Item>;
static_assert(std::is_same_v<Items::iterator, listlib::contents_iterator<Item>>);
static_assert(std::is_same_v<Items::const_iterator, listlib::contents_iterator<const Item>>);
static_assert(std::is_same_v<decltype(*std::declval<Items &>().begin()), Item &>);
static_assert(std::is_same_v<decltype(*std::declval<const Items &>().begin()), const Item &>);
static_assert(std::is_same_v<decltype(std::find_if(std::declval<Items &>().begin(),
                                                   std::declval<Items &>().end(),
                                                   std::declval<bool (*)(const Item &)>())),
                             Items::iterator>);
static_assert(std::is_convertible_v<Items::iterator, Items::const_iterator>);
static_assert(!std::is_convertible_v<Items::const_iterator, Items::iterator>);
static_assert(std::is_nothrow_move_constructible_v<Items> && std::is_nothrow_swappable_v<Items>);
#if __cplusplus >= 202002L
static_assert(std::ranges::bidirectional_range<Items>);
static_assert(std::ranges::sized_range<Items> && std::ranges::common_range<Items>);
static_assert(std::bidirectional_iterator<Items::const_iterator>);
#endif

// Fails the test when a block of the counting heap is freed twice or is
// foreign, and when one is still live at the end.
class ListTest : public ::testing::Test {
protected:
  void SetUp() override { llcheck::InstallCountingHeap(); }
  void TearDown() override {
    EXPECT_EQ(TheHeap.Fault, "");
    EXPECT_TRUE(TheHeap.Live.empty()) << TheHeap.Live.size() << " blocks left live";
    llcheck::RemoveCountingHeap();
  }
};

struct CopyFailed : std::runtime_error {
  CopyFailed() : std::runtime_error("copy failed") {}
};

// An element with a block of its own (the string) whose copy throws when
// CopiesLeft reaches 0; Live counts the ones that exist.
struct Fragile {
  static inline int CopiesLeft = -1; // -1: no copy throws
  static inline int Live = 0;

  explicit Fragile(int Key) : key(Key), text("fragile element number " + std::to_string(Key)) {
    Live++;
  }
  Fragile(const Fragile &Other) : key(Other.key), text(Other.text) {
    if (CopiesLeft == 0) {
      CopiesLeft = -1;
      throw CopyFailed();
    }
    if (CopiesLeft > 0) {
      CopiesLeft--;
    }
    Live++;
  }
  Fragile(Fragile &&Other) noexcept : key(Other.key), text(std::move(Other.text)) { Live++; }
  Fragile &operator=(const Fragile &) = default;
  Fragile &operator=(Fragile &&) noexcept = default;
  ~Fragile() { Live--; }

  int key;
  std::string text;
  friend bool operator<(const Fragile &A, const Fragile &B) { return A.key < B.key; }
};

template <class List> std::vector<std::string> Texts(const List &L) {
  std::vector<std::string> All;
  for (const Fragile &Each : L) {
    All.push_back(Each.text);
  }
  return All;
}

// One operation, written once and done on both kinds of list.
struct Row {
  const char *Name;
  std::function<void(listlib::list<Fragile> &)> Subject;
  std::function<void(std::list<Fragile> &)> Model;
  friend void PrintTo(const Row &Case, std::ostream *Out) { *Out << Case.Name; }
};

template <class Op> Row Both(const char *Name, Op Do) { return {Name, Do, Do}; }

const std::vector<Row> &Rows() {
  static const std::vector<Row> All = {
      Both("push_back(const T &)", [](auto &L) { L.push_back(L.front()); }),
      Both("push_front(T &&)", [](auto &L) { L.push_front(Fragile(4)); }),
      Both("emplace(pos)", [](auto &L) { L.emplace(std::next(L.begin()), 5); }),
      Both("insert(pos, n, value)", [](auto &L) { L.insert(std::next(L.begin()), 3, L.back()); }),
      Both("insert(pos, {...})",
           [](auto &L) {
             L.insert(L.end(), {Fragile(5), Fragile(6)});
           }),
      Both("copy construction",
           [](auto &L) {
             std::decay_t<decltype(L)> Copy(L);
             L.push_back(std::move(Copy.front()));
           }),
      Both("copy assignment",
           [](auto &L) {
             std::decay_t<decltype(L)> Other;
             Other.emplace_back(7);
             Other.emplace_back(8);
             L = Other;
           }),
      Both("assign(n, value)", [](auto &L) { L.assign(4, Fragile(9)); }),
      Both("resize(n, value)", [](auto &L) { L.resize(6, Fragile(9)); }),
      Both("sort(less)",
           [](auto &L) { L.sort([](const Fragile &A, const Fragile &B) { return B < A; }); }),
  };
  return All;
}

template <class List> List Start() {
  List L;
  for (int Key : {1, 2, 3}) {
    L.emplace_back(Key);
  }
  return L;
}

// Arm(k) makes the k-th copy or allocation fail; the operation is run for
// k = 0, 1, ... until it gets through.  Each failure must leave the list
// as it was, with no block and no element more than before.
// Hit() tells whether the armed failure happened: an operation that got
// through must not have swallowed one.
template <class Failure>
void Sweep(const Row &Case, const std::function<void(int)> &Arm, const std::function<bool()> &Hit,
           const std::function<void()> &Disarm) {
  for (int Failing = 0;; Failing++) {
    SCOPED_TRACE(std::string(Case.Name) + ", failure number " + std::to_string(Failing));
    ASSERT_LT(Failing, 200) << "never got through";
    listlib::list<Fragile> Subject = Start<listlib::list<Fragile>>();
    const std::vector<std::string> Before = Texts(Subject);
    const std::unordered_set<const void *> Blocks = TheHeap.Live;
    const int Elements = Fragile::Live;

    Arm(Failing);
    bool Failed = false;
    try {
      Case.Subject(Subject);
    } catch (const Failure &) {
      Failed = true;
    }
    const bool WasHit = Hit();
    Disarm();

    if (!Failed) {
      EXPECT_FALSE(WasHit) << "a failure was swallowed";
      std::list<Fragile> Model = Start<std::list<Fragile>>();
      Case.Model(Model);
      EXPECT_EQ(Texts(Subject), Texts(Model));
      return;
    }
    EXPECT_EQ(Texts(Subject), Before);
    EXPECT_TRUE(TheHeap.Live == Blocks) << "blocks made or lost";
    EXPECT_EQ(Fragile::Live, Elements) << "elements made or lost";
    Subject.emplace_back(10); // and the list still works
    EXPECT_EQ(Subject.back().key, 10);
  }
}

class ListFailures : public ListTest, public ::testing::WithParamInterface<Row> {};

TEST_P(ListFailures, ACopyThatThrowsLeavesTheListAsItWas) {
  Sweep<CopyFailed>(
      GetParam(), [](int K) { Fragile::CopiesLeft = K; }, [] { return Fragile::CopiesLeft == -1; },
      [] { Fragile::CopiesLeft = -1; });
  EXPECT_EQ(Fragile::Live, 0);
}

TEST_P(ListFailures, AnAllocationThatFailsLeavesTheListAsItWas) {
  Sweep<std::bad_alloc>(
      GetParam(), [](int K) { llcheck::FailAllocation(K); }, [] { return TheHeap.FailureHit; },
      [] { llcheck::FailNoAllocation(); });
  EXPECT_EQ(Fragile::Live, 0);
}

INSTANTIATE_TEST_SUITE_P(EachOperation, ListFailures, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row> &Info) {
                           std::string Name;
                           for (const char *At = Info.param.Name; *At != '\0'; At++) {
                             if (std::isalnum(static_cast<unsigned char>(*At))) {
                               Name += *At;
                             } else if (!Name.empty() && Name.back() != '_') {
                               Name += '_';
                             }
                           }
                           return Name.back() == '_' ? Name.substr(0, Name.size() - 1) : Name;
                         });

// What LL_Err tells after a failure: the C routine's own report, or, where
// no routine ran, what it told before.
TEST_F(ListTest, AFailureLeavesLLErrAsTheCRoutineLeftIt) {
  const struct {
    const char *Name;
    long Failing; // the allocation that fails, counted from the call
    std::function<void(listlib::list<Item> &)> Call;
    const char *Routine; // null: LL_Err untouched
  } Cases[] = {
      {"no block for the element", 0, [](auto &L) { L.push_back(Item{4}); }, nullptr},
      {"no node at the tail", 1, [](auto &L) { L.push_back(Item{4}); }, "LLNode_AddAtTail"},
      {"no node at the head", 1, [](auto &L) { L.emplace_front(Item{4}); }, "LLNode_AddAtHead"},
      {"no node inside", 1, [](auto &L) { L.emplace(std::next(L.begin()), Item{4}); },
       "LLNode_Insert"},
      {"no tree node for the sort", 0,
       [](auto &L) { L.sort([](const Item &A, const Item &B) { return A.key > B.key; }); },
       "LList_Sort"},
  };
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    listlib::list<Item> L{{1}, {2}, {3}};
    LList_InitErrMsg();
    llcheck::FailAllocation(Case.Failing);
    EXPECT_THROW(Case.Call(L), std::bad_alloc);
    llcheck::FailNoAllocation();
    if (Case.Routine == nullptr) {
      EXPECT_EQ(LL_Err.Routine, nullptr);
      EXPECT_EQ(LL_Err.Msg, nullptr);
    } else {
      EXPECT_STREQ(LL_Err.Routine, Case.Routine);
      EXPECT_STREQ(LL_Err.Msg, "MEMORY Allocation Err");
    }
    EXPECT_EQ(L.size(), 3U);
    EXPECT_EQ(L.front().key, 1);
  }

  llcheck::FailAllocation(0);
  EXPECT_THROW(listlib::list<Item>(), std::bad_alloc) << "no room for the list itself";
  llcheck::FailNoAllocation();
  EXPECT_STREQ(LL_Err.Routine, "LList_Create");
}

// The argument is moved from only once nothing can fail any more.
TEST_F(ListTest, AFailedAddLeavesAMovedArgumentWhole) {
  for (long Failing : {0L, 1L}) {
    listlib::list<std::unique_ptr<int>> L;
    auto Value = std::make_unique<int>(7);
    // NOLINTBEGIN(bugprone-use-after-move): a failed add does not move from it
    llcheck::FailAllocation(Failing);
    EXPECT_THROW(L.push_back(std::move(Value)), std::bad_alloc);
    llcheck::FailAllocation(Failing);
    EXPECT_THROW(L.emplace(L.begin(), std::move(Value)), std::bad_alloc);
    llcheck::FailNoAllocation();
    ASSERT_NE(Value, nullptr);
    EXPECT_EQ(*Value, 7);
    // NOLINTEND(bugprone-use-after-move)
    EXPECT_TRUE(L.empty());
  }
}

TEST_F(ListTest, GrowingPastTheLimitThrowsLengthErrorAndChangesNothing) {
  listlib::list<int> L;
  EXPECT_EQ(L.max_size(), 32767U);
  L.resize(L.max_size() - 1, 5);
  LList_InitErrMsg();
  EXPECT_THROW(L.insert(L.begin(), 2, 6), std::length_error);
  EXPECT_EQ(L.size(), 32766U) << "the one that fitted is taken out again";
  EXPECT_EQ(L.front(), 5);
  L.push_front(1);
  const long Allocations = TheHeap.Allocations;
  LList_InitErrMsg();
  EXPECT_THROW(L.push_back(2), std::length_error);
  EXPECT_THROW(L.emplace(L.begin(), 2), std::length_error);
  EXPECT_THROW(L.resize(L.max_size() + 1), std::length_error);
  EXPECT_EQ(TheHeap.Allocations, Allocations) << "refused before anything is allocated";
  EXPECT_EQ(LL_Err.Routine, nullptr) << "and before any routine is called";
  EXPECT_EQ(L.size(), 32767U);
  EXPECT_EQ(L.front(), 1);
  EXPECT_EQ(L.back(), 5);
}

// Counts the elements alive, to see each removing path run destructors.
struct Counted {
  static inline int Live = 0;
  Counted() : key(0) { Live++; }
  explicit Counted(int Key) : key(Key) { Live++; }
  Counted(const Counted &Other) : key(Other.key) { Live++; }
  Counted &operator=(const Counted &) = default;
  ~Counted() { Live--; }
  int key;
  friend bool operator==(const Counted &A, const Counted &B) { return A.key == B.key; }
};

TEST_F(ListTest, EveryPathThatRemovesRunsTheDestructor) {
  using List = listlib::list<Counted>;
  const struct {
    const char *Name;
    std::function<void(List &)> Remove;
  } Cases[] = {
      {"erase(pos)", [](List &L) { L.erase(std::next(L.begin())); }},
      {"erase(first, last)", [](List &L) { L.erase(std::next(L.begin()), std::prev(L.end())); }},
      {"pop_front, pop_back",
       [](List &L) {
         L.pop_front();
         L.pop_back();
       }},
      {"clear", [](List &L) { L.clear(); }},
      {"remove_if", [](List &L) { L.remove_if([](const Counted &C) { return C.key % 2 == 0; }); }},
      {"remove, of an element", [](List &L) { L.remove(L.front()); }},
      {"unique", [](List &L) { L.unique(); }},
      {"resize, smaller", [](List &L) { L.resize(1); }},
      {"copy assignment",
       [](List &L) {
         const List Other(1, Counted(9));
         L = Other;
       }},
      {"move assignment", [](List &L) { L = List(1, Counted(9)); }},
      {"assign", [](List &L) { L.assign({Counted(8)}); }},
      {"the destructor", [](List &L) { List Gone(std::move(L)); }},
  };
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    {
      List L;
      for (int Key : {1, 2, 2, 3, 1}) {
        L.emplace_back(Key);
      }
      Case.Remove(L);
      EXPECT_EQ(Counted::Live, static_cast<int>(L.size()));
    }
    EXPECT_EQ(Counted::Live, 0);
  }
}

TEST_F(ListTest, TheCListIsTheListForCCode) {
  listlib::list<std::string> Names{"ann", "bob", "cy"};
  LListPtr C = Names.get();
  EXPECT_EQ(C->LListLength, 3);
  LLNode_Swap(C, C->LListPtrHead, C->LListPtrTail); // C code may reorder any list<T>
  EXPECT_EQ(std::vector<std::string>(Names.begin(), Names.end()),
            (std::vector<std::string>{"cy", "bob", "ann"}));
  LLNodePtr Bob = LLNode_FindSub(C, 2);
  EXPECT_EQ(&*std::next(Names.begin()), Bob->LLNodePtrContents);
  EXPECT_EQ(Names.erase(listlib::list<std::string>::const_iterator(C, Bob)),
            std::prev(Names.end()));
}

TEST_F(ListTest, AdoptAndReleaseHandAListOfPlainDataBetweenCAndCxx) {
  LListPtr C = LList_Create();
  for (int Key : {4, 5}) {
    auto *Contents = static_cast<Item *>(llcheck::TrackedAlloc(sizeof(Item)));
    Contents->key = Key;
    LLNode_AddAtTail(C, Contents);
  }
  listlib::list<Item> Adopted = listlib::list<Item>::adopt(C);
  EXPECT_EQ(Adopted.get(), C);
  Adopted.push_front(Item{3});
  EXPECT_EQ(Adopted.size(), 3U);

  LListPtr Back = Adopted.release();
  EXPECT_EQ(Back, C);
  EXPECT_EQ(Adopted.get(), nullptr);
  EXPECT_TRUE(Adopted.empty());
  EXPECT_EQ(static_cast<Item *>(Back->LListPtrHead->LLNodePtrContents)->key, 3);
  LList_Delete(Back);
  Adopted.push_back(Item{6}); // a released list starts again
  EXPECT_EQ(Adopted.size(), 1U);
}

#if __cplusplus >= 202002L
TEST_F(ListTest, RangesAlgorithmsAndViewsTakeIt) {
  listlib::list<Item> L{{5}, {2}, {8}, {3}};
  const auto Key = &Item::key;
  auto Found = std::ranges::find(L, 8, Key);
  ASSERT_NE(Found, L.end());
  EXPECT_EQ(L.erase(Found)->key, 3) << "what ranges::find gives, erase takes";
  EXPECT_EQ(std::ranges::count_if(L, [](const Item &I) { return I.key > 2; }), 2);
  std::ranges::reverse(L);
  EXPECT_TRUE(std::ranges::equal(L, std::vector<int>{3, 2, 5}, {}, Key));
  EXPECT_EQ(std::ranges::max_element(L, {}, Key)->key, 5);
  const listlib::list<Item> &Read = L;
  EXPECT_EQ(std::ranges::distance(Read), 3);
  // clang 14 with libstdc++ 12 takes no view of a container held by
  // reference, std::list's included.
#if !defined(__clang__) || __clang_major__ >= 15
  EXPECT_TRUE(std::ranges::equal(Read | std::views::reverse | std::views::transform(Key),
                                 std::vector<int>{5, 2, 3}));
#endif
#if defined(__cpp_lib_three_way_comparison) && defined(__cpp_lib_concepts)
  EXPECT_TRUE(std::is_lt(listlib::list<int>{1, 2} <=> listlib::list<int>{1, 3}));
  EXPECT_TRUE(std::is_gt(listlib::list<int>{1, 2} <=> listlib::list<int>{1}));
#endif
}
#endif

} // namespace
