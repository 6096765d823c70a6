/*
** list_model.h -- a model-based driver for the list library, shared by the
** seeded model test and the fuzzer.
**
** The driver keeps a few lists and, beside each, a plain reference model:
** the contents pointers in order, with the node each one is held in.  Each
** step reads its choices from a byte source (a fuzz input or a seeded
** generator), calls one library routine, possibly with null arguments or
** with one chosen allocation failing, works out what the model says must
** happen, and then checks everything: LL_Err by pointer, the links of
** every list both ways with head, tail and count, that nodes which must be
** kept are kept, what the callbacks were given, and that the live heap
** blocks are exactly the headers, nodes and contents the lists hold, with
** no block freed twice.
*/
#ifndef LL_LIST_MODEL_H
#define LL_LIST_MODEL_H

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "counting_heap.h"
#include "list_check.h"
#include "llist.h"

namespace llmodel {

using llcheck::Item;
using llcheck::KeyOf;
using llcheck::TheHeap;

/* Every argument pair a callback was called with during one call. */
struct CallbackLog {
  std::vector<std::pair<VoidPtr, VoidPtr>> Calls;
};

inline CallbackLog Callbacks;

inline void RecordPrint(VoidPtr Contents) { Callbacks.Calls.emplace_back(Contents, nullptr); }

/* Find carries the sought key in the pointer itself. */
inline int16_t MatchKey(VoidPtr Contents, VoidPtr Find) {
  Callbacks.Calls.emplace_back(Contents, Find);
  return KeyOf(Contents) == static_cast<int>(reinterpret_cast<uintptr_t>(Find));
}

/* What the ordering was called with during one sort: too many calls to
** keep (a long list in order costs millions), so the first one, how many,
** and whether a node was ever compared with itself. */
struct SortLog {
  std::pair<VoidPtr, VoidPtr> First;
  long Calls = 0;
  bool SelfCompared = false;
};

inline SortLog Ordered;

inline void NoteOrder(VoidPtr Placed, VoidPtr Compared) {
  if (Ordered.Calls++ == 0) {
    Ordered.First = {Placed, Compared};
  }
  Ordered.SelfCompared = Ordered.SelfCompared || Placed == Compared;
}

inline int16_t KeyBefore(VoidPtr Placed, VoidPtr Compared) {
  NoteOrder(Placed, Compared);
  return KeyOf(Placed) < KeyOf(Compared);
}

inline int16_t AlwaysBefore(VoidPtr Placed, VoidPtr Compared) {
  NoteOrder(Placed, Compared);
  return 1;
}

inline int16_t NeverBefore(VoidPtr Placed, VoidPtr Compared) {
  NoteOrder(Placed, Compared);
  return 0;
}

using ByteSource = std::function<uint8_t()>;

class Harness {
public:
  static constexpr int SlotCount = 3;

  explicit Harness(ByteSource Source) : Next(std::move(Source)) {
    llcheck::InstallCountingHeap();
    LList_InitErrMsg();
  }
  ~Harness() { llcheck::RemoveCountingHeap(); }
  Harness(const Harness &) = delete;
  Harness &operator=(const Harness &) = delete;

  /* One operation and all checks; false once something is wrong. */
  bool Step() {
    if (!Failed.empty()) {
      return false;
    }
    BeginStep();
    Slot &S = Slots[Next() % SlotCount];
    RunOperation(S, Next() % 32);
    Verify(S);
    return Failed.empty();
  }

  /* Delete every list; afterwards no block may be live. */
  bool Finish() {
    for (Slot &S : Slots) {
      if (Failed.empty() && S.List != nullptr) {
        BeginStep();
        Operation = "final LList_Delete";
        DeleteList(S);
        Verify(S);
      }
    }
    return Failed.empty();
  }

  const std::string &Failure() const { return Failed; }

