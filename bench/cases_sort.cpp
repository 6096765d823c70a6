/*
** Sorting: 32767 records with distinct random numbers and names, by number
** and by name; and 2000 records already in order, where the library's
** unbalanced tree makes every node meet every node placed before it.
** std::list::sort gets the same callback through a function pointer.  A
** TAILQ has no sort, so these cases have no TAILQ variant.
**
** Before each sort the list is put back into its first order by relinking
** the very same nodes (untimed), so every sort starts from the same list
** laid out the same way in memory.
*/
#include <vector>

#include "cases.h"
#include "lists.h"

namespace {

constexpr int OrderedLength = 2000;

using Ordering = int16_t (*)(VoidPtr, VoidPtr);

/* True when no record is ordered before the one ahead of it. */
bool InOrder(const std::vector<void *> &Contents, Ordering Order) {
  for (size_t Index = 1; Index < Contents.size(); Index++) {
    if (Order(Contents[Index], Contents[Index - 1]) != 0) {
      return false;
    }
  }
  return true;
}

std::vector<LLNodePtr> NodesOf(LListPtr List) {
  std::vector<LLNodePtr> Nodes;
  for (LLNodePtr Node = List->LListPtrHead; Node != nullptr; Node = Node->LLNodePtrNext) {
    Nodes.push_back(Node);
  }
  return Nodes;
}

/* What the records of a case are: how many, and whether shuffled. */
struct SortInput {
  int Count;
  bool Shuffled;
  std::vector<RecordKey> Keys() const { return Shuffled ? RandomKeys(Count) : OrderedKeys(Count); }
};

constexpr SortInput RandomInput = {FullLength, true};
constexpr SortInput OrderedInput = {OrderedLength, false};

template <Ordering Order, const SortInput &Input> class LibSort final : public Variant {
public:
  ~LibSort() override { LList_Delete(List); }

  /* Relink the list's own nodes in their first order. */
  void Prepare() override {
    LLNodePtr Previous = FirstOrder.front();
    Previous->LLNodePtrPrev = nullptr;
    for (size_t Index = 1; Index < FirstOrder.size(); Index++) {
      LLNodePtr Node = FirstOrder[Index];
      Node->LLNodePtrPrev = Previous;
      Previous->LLNodePtrNext = Node;
      Previous = Node;
    }
    Previous->LLNodePtrNext = nullptr;
    List->LListPtrHead = FirstOrder.front();
    List->LListPtrTail = Previous;
  }
  void Run() override { LList_Sort(List, Opaque(Order)); }
  bool Valid() override {
    std::vector<void *> Sorted;
    for (LLNodePtr Node : NodesOf(List)) {
      Sorted.push_back(Node->LLNodePtrContents);
    }
    return LL_Err.Msg == nullptr && Sorted.size() == static_cast<size_t>(Input.Count) &&
           InOrder(Sorted, Order);
  }

private:
  LListPtr List = BuildLibList(Input.Keys());
  const std::vector<LLNodePtr> FirstOrder = NodesOf(List);
};

template <Ordering Order, const SortInput &Input> class StdSort final : public Variant {
public:
  StdSort() {
    for (auto Node = List.begin(); Node != List.end(); ++Node) {
      FirstOrder.push_back(Node);
    }
  }
  ~StdSort() override { DeleteStdList(List); }

  void Prepare() override {
    for (auto Node : FirstOrder) {
      List.splice(List.end(), List, Node);
    }
  }
  void Run() override {
    Ordering Callback = Opaque(Order);
    List.sort([Callback](void *Left, void *Right) { return Callback(Left, Right) != 0; });
  }
  bool Valid() override {
    return List.size() == static_cast<size_t>(Input.Count) &&
           InOrder(std::vector<void *>(List.begin(), List.end()), Order);
  }

private:
  StdList List = BuildStdList(Input.Keys());
  std::vector<StdList::iterator> FirstOrder;
};

} // namespace

std::vector<Case> SortCases() {
  return {
      {"sort_number", "LList_Sort 32767 random, by number", 1,
       Make<LibSort<NumberBefore, RandomInput>>, Make<StdSort<NumberBefore, RandomInput>>, nullptr,
       SortTarget},
      {"sort_name", "LList_Sort 32767 random, by name", 1, Make<LibSort<NameBefore, RandomInput>>,
       Make<StdSort<NameBefore, RandomInput>>, nullptr, SortTarget},
      {"sort_ordered", "LList_Sort 2000 already in order", 1,
       Make<LibSort<NumberBefore, OrderedInput>>, Make<StdSort<NumberBefore, OrderedInput>>,
       nullptr, 0.0},
  };
}
