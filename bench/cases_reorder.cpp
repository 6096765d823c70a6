/*
** Reordering known nodes of a list of ShortLength records.  Every batch
** does the same work: a swap of the same two nodes undoes the last one,
** and each move, promote or demote takes a node next to an end that stays
** put (the node before the tail, the node after the head), so every call
** works on middle nodes.
**
** std::list and TAILQ relink their nodes (splice; remove plus insert).
** LLNode_Move puts the moved contents into a new node and frees the old
** one, a malloc and a free that a relink does not make: the rows against
** a relink show what that costs and have no target.  The like-for-like
** rows, with the target, measure the moves against variants that do the
** same: insert the pointer anew, then erase the old node.  The library's
** ways run through the archive and through the shared library.
*/
#include <cstring>
#include <iterator>
#include <utility>

#include "cases.h"
#include "lists.h"

namespace {

constexpr char Before = 0;
constexpr char After = 1;
constexpr int SwapFirst = ShortLength / 4;
constexpr int SwapSecond = 3 * ShortLength / 4;

/* The analyzer does not follow TAILQ_REMOVE's store through tqe_prev, so
** after an entry is removed and freed it takes that entry to be still
** linked at the same place. */
Entry *SecondEntry(EntryQueue *Queue) {
  return TAILQ_NEXT(TAILQ_FIRST(Queue), Link); // NOLINT(clang-analyzer-unix.Malloc)
}

Entry *SecondToLastEntry(EntryQueue *Queue) {
  // NOLINTNEXTLINE(clang-analyzer-unix.Malloc)
  return TAILQ_PREV(TAILQ_LAST(Queue, EntryQueue), EntryQueue, Link);
}

/* The library list and its checks, shared by the library's variants,
** through the build L. */
template <const Routines &L> class LibReorder : public Variant {
public:
  ~LibReorder() override { L.Delete(List); }

  /* Still whole, the last call accepted and, when LastRoutine is given,
  ** done by that routine (a move in the middle reports as the insertion). */
  bool Whole(const char *LastRoutine) {
    const LLErr &Err = *L.Err();
    return List->LListLength == ShortLength && Err.Msg == nullptr &&
           Numbers(List).size() == ShortLength &&
           (LastRoutine == nullptr || std::strcmp(Err.Routine, LastRoutine) == 0);
  }

protected:
  LListPtr List = BuildLibList<L>(OrderedKeys(ShortLength));
};

class StdReorder : public Variant {
public:
  ~StdReorder() override { DeleteStdList(List); }

protected:
  StdList List = BuildStdList(OrderedKeys(ShortLength));
};

class TailqReorder : public Variant {
public:
  TailqReorder() { BuildTailq(&Queue, OrderedKeys(ShortLength)); }
  ~TailqReorder() override { DeleteTailq(&Queue); }

protected:
  EntryQueue Queue;
};

/* ---- Swap two known nodes ------------------------------------------------ */

template <const Routines &L> class LibSwap final : public LibReorder<L> {
  using LibReorder<L>::List;

public:
  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      L.Swap(List, First, Second);
    }
  }
  bool Valid() override { return this->Whole(nullptr); }

private:
  LLNodePtr First = L.FindSub(List, SwapFirst);
  LLNodePtr Second = L.FindSub(List, SwapSecond);
};

/* The two nodes never stand side by side, so First's old next is still
** there to put Second before once First has moved. */
class StdSwap final : public StdReorder {
public:
  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      auto AfterFirst = std::next(First);
      List.splice(Second, List, First);
      List.splice(AfterFirst, List, Second);
      std::swap(First, Second);
    }
  }

private:
  StdList::iterator First = std::next(List.begin(), SwapFirst - 1);
  StdList::iterator Second = std::next(List.begin(), SwapSecond - 1);
};

class TailqSwap final : public TailqReorder {
public:
  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      Entry *AfterFirst = TAILQ_NEXT(First, Link);
      TAILQ_REMOVE(&Queue, First, Link);
      TAILQ_INSERT_BEFORE(Second, First, Link);
      TAILQ_REMOVE(&Queue, Second, Link);
      TAILQ_INSERT_BEFORE(AfterFirst, Second, Link);
      std::swap(First, Second);
    }
  }

private:
  Entry *First = EntryAt(&Queue, SwapFirst);
  Entry *Second = EntryAt(&Queue, SwapSecond);
};

/* ---- Promote the node before the tail, demote the node after the head ---- */

template <const Routines &L> class LibPromote final : public LibReorder<L> {
  using LibReorder<L>::List;

public:
  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      L.Promote(List, List->LListPtrTail->LLNodePtrPrev);
    }
  }
  bool Valid() override { return this->Whole(nullptr); }
};

class StdPromote final : public StdReorder {
public:
  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      List.splice(List.begin(), List, std::prev(List.end(), 2));
    }
  }
};

class TailqPromote final : public TailqReorder {
public:
  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      Entry *Moved = SecondToLastEntry(&Queue);
      TAILQ_REMOVE(&Queue, Moved, Link);
      TAILQ_INSERT_HEAD(&Queue, Moved, Link);
    }
  }
};