  /* Whether some step so far ended with LL_Err naming these rows, for
  ** judging how much of the library a run reached. */
  bool Reached(int Routine, int Msg) const { return Seen[Routine + 1][Msg]; }

private:
  struct Entry {
    Item *Contents;
    LLNodePtr Node; /* null until learned from the list after the step */
  };
  struct Slot {
    LListPtr List = nullptr;
    std::vector<Entry> Entries;
    size_t Cap = 0;
  };

  ByteSource Next;
  /* The short lists keep empty, one- and two-node cases frequent; the
  ** long one grows, a run of nodes at a time, to thousands, so that
  ** sorts build deep trees and moves have a middle to work in. */
  static constexpr size_t LongCap = 2000;
  Slot Slots[SlotCount] = {{nullptr, {}, 3}, {nullptr, {}, 8}, {nullptr, {}, LongCap}};
  LLNode Outsider = {nullptr, nullptr, nullptr}; /* a node in no list */
  unsigned Serial = 0;
  std::string Failed;
  const char *Operation = "";
  int WantRoutine = llcheck::NoRoutine;
  int WantMsg = llcheck::NoMsg;
  bool WantFailureHit = false;
  bool Seen[LL_ROUTINE_ROWS + 1][LL_ERRMSG_ROWS] = {}; /* [routine row + 1][message row] */

  /* ---- choices -------------------------------------------------------- */

  void BeginStep() {
    Callbacks.Calls.clear();
    Ordered = SortLog{};
    TheHeap.FreedLog.clear();
    WantFailureHit = false;
  }

  void Require(bool Condition, const char *What) {
    if (!Condition) {
      Fail(What);
    }
  }

  void Fail(const std::string &What) {
    if (Failed.empty()) {
      Failed = llcheck::Join({Operation, ": ", What});
    }
  }

  void Want(int Routine, int Msg) {
    WantRoutine = Routine;
    WantMsg = Msg;
  }

  /* One call in 32 gets a null list even when the slot holds one. */
  LListPtr ListArg(const Slot &S) { return Next() % 32 == 0 ? nullptr : S.List; }

  /* A number below Bound, from one byte, or from two where one cannot
  ** reach every number. */
  unsigned Below(size_t Bound) {
    unsigned Drawn = Next();
    if (Bound > 256) {
      Drawn = Drawn << 8 | Next();
    }
    return static_cast<unsigned>(Drawn % Bound);
  }

  /* A position in the list, or -1 for a null node. */
  int PickIndex(const Slot &S) {
    if (S.Entries.empty() || Next() % 16 == 0) {
      return -1;
    }
    return static_cast<int>(Below(S.Entries.size()));
  }

  /* A second node, often the first itself or one of its neighbours. */
  int PickPartner(const Slot &S, int First) {
    const int Size = static_cast<int>(S.Entries.size());
    int Partner = First;
    switch (Next() % 5) {
    case 0:
      return First; /* the same node, or both null */
    case 1:
      Partner = First + 1;
      break;
    case 2:
      Partner = First - 1;
      break;
    case 3:
      return -1;
    default:
      return PickIndex(S);
    }
    if (First < 0 || Partner < 0 || Partner >= Size) {
      return Size == 0 ? -1 : static_cast<int>(Below(Size));
    }
    return Partner;
  }

  static LLNodePtr NodeAt(const Slot &S, int Index) {
    return Index < 0 ? nullptr : S.Entries[Index].Node;
  }

  /* 0 (before), 1 (after), or another value, which also means after. */
  char PickWhere() {
    switch (Next() % 6) {
    case 0:
    case 1:
    case 2:
      return 0;
    case 3:
    case 4:
      return 1;
    default: {
      static const char Others[] = {2, 'A', static_cast<char>(-1)};
      return Others[Next() % 3];
    }
    }
  }

  /* New contents with a key from 1 to 8, or null one time in 16. */
  Item *PickContents() {
    if (Next() % 16 == 0) {
      return nullptr;
    }
    const int Key = 1 + Next() % 8;
    return llcheck::NewItem(Key, ++Serial);
  }

