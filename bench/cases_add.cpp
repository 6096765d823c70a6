/*
** Adding and deleting: a stack or a queue filled to the most nodes a list
** counts and emptied again, at either end; and one record inserted beside
** a known middle node and deleted again.  Every variant allocates a
** contents block per add and frees it with the node.  The library's ways
** run through the archive and through the shared library.
*/
#include <iterator>

#include "cases.h"
#include "lists.h"

namespace {

// Times filling and emptying a list, and inserting and deleting beside a fixed middle node, with
// class templates whose parameters pick the end or the side at compile time. Each Run leaves the
// list at the length it found, so batches follow one another without a Prepare, and the
// destructors free what is left. The library's classes take a Routines table as a template
// parameter, so one source serves both builds. AddCases joins the instantiations into rows; the
// ends or sides named for the ways of one row have to agree, or the row compares different work.
enum class End { Head, Tail };

/* ---- Fill to FullLength, then empty ------------------------------------- */

template <const Routines &L, AddRoutine Add, EndRoutine Delete>
class LibFillDrain final : public Variant {
public:
  LibFillDrain() : List(L.Create()) {}
  ~LibFillDrain() override { L.Delete(List); }

  void Run() override {
    // Index runs from 0 to 32766, so the cast to int16_t loses nothing, and the list stops exactly
    // at the most nodes it counts.
    for (int Index = 0; Index < FullLength; Index++) {
      (L.*Add)(List, NewContents(static_cast<int16_t>(Index)));
    }
    // As many deletes as adds: a node left over would make the next batch fill past FullLength.
    for (int Index = 0; Index < FullLength; Index++) {
      (L.*Delete)(List);
    }
  }
  bool Valid() override { return List->LListLength == 0 && L.Err()->Msg == nullptr; }

private:
  LListPtr List;
};

template <End AddAt, End DeleteAt> class StdFillDrain final : public Variant {
public:
  ~StdFillDrain() override { DeleteStdList(List); }

  void Run() override {
    for (int Index = 0; Index < FullLength; Index++) {
      Record *Contents = NewContents(static_cast<int16_t>(Index));
      // Decided at compile time, so the timed loop carries no test of the end.
      if constexpr (AddAt == End::Tail) {
        List.push_back(Contents);
      } else {
        List.push_front(Contents);
      }
    }
    for (int Index = 0; Index < FullLength; Index++) {
      if constexpr (DeleteAt == End::Tail) {
        // The list holds only pointers, so the record is freed first; after pop_back its address
        // would be lost.
        std::free(List.back());
        List.pop_back();
      } else {
        std::free(List.front());
        List.pop_front();
      }
    }
  }

private:
  StdList List;
};

template <End AddAt, End DeleteAt> class TailqFillDrain final : public Variant {
public:
  // An empty TAILQ head holds the address of its own first field, so it has to be set up before
  // the first insertion and must not move afterwards; Variant's deleted copying keeps it in place.
  TailqFillDrain() { TAILQ_INIT(&Queue); }
  ~TailqFillDrain() override { DeleteTailq(&Queue); }

  void Run() override {
    for (int Index = 0; Index < FullLength; Index++) {
      Entry *Made = NewEntry(NewContents(static_cast<int16_t>(Index)));
      if constexpr (AddAt == End::Tail) {
        TAILQ_INSERT_TAIL(&Queue, Made, Link);
      } else {
        TAILQ_INSERT_HEAD(&Queue, Made, Link);
      }
    }
    for (int Index = 0; Index < FullLength; Index++) {
      if constexpr (DeleteAt == End::Tail) {
        DeleteEntry(&Queue, TAILQ_LAST(&Queue, EntryQueue));
      } else {
        DeleteEntry(&Queue, TAILQ_FIRST(&Queue));
      }
    }
  }

private:
  EntryQueue Queue;
};

/* ---- Insert beside a middle node, delete the new node again -------------- */

constexpr char Before = 0;
// Before and After also go unchanged to the library's Insert as its Where argument, so their
// values are not free to choose here.
constexpr char After = 1;

template <const Routines &L, char Where> class LibInsertDelete final : public Variant {
public:
  // Middle is looked up in List, so List has to stay declared first: members are initialised in
  // the order of their declaration. The position is 1000 / 2 = 500, counted from 1.
  LibInsertDelete()
      : List(BuildLibList<L>(OrderedKeys(ShortLength))), Middle(L.FindSub(List, ShortLength / 2)) {}
  ~LibInsertDelete() override { L.Delete(List); }

  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      L.Insert(List, Where, Middle, NewContents(0));
      // The new node is reached as Middle's neighbour on the side it was inserted. Middle itself
      // is never deleted, so the pointer found in the constructor serves every batch.
      L.DelNode(List, Where == Before ? Middle->LLNodePtrPrev : Middle->LLNodePtrNext);
    }
  }
  bool Valid() override { return List->LListLength == ShortLength && L.Err()->Msg == nullptr; }