template <const Routines &L> class LibDemote final : public LibReorder<L> {
  using LibReorder<L>::List;

public:
  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      L.Demote(List, List->LListPtrHead->LLNodePtrNext);
    }
  }
  bool Valid() override { return this->Whole(nullptr); }
};

class StdDemote final : public StdReorder {
public:
  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      List.splice(List.end(), List, std::next(List.begin()));
    }
  }
};

class TailqDemote final : public TailqReorder {
public:
  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      Entry *Moved = SecondEntry(&Queue);
      TAILQ_REMOVE(&Queue, Moved, Link);
      TAILQ_INSERT_TAIL(&Queue, Moved, Link);
    }
  }
};

/* ---- Moves between the node after the head and the node before the tail -- */

/* Before: the node before the tail goes before the node after the head.
** After: the node after the head goes after the node before the tail. */
template <const Routines &L, char Where> class LibMove final : public LibReorder<L> {
  using LibReorder<L>::List;

public:
  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      LLNodePtr Second = List->LListPtrHead->LLNodePtrNext;
      LLNodePtr SecondToLast = List->LListPtrTail->LLNodePtrPrev;
      if constexpr (Where == Before) {
        L.Move(List, SecondToLast, Before, Second);
      } else {
        L.Move(List, Second, After, SecondToLast);
      }
    }
  }
  bool Valid() override { return this->Whole("LLNode_Insert"); }
};

template <char Where> class StdMoveSplice final : public StdReorder {
public:
  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      auto Second = std::next(List.begin());
      auto SecondToLast = std::prev(List.end(), 2);
      if constexpr (Where == Before) {
        List.splice(Second, List, SecondToLast);
      } else {
        List.splice(std::next(SecondToLast), List, Second);
      }
    }
  }
};

template <char Where> class TailqMoveRelink final : public TailqReorder {
public:
  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      Entry *Second = SecondEntry(&Queue);
      Entry *SecondToLast = SecondToLastEntry(&Queue);
      if constexpr (Where == Before) {
        TAILQ_REMOVE(&Queue, SecondToLast, Link);
        TAILQ_INSERT_BEFORE(Second, SecondToLast, Link);
      } else {
        TAILQ_REMOVE(&Queue, Second, Link);
        TAILQ_INSERT_AFTER(&Queue, SecondToLast, Second, Link);
      }
    }
  }
};

template <char Where> class StdMoveNewNode final : public StdReorder {
public:
  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      auto Second = std::next(List.begin());
      auto SecondToLast = std::prev(List.end(), 2);
      if constexpr (Where == Before) {
        List.insert(Second, *SecondToLast);
        List.erase(SecondToLast);
      } else {
        List.insert(std::next(SecondToLast), *Second);
        List.erase(Second);
      }
    }
  }
};

template <char Where> class TailqMoveNewEntry final : public TailqReorder {
public:
  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      Entry *Second = SecondEntry(&Queue);
      Entry *SecondToLast = SecondToLastEntry(&Queue);
      Entry *Moved = Where == Before ? SecondToLast : Second;
      Entry *Made = NewEntry(Moved->Contents);
      if constexpr (Where == Before) {
        TAILQ_INSERT_BEFORE(Second, Made, Link);
      } else {
        TAILQ_INSERT_AFTER(&Queue, SecondToLast, Made, Link);
      }
      TAILQ_REMOVE(&Queue, Moved, Link);
      std::free(Moved);
    }
  }
};

} // namespace

std::vector<Case> ReorderCases() {
  const char *const Splice = "std::list's splice";
  const char *const NewNode = "std::list: insert anew, erase";
  return {
      {"swap", "LLNode_Swap of two middle nodes", Make<LibSwap<Archive>>, Make<StdSwap>,
       Make<TailqSwap>, RoutineTarget, false, Make<LibSwap<Shared>>},
      {"move_before", "LLNode_Move before, against a relink", Make<LibMove<Archive, Before>>,
       Make<StdMoveSplice<Before>>, Make<TailqMoveRelink<Before>>, NoTarget, false, nullptr,
       nullptr, Splice},
      {"move_after", "LLNode_Move after, against a relink", Make<LibMove<Archive, After>>,
       Make<StdMoveSplice<After>>, Make<TailqMoveRelink<After>>, NoTarget, false, nullptr, nullptr,
       Splice},
      {"move_before_new", "LLNode_Move before, against a new node", Make<LibMove<Archive, Before>>,
       Make<StdMoveNewNode<Before>>, Make<TailqMoveNewEntry<Before>>, RoutineTarget, false,
       Make<LibMove<Shared, Before>>, nullptr, NewNode},
      {"move_after_new", "LLNode_Move after, against a new node", Make<LibMove<Archive, After>>,
       Make<StdMoveNewNode<After>>, Make<TailqMoveNewEntry<After>>, RoutineTarget, false,
       Make<LibMove<Shared, After>>, nullptr, NewNode},
      {"promote", "LLNode_PromoteToHead of a middle node", Make<LibPromote<Archive>>,
       Make<StdPromote>, Make<TailqPromote>, RoutineTarget, false, Make<LibPromote<Shared>>},
      {"demote", "LLNode_DemoteToTail of a middle node", Make<LibDemote<Archive>>, Make<StdDemote>,
       Make<TailqDemote>, RoutineTarget, false, Make<LibDemote<Shared>>},
  };
}