  /* One call in 8 makes one of the call's Allocations allocations fail;
  ** the index of that allocation, or -1. */
  long ArmFailure(long Allocations) {
    if (Next() % 8 != 0) {
      return -1;
    }
    const long Index = Next() % Allocations;
    llcheck::FailAllocation(Index);
    return Index;
  }

  /* A refused add leaves the contents with the caller, who frees them; a
  ** block the library took or freed shows up as a bad free. */
  static void GiveBack(Item *Contents) {
    if (Contents != nullptr) {
      llcheck::TrackedFree(Contents);
    }
  }

  /* ---- operations ----------------------------------------------------- */

  /* Choice picks the routine, weighted toward adds; on a list at its
  ** length cap an add becomes a delete, so lengths keep moving. */
  void RunOperation(Slot &S, unsigned Choice) {
    const bool Full = S.Entries.size() >= S.Cap;
    switch (Choice) {
    case 0:
      Operation = "LList_InitErrMsg";
      LList_InitErrMsg();
      Want(llcheck::NoRoutine, llcheck::NoMsg);
      break;
    case 1:
      CreateOrDelete(S);
      break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
      if (Full) {
        Pop(S, Choice % 4);
      } else {
        Add(S, Choice % 4);
      }
      break;
    case 10:
    case 11:
    case 12:
      if (Full) {
        DelNode(S);
      } else {
        Insert(S);
      }
      break;
    case 13:
    case 14:
      DelNode(S);
      break;
    case 15:
    case 16:
    case 17:
    case 18:
      Pop(S, Choice % 4);
      break;
    case 19:
    case 20:
      FindData(S);
      break;
    case 21:
      FindSub(S);
      break;
    case 22:
      Print(S);
      break;
    case 23:
    case 24:
      /* A long list that is sorted again is mostly in order, which costs
      ** the tree n(n-1)/2 calls; one such sort in four keeps runs fast. */
      if (S.Entries.size() > 256 && Next() % 4 != 0) {
        Print(S);
      } else {
        Sort(S);
      }
      break;
    case 25:
    case 26:
      Swap(S);
      break;
    case 27:
    case 28:
    case 29:
      Move(S);
      break;
    case 30:
      PromoteOrDemote(S, true);
      break;
    default:
      PromoteOrDemote(S, false);
      break;
    }
  }

  void CreateOrDelete(Slot &S) {
    if (S.List != nullptr) {
      if (Next() % 4 == 0) {
        Operation = "LList_Delete";
        DeleteList(S);
      } else {
        Operation = "LList_Delete (null list)";
        LList_Delete(nullptr);
        Want(llcheck::RDelete, llcheck::MNullList);
      }
      return;
    }
    Operation = "LList_Create";
    const long Fail = ArmFailure(1);
    LListPtr List = LList_Create();
    llcheck::FailNoAllocation();
    WantFailureHit = Fail == 0;
    if (Fail == 0) {
      Want(llcheck::RCreate, llcheck::MMemory);
      Require(List == nullptr, "returned a list although the header could not be allocated");
      return;
    }
    Want(llcheck::RCreate, llcheck::NoMsg);
    Require(List != nullptr, "returned null");
    S.List = List;
  }

  void DeleteList(Slot &S) {
    LList_Delete(S.List);
    Want(S.Entries.empty() ? llcheck::RDelete : llcheck::RDelNode, llcheck::NoMsg);
    S.List = nullptr;
    S.Entries.clear();
  }

  /* Kind 0 AddAtHead, 1 AddAtTail, 2 Stack_Push, 3 Que_Push. */
  static void AddBy(unsigned Kind, LListPtr List, Item *Contents) {
    switch (Kind) {
    case 0:
      LLNode_AddAtHead(List, Contents);
      break;
    case 1:
      LLNode_AddAtTail(List, Contents);
      break;
    case 2:
      Stack_Push(List, Contents);
      break;
    default:
      Que_Push(List, Contents);
      break;
    }
  }

