/*
** Sorting: 32767 records with distinct random numbers and names, by number
** and by name, each on three seeds; 2000 records already in order, where
** the library's unbalanced tree makes every node meet every node placed
** before it, by design, so that case measures the library against a plain
** build of the same tree (plain_tree.h); and one sort by number in a
** fresh process, where the sort meets cold caches and the tree block's
** first page faults.  std::list::sort gets the same callback through a
** function pointer.  A TAILQ has no sort, so these cases have no TAILQ
** variant.
**
** Before each sort the list is put back into its first order by relinking
** the very same nodes (untimed), so every sort starts from the same list
** laid out the same way in memory.  The callback's calls are counted in a
** sort of their own, in a fresh process (see fresh_process.h).
*/
#include <memory>
#include <vector>

#include "cases.h"
#include "fresh_process.h"
#include "lists.h"
#include "plain_tree.h"

namespace {

constexpr int OrderedLength = 2000;

constexpr unsigned SeedA = 20240611;
constexpr unsigned SeedB = 20240612;
constexpr unsigned SeedC = 20240613;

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

/* What the records of a case are: how many, whether shuffled, and from
** which seed. */
struct SortInput {
  int Count;
  bool Shuffled;
  unsigned Seed;
  std::vector<RecordKey> Keys() const {
    return Shuffled ? RandomKeys(Count, Seed) : OrderedKeys(Count);
  }
};

constexpr SortInput RandomA = {FullLength, true, SeedA};
constexpr SortInput RandomB = {FullLength, true, SeedB};
constexpr SortInput RandomC = {FullLength, true, SeedC};
constexpr SortInput OrderedInput = {OrderedLength, false, 0};

/* The callback's calls, counted by Counted<Order> in an untimed sort. */
long CallsCounted = 0;

template <Ordering Order> int16_t Counted(VoidPtr Placed, VoidPtr Compared) {
  CallsCounted++;
  return Order(Placed, Compared);
}

/* ---- The library's sort, and the plain build of its tree ------------------- */

using ListSorter = void (*)(LListPtr, SortFunction);

/* A library list sorted by Sort: LList_Sort or PlainTreeSort. */
template <Ordering Order, const SortInput &Input, ListSorter Sort = LList_Sort>
class LibSort final : public Variant {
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
  void Run() override { Sort(List, Opaque(Order)); }
  bool Valid() override {
    std::vector<void *> Sorted;
    for (LLNodePtr Node : NodesOf(List)) {
      Sorted.push_back(Node->LLNodePtrContents);
    }
    return LL_Err.Msg == nullptr && Sorted.size() == static_cast<size_t>(Input.Count) &&
           InOrder(Sorted, Order);
  }
  long CallbackCalls() override {
    Prepare();
    CallsCounted = 0;
    Sort(List, Counted<Order>);
    return CallsCounted;
  }

private:
  LListPtr List = BuildLibList<Archive>(Input.Keys());
  const std::vector<LLNodePtr> FirstOrder = NodesOf(List);
};

/* ---- std::list::sort ------------------------------------------------------ */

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
  void Run() override { SortBy(Opaque(Order)); }
  bool Valid() override {
    return List.size() == static_cast<size_t>(Input.Count) &&
           InOrder(std::vector<void *>(List.begin(), List.end()), Order);
  }
  long CallbackCalls() override {
    Prepare();
    CallsCounted = 0;
    SortBy(Counted<Order>);
    return CallsCounted;
  }

private:
  void SortBy(Ordering Callback) {
    List.sort([Callback](void *Left, void *Right) { return Callback(Left, Right) != 0; });
  }

  StdList List = BuildStdList(Input.Keys());
  std::vector<StdList::iterator> FirstOrder;
};

/* ---- One sort in a fresh process ------------------------------------------ */

/* Each batch is the first sort of a process of its own, timed there: the
** first seed's records by number. */
class ColdSort final : public Variant {
public:
  explicit ColdSort(const char *Way) : Way(Way) {}
  void Run() override { Seconds = SecondsInFreshProcess(ColdCaseId, Way); }
  double Timed() override {
    Run();
    Failed = Failed || Seconds < 0;
    return Seconds;
  }
  bool Valid() override { return !Failed; }

private:
  static constexpr const char *ColdCaseId = "sort_number_a";
  const char *Way;
  double Seconds = 0;
  bool Failed = false;
};

std::unique_ptr<Variant> ColdLibSort() { return std::make_unique<ColdSort>("lib"); }
std::unique_ptr<Variant> ColdStdSort() { return std::make_unique<ColdSort>("std"); }

} // namespace

std::vector<Case> SortCases() {
  const char *const ByNumber = "LList_Sort 32767 random, by number";
  const char *const ByName = "LList_Sort 32767 random, by name";
  const char *const AgainstStd = "std::list::sort";
  return {
      {"sort_number_a", ByNumber, Make<LibSort<NumberBefore, RandomA>>,
       Make<StdSort<NumberBefore, RandomA>>, nullptr, SortByNumberTarget, true, nullptr, nullptr,
       AgainstStd},
      {"sort_number_b", ByNumber, Make<LibSort<NumberBefore, RandomB>>,
       Make<StdSort<NumberBefore, RandomB>>, nullptr, SortByNumberTarget, true, nullptr, nullptr,
       AgainstStd},
      {"sort_number_c", ByNumber, Make<LibSort<NumberBefore, RandomC>>,
       Make<StdSort<NumberBefore, RandomC>>, nullptr, SortByNumberTarget, true, nullptr, nullptr,
       AgainstStd},
      {"sort_name_a", ByName, Make<LibSort<NameBefore, RandomA>>,
       Make<StdSort<NameBefore, RandomA>>, nullptr, SortByNameTarget, true, nullptr, nullptr,
       AgainstStd},
      {"sort_name_b", ByName, Make<LibSort<NameBefore, RandomB>>,
       Make<StdSort<NameBefore, RandomB>>, nullptr, SortByNameTarget, true, nullptr, nullptr,
       AgainstStd},
      {"sort_name_c", ByName, Make<LibSort<NameBefore, RandomC>>,
       Make<StdSort<NameBefore, RandomC>>, nullptr, SortByNameTarget, true, nullptr, nullptr,
       AgainstStd},
      {"sort_number_cold", "LList_Sort 32767 random, by number, cold", ColdLibSort, ColdStdSort,
       nullptr, NoTarget, false, nullptr, nullptr, "std::list::sort, each fresh"},
      {"sort_ordered", "LList_Sort 2000 already in order",
       Make<LibSort<NumberBefore, OrderedInput>>, nullptr, nullptr, NoTarget, true, nullptr,
       Make<LibSort<NumberBefore, OrderedInput, PlainTreeSort>>},
  };
}
