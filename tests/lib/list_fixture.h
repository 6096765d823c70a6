// list_fixture.h -- the fixture of the list library's unit tests.
//
// Every test runs on the counting heap: the library's blocks and the
// contents handed to it are tracked, so the fixture can tell at the end
// that nothing leaked and nothing was freed twice.  Contents are Items
// with unique keys, so a list's order can be written as a list of keys.
#ifndef LL_TESTS_LIST_FIXTURE_H
#define LL_TESTS_LIST_FIXTURE_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <unordered_set>
#include <vector>

#include "counting_heap.h"
#include "list_check.h"
#include "llist.h"

namespace lltest {

using namespace llcheck;

// A check's verdict: empty means all is well.
inline ::testing::AssertionResult Result(const std::string &Wrong) {
  if (Wrong.empty()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << Wrong;
}

// LL_Err must name exactly these rows, compared by pointer.
inline ::testing::AssertionResult ErrIs(int Routine, int Msg) {
  return Result(CheckErr(Routine, Msg));
}

// What the checked build writes to standard error before it aborts, as a
// death test's pattern: exactly the one line "listlib: <Stop>".
inline std::string StopLine(const char *Stop) { return Join({"^listlib: ", Stop, "\n$"}); }

// A call that breaks the library's rules on purpose.  In the checked build
// it must stop the program with the line "listlib: <Stop>", and the answer
// is true.  In the default build it is not made here and the answer is
// false: the test goes on to make it and to check what that build does.
template <typename Call>
bool StopsWhenChecked([[maybe_unused]] Call Breaking, [[maybe_unused]] const char *Stop) {
#ifdef LISTLIB_CHECKED
  EXPECT_DEATH(Breaking(), StopLine(Stop));
  return true;
#else
  return false;
#endif
}

// What a list held before a call: its nodes and contents, head first, and
// every live block.
struct Snapshot {
  std::vector<LLNodePtr> Nodes;
  std::vector<VoidPtr> Contents;
  std::unordered_set<const void *> Live;
};

class ListTest : public ::testing::Test {
protected:
  void SetUp() override {
    InstallCountingHeap();
    LList_InitErrMsg();
  }

  void TearDown() override {
    for (LListPtr List : Owned) {
      LList_Delete(List);
    }
    EXPECT_EQ(TheHeap.Fault, "");
    EXPECT_EQ(TheHeap.Live.size(), 0u) << "blocks leaked";
    RemoveCountingHeap();
  }

  // A list holding items with the keys First..First+Count-1, head first,
  // deleted at the end of the test unless the test deletes it (then call
  // Disown).
  LListPtr MakeList(int Count, int First = 1) {
    std::vector<int> Keys;
    for (int Key = First; Key < First + Count; Key++) {
      Keys.push_back(Key);
    }
    return MakeListOf(Keys);
  }

  // A list holding items with these keys, head first.
  LListPtr MakeListOf(const std::vector<int> &Keys) {
    LListPtr List = LList_Create();
    Owned.push_back(List);
    for (int Key : Keys) {
      LLNode_AddAtTail(List, Contents(Key));
    }
    LList_InitErrMsg();
    return List;
  }

  void Disown(LListPtr List) { std::erase(Owned, List); }

  // The contents block with this key, made on first use.
  llcheck::Item *Contents(int Key) {
    auto Found = Items.find(Key);
    if (Found != Items.end()) {
      return Found->second;
    }
    return Items[Key] = NewItem(Key);
  }

  // A block that a refused add left with the caller goes back to the heap;
  // had the library taken or freed it, the counting heap reports it.
  void GiveBack(int Key) { TrackedFree(Items.at(Key)); }

  // The node that holds the item with this key.
  LLNodePtr Node(LListPtr List, int Key) {
    for (LLNodePtr N = List->LListPtrHead; N != nullptr; N = N->LLNodePtrNext) {
      if (N->LLNodePtrContents == Items.at(Key)) {
        return N;
      }
    }
    ADD_FAILURE() << "no node holds key " << Key;
    return nullptr;
  }

  // The list holds exactly these keys, head first, linked both ways, with
  // head, tail and count agreeing.
  ::testing::AssertionResult KeysAre(LListPtr List, std::initializer_list<int> Keys) {
    std::vector<VoidPtr> Want;
    for (int Key : Keys) {
      Want.push_back(Items.at(Key));
    }
    return Result(CheckList(List, Want));
  }

  static Snapshot Take(LListPtr List) { return {NodesOf(List), ContentsOf(List), TheHeap.Live}; }

  // Same nodes in the same order with the same contents, linked as
  // before, and not a block allocated or freed.
  static ::testing::AssertionResult Unchanged(LListPtr List, const Snapshot &Before) {
    const std::string Wrong = CheckList(List, Before.Contents, &Before.Nodes);
    if (!Wrong.empty()) {
      return Result(Wrong);
    }
    if (TheHeap.Live != Before.Live) {
      return ::testing::AssertionFailure() << "blocks were allocated or freed";
    }
    return ::testing::AssertionSuccess();
  }

  // The nodes that were there before, each still holding its contents,
  // now in the order of Keys.
  ::testing::AssertionResult NodesKeptAs(LListPtr List, const Snapshot &Before,
                                         std::initializer_list<int> Keys) {
    std::vector<VoidPtr> Want;
    std::vector<LLNodePtr> Nodes;
    for (int Key : Keys) {
      Want.push_back(Items.at(Key));
      LLNodePtr Kept = nullptr;
      for (size_t I = 0; I < Before.Contents.size(); I++) {
        if (Before.Contents[I] == Items.at(Key)) {
          Kept = Before.Nodes[I];
        }
      }
      Nodes.push_back(Kept); /* null: contents that were not in the list */
    }
    return Result(CheckList(List, Want, &Nodes));
  }

  std::map<int, llcheck::Item *> Items;
  std::vector<LListPtr> Owned;
};

} // namespace lltest

#endif // LL_TESTS_LIST_FIXTURE_H