  void Add(Slot &S, unsigned Kind) {
    static const char *const Names[] = {"LLNode_AddAtHead", "LLNode_AddAtTail", "Stack_Push",
                                        "Que_Push"};
    if (S.Cap == LongCap && S.List != nullptr && Next() % 4 == 0) {
      Grow(S, Kind);
      return;
    }
    Operation = Names[Kind];
    LListPtr List = ListArg(S);
    Item *Contents = PickContents();
    const long Fail = ArmFailure(1);
    AddBy(Kind, List, Contents);
    llcheck::FailNoAllocation();
    const int Routine = Kind == 0 ? llcheck::RAddAtHead : llcheck::RAddAtTail;
    if (List == nullptr || Contents == nullptr || Fail == 0) {
      WantFailureHit = List != nullptr && Contents != nullptr;
      Want(Routine, List == nullptr       ? llcheck::MNullList
                    : Contents == nullptr ? llcheck::MNullNode
                                          : llcheck::MMemory);
      GiveBack(Contents);
      return;
    }
    Want(Routine, llcheck::NoMsg);
    const Entry Added = {Contents, nullptr};
    if (Kind == 0) {
      S.Entries.insert(S.Entries.begin(), Added);
    } else {
      S.Entries.push_back(Added);
    }
  }

  /* A run of up to 256 adds of one kind in one step: keys at random
  ** (from a seed the input gives), rising or falling, so that a sort
  ** meets both bushy trees and long chains. */
  void Grow(Slot &S, unsigned Kind) {
    Operation = "a run of adds";
    const size_t Count = std::min<size_t>(1 + Next(), S.Cap - S.Entries.size());
    const unsigned Shape = Next() % 3;
    std::minstd_rand Keys(1 + (Next() << 8 | Next()));
    const int Start = static_cast<int>(Keys() % 20000);
    for (size_t Index = 0; Index < Count && Failed.empty(); Index++) {
      const int Step = static_cast<int>(Index);
      const int Key = Shape == 0   ? 1 + static_cast<int>(Keys() % 30000)
                      : Shape == 1 ? Start + Step
                                   : Start + 256 - Step;
      Item *Contents = llcheck::NewItem(Key, ++Serial);
      AddBy(Kind, S.List, Contents);
      Require(LL_Err.Msg == nullptr, "an add in a run was refused");
      const Entry Added = {Contents, nullptr};
      if (Kind == 0) {
        S.Entries.insert(S.Entries.begin(), Added);
      } else {
        S.Entries.push_back(Added);
      }
    }
    Want(Kind == 0 ? llcheck::RAddAtHead : llcheck::RAddAtTail, llcheck::NoMsg);
  }

  void Insert(Slot &S) {
    Operation = "LLNode_Insert";
    LListPtr List = ListArg(S);
    const char Where = PickWhere();
    const int At = PickIndex(S);
    LLNodePtr Position = NodeAt(S, At);
    if (S.Entries.empty() && Next() % 2 == 0) {
      Position = &Outsider; /* an empty list never looks at the position */
    }
    Item *Contents = PickContents();
    const bool Before = Where == 0;
    const int Last = static_cast<int>(S.Entries.size()) - 1;
    const bool ToHead = At >= 0 && Before && At == 0;
    const bool ToTail = At >= 0 && !Before && At == Last;
    const bool Checked = List != nullptr && Contents != nullptr && Position != nullptr;
    const long Fail = Checked ? ArmFailure(ToHead || ToTail ? 2 : 1) : -1;
    LLNode_Insert(List, Where, Position, Contents);
    llcheck::FailNoAllocation();
    WantFailureHit = Fail >= 0;
    if (!Checked || Fail >= 0) {
      int Routine = llcheck::RInsert;
      if (Fail == 1) {
        Routine = ToHead ? llcheck::RAddAtHead : llcheck::RAddAtTail;
      }
      Want(Routine, List == nullptr       ? llcheck::MNullList
                    : Contents == nullptr ? llcheck::MNullNode
                    : Position == nullptr ? llcheck::MNullInsert
                                          : llcheck::MMemory);
      GiveBack(Contents);
      return;
    }
    const Entry Added = {Contents, nullptr};
    if (S.Entries.empty()) {
      Want(llcheck::RInsert, llcheck::NoMsg);
      S.Entries.push_back(Added);
    } else if (ToHead) {
      Want(llcheck::RAddAtHead, llcheck::NoMsg);
      S.Entries.insert(S.Entries.begin(), Added);
    } else if (ToTail) {
      Want(llcheck::RAddAtTail, llcheck::NoMsg);
      S.Entries.push_back(Added);
    } else {
      Want(llcheck::RInsert, llcheck::NoMsg);
      S.Entries.insert(S.Entries.begin() + (Before ? At : At + 1), Added);
    }
  }

