// Six threads, each with lists of its own and nothing shared: each adds,
// finds, reorders, sorts (through the C routine and through the C++ layer,
// with one lambda type for all) and deletes, makes a refusal of its own,
// waits until every thread has made one, and must then read its own in
// LL_Err.  Any state the library or the layer shares between threads is a
// data race, which the ThreadSanitizer build reports.
#include <gtest/gtest.h>

#include <barrier>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "llist.hpp"

namespace {

constexpr int Threads = 6;
constexpr int Rounds = 8;
constexpr int Items = 150;

struct Item {
  int Owner; // the thread whose list holds it
  int Key;
};

int KeyOf(VoidPtr Contents) { return static_cast<const Item *>(Contents)->Key; }
int16_t KeyIs(VoidPtr Contents, VoidPtr Find) {
  return KeyOf(Contents) == *static_cast<int *>(Find);
}
int16_t KeyAfter(VoidPtr Placed, VoidPtr Compared) { return KeyOf(Placed) > KeyOf(Compared); }

// One refusal for each thread, each with a routine and a message of its
// own.
struct Refusal {
  void (*Make)(LListPtr List);
  const char *Routine;
  const char *Msg;
};
int16_t NeverMatches(VoidPtr, VoidPtr) { return 0; }
void PrintNothing(VoidPtr) {}
const Refusal Refusals[Threads] = {
    {[](LListPtr List) { LLNode_FindSub(List, 0); }, "LLNode_FindSub", "INVALID Subscript"},
    {[](LListPtr List) { LLNode_AddAtHead(List, nullptr); }, "LLNode_AddAtHead",
     "NULL Node Pointer"},
    {[](LListPtr List) { LLNode_DelNode(List, nullptr); }, "LLNode_DelNode", "NULL Delete Pointer"},
    {[](LListPtr List) { LLNode_Insert(List, 0, nullptr, List); }, "LLNode_Insert",
     "NULL Insert Pointer"},
    {[](LListPtr List) { LLNode_FindData(List, nullptr, NeverMatches); }, "LLNode_FindData",
     "NULL Find Data"},
    {[](LListPtr) { LList_Print(nullptr, PrintNothing); }, "LList_Print", "NULL List Pointer"},
};

std::string ErrText() {
  return std::string(LL_Err.Routine != nullptr ? LL_Err.Routine : "(null)") + ": " +
         (LL_Err.Msg != nullptr ? LL_Err.Msg : "(null)");
}

// The keys from head to tail.
std::vector<int> Keys(LListPtr List) {
  std::vector<int> Found;
  LLNodePtr Node;
  LL_FOREACH(Node, List) { Found.push_back(KeyOf(Node->LLNodePtrContents)); }
  return Found;
}

std::vector<int> Range(int From, int Step) {
  std::vector<int> Values;
  Values.reserve(Items);
  for (int Index = 0; Index < Items; Index++) {
    Values.push_back(From + Step * Index);
  }
  return Values;
}

class Worker {
public:
  Worker(int Index, std::barrier<> &Together) : Index(Index), Together(Together) {}

  void Run() {
    for (int Round = 0; Round < Rounds; Round++) {
      OneRound(Round);
    }
  }

  std::vector<std::string> Failures;

private:
  void Expect(bool Holds, const std::string &What) {
    if (!Holds) {
      Failures.push_back("thread " + std::to_string(Index) + ": " + What + " (LL_Err " + ErrText() +
                         ")");
    }
  }

  void OneRound(int Round) {
    LListPtr List = LList_Create();
    Expect(List != nullptr, "no list");
    // Keys 0..Items-1, added in a scrambled order, half at each end.
    for (int Step = 0; Step < Items; Step++) {
      auto *Made = static_cast<Item *>(std::malloc(sizeof(Item)));
      *Made = {Index, (Step * 7 + Round) % Items};
      if (Step % 2 == 0) {
        LLNode_AddAtTail(List, Made);
      } else {
        LLNode_AddAtHead(List, Made);
      }
    }
    int Wanted = Items / 2;
    LLNodePtr Found = LLNode_FindData(List, &Wanted, KeyIs);
    Expect(Found != nullptr && KeyOf(Found->LLNodePtrContents) == Wanted, "find");
    LLNode_PromoteToHead(List, Found);
    LLNode_Swap(List, List->LListPtrHead, List->LListPtrTail);
    LLNode_Move(List, List->LListPtrHead, 1, List->LListPtrHead->LLNodePtrNext);
    LLNode_DemoteToTail(List, LLNode_FindSub(List, 3));
    Expect(LL_Err.Msg == nullptr && List->LListLength == Items, "reorders");

    LList_Sort(List, KeyAfter);
    Expect(Keys(List) == Range(Items - 1, -1), "C sort, descending");
    // The same lambda type in every thread, each instance with a thread's
    // own capture: a thread must only ever be called back with its own.
    bool Foreign = false;
    listlib::sort<Item>(List, [this, &Foreign](const Item &Placed, const Item &Compared) {
      Foreign = Foreign || Placed.Owner != Index || Compared.Owner != Index;
      return Placed.Key < Compared.Key;
    });
    Expect(!Foreign, "the layer's sort called back with another thread's callable");
    Expect(Keys(List) == Range(0, 1), "C++ layer's sort, ascending");

    Refusals[Index].Make(List);
    Together.arrive_and_wait(); // every thread has made its refusal
    Expect(ErrText() == std::string(Refusals[Index].Routine) + ": " + Refusals[Index].Msg,
           "reads its own refusal");
    Together.arrive_and_wait(); // and every thread has read its own

    LLNode_DelHead(List);
    LLNode_DelTail(List);
    LList_Delete(List);
    Expect(ErrText() == "LLNode_DelNode: (null)", "delete");
  }

  int Index;
  std::barrier<> &Together;
};

TEST(Threads, EachWithListsOfItsOwnReadsOnlyItsOwnOutcomes) {
  std::barrier<> Together(Threads);
  std::vector<Worker> Workers;
  Workers.reserve(Threads);
  for (int Index = 0; Index < Threads; Index++) {
    Workers.emplace_back(Index, Together);
  }
  std::vector<std::thread> Running;
  Running.reserve(Threads);
  for (Worker &Each : Workers) {
    Running.emplace_back([&Each] { Each.Run(); });
  }
  for (std::thread &Each : Running) {
    Each.join();
  }
  for (const Worker &Each : Workers) {
    for (const std::string &Failure : Each.Failures) {
      ADD_FAILURE() << Failure;
    }
  }
}

} // namespace