private:
  LListPtr List;
  LLNodePtr Middle;
};

template <char Where> class StdInsertDelete final : public Variant {
public:
  // begin() is position 1, so 499 steps lead to the 500th node, the same one the library's way
  // uses.
  StdInsertDelete()
      : List(BuildStdList(OrderedKeys(ShortLength))),
        Middle(std::next(List.begin(), ShortLength / 2 - 1)) {}
  ~StdInsertDelete() override { DeleteStdList(List); }

  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      // std::list inserts in front of the iterator it is given, so "after Middle" means in front
      // of Middle's successor. Other iterators stay valid through insert and erase, which lets
      // Middle be kept.
      auto Made = List.insert(Where == Before ? Middle : std::next(Middle), NewContents(0));
      std::free(*Made);
      List.erase(Made);
    }
  }

private:
  StdList List;
  StdList::iterator Middle;
};

template <char Where> class TailqInsertDelete final : public Variant {
public:
  TailqInsertDelete() {
    // The queue has to be filled before EntryAt can find the 500th entry, so Middle is set here
    // and not by its initialiser.
    BuildTailq(&Queue, OrderedKeys(ShortLength));
    Middle = EntryAt(&Queue, ShortLength / 2);
  }
  ~TailqInsertDelete() override { DeleteTailq(&Queue); }

  void Run() override {
    for (int Count = 0; Count < OperationBatch; Count++) {
      Entry *Made = NewEntry(NewContents(0));
      if constexpr (Where == Before) {
        // Inserting before needs no queue head, as an entry knows the link that points to it;
        // inserting after may have to move the head's tail pointer.
        TAILQ_INSERT_BEFORE(Middle, Made, Link);
      } else {
        TAILQ_INSERT_AFTER(&Queue, Middle, Made, Link);
      }
      DeleteEntry(&Queue, Made);
    }
  }

private:
  EntryQueue Queue;
  Entry *Middle = nullptr;
};

} // namespace

/* The library's way of a filling case, through the build L. */
template <const Routines &L, AddRoutine Add, EndRoutine Delete> MakeVariant FillDrain() {
  // Gives the address of the factory, so no list is built until the case's maker is called.
  return Make<LibFillDrain<L, Add, Delete>>;
}

std::vector<Case> AddCases() {
  // A template argument has to be a constant expression, hence constexpr.
  constexpr AddRoutine AtHead = &Routines::AddAtHead;
  // The values fill Case's fields by position, so the false for CountsCalls has to be written out
  // for Shared to follow it.
  return {
      {"stack_tail", "add 32767 at tail, delete at tail (Stack_Push/Pop)",
       FillDrain<Archive, &Routines::StackPush, &Routines::StackPop>(),
       Make<StdFillDrain<End::Tail, End::Tail>>, Make<TailqFillDrain<End::Tail, End::Tail>>,
       RoutineTarget, false, FillDrain<Shared, &Routines::StackPush, &Routines::StackPop>()},
      {"queue_tail", "add 32767 at tail, delete at head (Que_Push/Pop)",
       FillDrain<Archive, &Routines::QuePush, &Routines::QuePop>(),
       Make<StdFillDrain<End::Tail, End::Head>>, Make<TailqFillDrain<End::Tail, End::Head>>,
       RoutineTarget, false, FillDrain<Shared, &Routines::QuePush, &Routines::QuePop>()},
      {"stack_head", "add 32767 at head, delete at head",
       FillDrain<Archive, AtHead, &Routines::DelHead>(), Make<StdFillDrain<End::Head, End::Head>>,
       Make<TailqFillDrain<End::Head, End::Head>>, RoutineTarget, false,
       FillDrain<Shared, AtHead, &Routines::DelHead>()},
      {"queue_head", "add 32767 at head, delete at tail",
       FillDrain<Archive, AtHead, &Routines::DelTail>(), Make<StdFillDrain<End::Head, End::Tail>>,
       Make<TailqFillDrain<End::Head, End::Tail>>, RoutineTarget, false,
       FillDrain<Shared, AtHead, &Routines::DelTail>()},
      {"insert_before", "insert before a middle node, delete it",
       Make<LibInsertDelete<Archive, Before>>, Make<StdInsertDelete<Before>>,
       Make<TailqInsertDelete<Before>>, RoutineTarget, false,
       Make<LibInsertDelete<Shared, Before>>},
      {"insert_after", "insert after a middle node, delete it",
       Make<LibInsertDelete<Archive, After>>, Make<StdInsertDelete<After>>,
       Make<TailqInsertDelete<After>>, RoutineTarget, false, Make<LibInsertDelete<Shared, After>>},
  };
}