  void DelNode(Slot &S) {
    Operation = "LLNode_DelNode";
    LListPtr List = ListArg(S);
    const int At = PickIndex(S);
    LLNodePtr Node = NodeAt(S, At);
    LLNode_DelNode(List, Node);
    if (List == nullptr || Node == nullptr) {
      Want(llcheck::RDelNode, List == nullptr ? llcheck::MNullList : llcheck::MNullDelete);
      return;
    }
    Want(llcheck::RDelNode, llcheck::NoMsg);
    RemoveFreed(S, At);
  }

  /* Kind 0 DelHead, 1 DelTail, 2 Stack_Pop, 3 Que_Pop. */
  void Pop(Slot &S, unsigned Kind) {
    static const char *const Names[] = {"LLNode_DelHead", "LLNode_DelTail", "Stack_Pop", "Que_Pop"};
    Operation = Names[Kind];
    LListPtr List = ListArg(S);
    switch (Kind) {
    case 0:
      LLNode_DelHead(List);
      break;
    case 1:
      LLNode_DelTail(List);
      break;
    case 2:
      Stack_Pop(List);
      break;
    default:
      Que_Pop(List);
      break;
    }
    if (List == nullptr || S.Entries.empty()) {
      Want(llcheck::RDelNode, List == nullptr ? llcheck::MNullList : llcheck::MNullDelete);
      return;
    }
    Want(llcheck::RDelNode, llcheck::NoMsg);
    const bool FromHead = Kind == 0 || Kind == 3;
    RemoveFreed(S, FromHead ? 0 : static_cast<int>(S.Entries.size()) - 1);
  }

  /* The entry's node and contents must have been freed in this step. */
  void RemoveFreed(Slot &S, int At) {
    const Entry Gone = S.Entries[At];
    const auto &Log = TheHeap.FreedLog;
    Require(std::count(Log.begin(), Log.end(), Gone.Node) == 1 &&
                std::count(Log.begin(), Log.end(), Gone.Contents) == 1 && Log.size() == 2,
            "must free exactly the node and its contents");
    S.Entries.erase(S.Entries.begin() + At);
  }

  void FindData(Slot &S) {
    Operation = "LLNode_FindData";
    LListPtr List = ListArg(S);
    const int Key = Next() % 9;
    VoidPtr Find = reinterpret_cast<VoidPtr>(static_cast<uintptr_t>(Key));
    LLNodePtr Found = LLNode_FindData(List, Find, MatchKey);
    if (List == nullptr || Key == 0) {
      Want(llcheck::RFindData, List == nullptr ? llcheck::MNullList : llcheck::MNullFind);
      Require(Found == nullptr && Callbacks.Calls.empty(), "refused, yet called back or found");
      return;
    }
    Want(llcheck::RFindData, llcheck::NoMsg);
    size_t Match = 0;
    while (Match < S.Entries.size() && S.Entries[Match].Contents->Key != Key) {
      Match++;
    }
    const bool Hit = Match < S.Entries.size();
    Require(Found == (Hit ? S.Entries[Match].Node : nullptr), "returned the wrong node");
    const size_t WantCalls = Hit ? Match + 1 : S.Entries.size();
    bool CallsRight = Callbacks.Calls.size() == WantCalls;
    for (size_t I = 0; CallsRight && I < WantCalls; I++) {
      CallsRight = Callbacks.Calls[I] == std::pair<VoidPtr, VoidPtr>(S.Entries[I].Contents, Find);
    }
    Require(CallsRight, "must call back once per node from the head, up to the first match");
  }

  void FindSub(Slot &S) {
    Operation = "LLNode_FindSub";
    LListPtr List = ListArg(S);
    const int Size = static_cast<int>(S.Entries.size());
    int16_t Position = 0;
    switch (Next() % 16) {
    case 0:
      Position = INT16_MIN;
      break;
    case 1:
      Position = INT16_MAX;
      break;
    default:
      Position = static_cast<int16_t>(static_cast<int>(Below(Size + 4)) - 1);
      break;
    }
    LLNodePtr Found = LLNode_FindSub(List, Position);
    if (List == nullptr || Position < 1 || Position > Size) {
      Want(llcheck::RFindSub, List == nullptr ? llcheck::MNullList : llcheck::MSubscript);
      Require(Found == nullptr, "refused, yet returned a node");
      return;
    }
    Want(llcheck::RFindSub, llcheck::NoMsg);
    Require(Found == S.Entries[Position - 1].Node, "returned the wrong node");
  }

  void Print(Slot &S) {
    Operation = "LList_Print";
    LListPtr List = ListArg(S);
    const bool NoPrinter = Next() % 8 == 0;
    LList_Print(List, NoPrinter ? nullptr : RecordPrint);
    Want(llcheck::RPrint, List == nullptr ? llcheck::MNullList : llcheck::NoMsg);
    std::vector<std::pair<VoidPtr, VoidPtr>> WantCalls;
    if (List != nullptr && !NoPrinter) {
      for (const Entry &E : S.Entries) {
        WantCalls.emplace_back(E.Contents, nullptr);
      }
    }
    Require(Callbacks.Calls == WantCalls, "must print each node's contents once, head first");
  }

  void Sort(Slot &S) {
    Operation = "LList_Sort";
    LListPtr List = ListArg(S);
    const long Size = static_cast<long>(S.Entries.size());
    /* The one-sided orders cost n(n-1)/2 calls: only on short lists. */
    const unsigned Kind = Next() % 4 % (Size <= 64 ? 4 : 2);
    static const SortFunction Orders[] = {KeyBefore, KeyBefore, AlwaysBefore, NeverBefore};
    /* The tree nodes come in one block: one allocation to fail. */
    const long Fail = List != nullptr && Size > 1 ? ArmFailure(1) : -1;
    LList_Sort(List, Orders[Kind]);
    llcheck::FailNoAllocation();
    WantFailureHit = Fail >= 0;
    Require(!Ordered.SelfCompared, "compared a node with itself");
    if (List == nullptr || Size <= 1 || Fail >= 0) {
      Want(llcheck::RSort, List == nullptr ? llcheck::MNullList
                           : Size <= 1     ? llcheck::NoMsg
                                           : llcheck::MMemory);
      Require(Ordered.Calls == 0, "called back with nothing to place or no room");
      return;
    }
    Want(llcheck::RSort, llcheck::NoMsg);
    Require(Ordered.First ==
                std::pair<VoidPtr, VoidPtr>(S.Entries[1].Contents, S.Entries[0].Contents),
            "the first comparison must place the second node against the head");
    if (Kind >= 2) {
      Require(Ordered.Calls == Size * (Size - 1) / 2,
              "a one-sided order must cost n(n-1)/2 comparisons");
    }
    if (Kind < 2) {
      std::stable_sort(S.Entries.begin(), S.Entries.end(), [](const Entry &A, const Entry &B) {
        return A.Contents->Key < B.Contents->Key;
      });
    } else if (Kind == 2) {
      std::reverse(S.Entries.begin(), S.Entries.end());
    }
  }

  void Swap(Slot &S) {
    Operation = "LLNode_Swap";
    LListPtr List = ListArg(S);
    const int First = PickIndex(S);
    const int Second = PickPartner(S, First);
    LLNodePtr From = NodeAt(S, First);
    LLNodePtr To = NodeAt(S, Second);
    LLNode_Swap(List, From, To);
    if (From == To) {
      Want(llcheck::RSwap, llcheck::NoMsg);
      return;
    }
    if (List == nullptr || From == nullptr || To == nullptr) {
      Want(llcheck::RSwap, List == nullptr ? llcheck::MNullList : llcheck::MNullNode);
      return;
    }
    Want(llcheck::RSwap, llcheck::NoMsg);
    std::swap(S.Entries[First], S.Entries[Second]);
  }

  void Move(Slot &S) {
    Operation = "LLNode_Move";
    LListPtr List = ListArg(S);
    const int From = PickIndex(S);
    const char Where = PickWhere();
    const int To = PickPartner(S, From);
    LLNodePtr MoveNode = NodeAt(S, From);
    LLNodePtr ToNode = NodeAt(S, To);
    const bool Before = Where == 0;
    if (List == nullptr || MoveNode == nullptr || ToNode == nullptr || From == To ||
        (Before && From + 1 == To) || (!Before && To + 1 == From)) {
      LLNode_Move(List, MoveNode, Where, ToNode);
      Want(llcheck::RMove, List == nullptr                            ? llcheck::MNullList
                           : MoveNode == nullptr || ToNode == nullptr ? llcheck::MNullNode
                                                                      : llcheck::NoMsg);
      return;
    }
    if (Before && To == 0) {
      LLNode_Move(List, MoveNode, Where, ToNode);
      Want(llcheck::RPromote, llcheck::NoMsg);
      const Entry Moved = S.Entries[From];
      S.Entries.erase(S.Entries.begin() + From);
      S.Entries.insert(S.Entries.begin(), Moved);
      return;
    }
    const bool ToTail = !Before && To == static_cast<int>(S.Entries.size()) - 1;
    const long Fail = ArmFailure(ToTail ? 2 : 1);
    LLNode_Move(List, MoveNode, Where, ToNode);
    llcheck::FailNoAllocation();
    WantFailureHit = Fail >= 0;
    const auto &Log = TheHeap.FreedLog;
    const bool MoveNodeFreed = std::count(Log.begin(), Log.end(), MoveNode) == 1;
    const bool ContentsFreed = std::count(Log.begin(), Log.end(), S.Entries[From].Contents) != 0;
    Require(!ContentsFreed, "freed the moved contents");
    if (Fail >= 0) {
      Want(Fail == 0 ? llcheck::RInsert : llcheck::RAddAtTail, llcheck::MMemory);
      Require(!MoveNodeFreed, "freed the node although the move failed");
      return;
    }
    Want(ToTail ? llcheck::RAddAtTail : llcheck::RInsert, llcheck::NoMsg);
    Require(MoveNodeFreed, "must free the old node once the contents are in a new one");
    const Entry Moved = {S.Entries[From].Contents, nullptr};
    S.Entries.erase(S.Entries.begin() + From);
    const int Target = To > From ? To - 1 : To;
    S.Entries.insert(S.Entries.begin() + (Before ? Target : Target + 1), Moved);
  }

  void PromoteOrDemote(Slot &S, bool Promote) {
    Operation = Promote ? "LLNode_PromoteToHead" : "LLNode_DemoteToTail";
    LListPtr List = ListArg(S);
    const int At = PickIndex(S);
    LLNodePtr Node = NodeAt(S, At);
    if (Promote) {
      LLNode_PromoteToHead(List, Node);
    } else {
      LLNode_DemoteToTail(List, Node);
    }
    const int Routine = Promote ? llcheck::RPromote : llcheck::RDemote;
    if (List == nullptr || Node == nullptr) {
      Want(Routine, List == nullptr ? llcheck::MNullList : llcheck::MNullNode);
      return;
    }
    Want(Routine, llcheck::NoMsg);
    const Entry Moved = S.Entries[At];
    S.Entries.erase(S.Entries.begin() + At);
    S.Entries.insert(Promote ? S.Entries.begin() : S.Entries.end(), Moved);
  }

  /* ---- checks after every step ---------------------------------------- */

  /* The long list, when a step leaves it alone, is checked by its header
  ** and its count of blocks only: walking thousands of nodes after every
  ** step would make a run slow.  The next step that touches it walks it
  ** whole, blocks included. */
  bool Walked(const Slot &S, const Slot &Touched) const {
    return &S == &Touched || S.Cap != LongCap;
  }

  void Verify(const Slot &Touched) {
    if (!TheHeap.Fault.empty()) {
      Fail(TheHeap.Fault);
    }
    const std::string Err = llcheck::CheckErr(WantRoutine, WantMsg);
    if (!Err.empty()) {
      Fail(Err);
    } else {
      Seen[WantRoutine + 1][WantMsg] = true;
    }
    Require(TheHeap.FailureHit == WantFailureHit,
            WantFailureHit ? "the chosen allocation was never asked for"
                           : "allocated where no allocation was expected");
    TheHeap.FailureHit = false;
    for (int I = 0; I < SlotCount; I++) {
      if (Walked(Slots[I], Touched)) {
        VerifySlot(Slots[I], I);
      } else {
        VerifyHeader(Slots[I], I);
      }
    }
    VerifyLiveBlocks(Touched);
    Require(Outsider.LLNodePtrNext == nullptr && Outsider.LLNodePtrPrev == nullptr &&
                Outsider.LLNodePtrContents == nullptr,
            "changed a node that is in no list");
  }

  /* Links against the model; then the nodes made in this step are
  ** learned, so later steps can check that they are kept. */
  void VerifySlot(Slot &S, int Index) {
    if (S.List == nullptr || !Failed.empty()) {
      return;
    }
    const std::string Wrong = llcheck::CheckListBy(
        S.List, S.Entries.size(), [&S](size_t I) -> VoidPtr { return S.Entries[I].Contents; },
        [&S](size_t I) { return S.Entries[I].Node; });
    if (!Wrong.empty()) {
      Fail(llcheck::Join({"list ", std::to_string(Index), ": ", Wrong}));
    } else {
      LLNodePtr Node = S.List->LListPtrHead;
      for (Entry &E : S.Entries) {
        E.Node = Node;
        Node = Node->LLNodePtrNext;
      }
    }
  }

  /* Head, tail and count as the model has them, for a list the step left
  ** alone. */
  void VerifyHeader(const Slot &S, int Index) {
    if (S.List == nullptr || !Failed.empty()) {
      return;
    }
    const bool Empty = S.Entries.empty();
    if (S.List->LListLength != static_cast<int16_t>(S.Entries.size()) ||
        S.List->LListPtrHead != (Empty ? nullptr : S.Entries.front().Node) ||
        S.List->LListPtrTail != (Empty ? nullptr : S.Entries.back().Node)) {
      Fail(llcheck::Join({"list ", std::to_string(Index), ": changed by a call on another list"}));
    }
  }

  /* Live blocks are exactly the headers, nodes and contents in the lists:
  ** nothing leaked, nothing the lists hold freed. */
  void VerifyLiveBlocks(const Slot &Touched) {
    if (!Failed.empty()) {
      return;
    }
    size_t Expected = 0;
    bool AllLive = true;
    auto Holds = [&](const void *Block) {
      Expected++;
      AllLive = AllLive && TheHeap.Live.count(Block) == 1;
    };
    for (const Slot &S : Slots) {
      if (S.List == nullptr) {
        continue;
      }
      if (!Walked(S, Touched)) {
        Expected += 1 + 2 * S.Entries.size();
        continue;
      }
      Holds(S.List);
      for (const Entry &E : S.Entries) {
        Holds(E.Node);
        Holds(E.Contents);
      }
    }
    Require(AllLive, "a block that a list holds is no longer allocated");
    if (TheHeap.Live.size() != Expected) {
      Fail(llcheck::Join({std::to_string(TheHeap.Live.size() - Expected), " block(s) leaked"}));
    }
  }
};

} // namespace llmodel

#endif /* LL_LIST_MODEL_H */
