/*
** list_check.h -- checks of a list's structure and of LL_Err, shared by
** the unit tests, the model test and the fuzzer.  Each check returns an
** empty string when all is well, else what is wrong.
*/
#ifndef LL_LIST_CHECK_H
#define LL_LIST_CHECK_H

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "counting_heap.h"
#include "llist.h"

namespace llcheck {

/* Rows of LLRoutine, numbered here on their own so that a routine naming
** the wrong row is caught.  NoRoutine stands for a null Routine. */
enum RoutineRow : int {
  NoRoutine = -1,
  RCreate = 1,
  RPrint = 2,
  RDelete = 3,
  RSort = 4,
  RAddAtHead = 5,
  RAddAtTail = 6,
  RInsert = 7,
  RDelNode = 10,
  RSwap = 11,
  RMove = 12,
  RPromote = 13,
  RDemote = 14,
  RFindData = 15,
  RFindSub = 16,
};

/* Rows of LLErrMsg; NoMsg stands for a null Msg. */
enum MsgRow : int {
  NoMsg = 0,
  MNullList = 1,
  MNullNode = 2,
  MNullDelete = 3,
  MNullInsert = 4,
  MNullFind = 5,
  MMemory = 6,
  MSubscript = 7,
};

inline const char *RoutineText(int Row) { return Row == NoRoutine ? nullptr : LLRoutine[Row]; }
inline const char *MsgText(int Row) { return Row == NoMsg ? nullptr : LLErrMsg[Row]; }

/* Builds a message by appending, which also keeps g++ 12's false
** -Wrestrict alarm on "literal" + std::string away. */
inline std::string Join(std::initializer_list<std::string_view> Parts) {
  std::string Text;
  for (std::string_view Part : Parts) {
    Text += Part;
  }
  return Text;
}

inline std::string Shown(const char *Text) {
  return Text == nullptr ? std::string("(null)") : Join({"\"", Text, "\""});
}

/* LL_Err must point at exactly these rows (pointers compared, not texts). */
inline std::string CheckErr(int Routine, int Msg) {
  if (LL_Err.Routine == RoutineText(Routine) && LL_Err.Msg == MsgText(Msg)) {
    return "";
  }
  return Join({"LL_Err is {", Shown(LL_Err.Routine), ", ", Shown(LL_Err.Msg), "}, expected {",
               Shown(RoutineText(Routine)), ", ", Shown(MsgText(Msg)), "}"});
}

/* The contents block the tests hand to the library. */
struct Item {
  int Key;
  unsigned Serial;
};

inline Item *NewItem(int Key, unsigned Serial = 0) {
  auto Block = static_cast<Item *>(TrackedAlloc(sizeof(Item)));
  Block->Key = Key;
  Block->Serial = Serial;
  return Block;
}

inline int KeyOf(VoidPtr Contents) { return static_cast<const Item *>(Contents)->Key; }

/* List must hold Size nodes, the one at position I holding ContentsAt(I),
** linked both ways: head's previous and tail's next null, every next
** matched by a previous, head, tail and count agreeing.  Where NodeAt(I)
** is not null, position I must be that very node.  The walk is bounded,
** so a cycle is reported, not followed. */
template <typename ContentsFn, typename NodeFn>
std::string CheckListBy(LListPtr List, size_t Size, ContentsFn ContentsAt, NodeFn NodeAt) {
  if (List->LListLength != static_cast<int16_t>(Size)) {
    return Join({"count ", std::to_string(List->LListLength), ", expected ", std::to_string(Size)});
  }
  LLNodePtr Prev = nullptr;
  LLNodePtr Node = List->LListPtrHead;
  size_t At = 0;
  auto Wrong = [&At](const char *What) {
    return Join({"position ", std::to_string(At + 1), ": ", What});
  };
  for (; Node != nullptr && At < Size; At++) {
    if (Node->LLNodePtrPrev != Prev) {
      return Wrong("previous link does not point back at the node before");
    }
    if (Node->LLNodePtrContents != ContentsAt(At)) {
      return Wrong("wrong contents");
    }
    LLNodePtr Kept = NodeAt(At);
    if (Kept != nullptr && Kept != Node) {
      return Wrong("holds its contents in another node than before");
    }
    Prev = Node;
    Node = Node->LLNodePtrNext;
  }
  if (At < Size) {
    return Join({"the chain from the head ends after ", std::to_string(At), " nodes, expected ",
                 std::to_string(Size)});
  }
  if (Node != nullptr) {
    return Join({"the chain from the head goes on past ", std::to_string(Size), " nodes"});
  }
  if (List->LListPtrTail != Prev) {
    return Size == 0 ? "empty list with a tail" : "tail is not the last node";
  }
  return "";
}

/* List must hold exactly Contents, head first, and where Nodes[i] is set,
** position i must be that very node. */
inline std::string CheckList(LListPtr List, const std::vector<VoidPtr> &Contents,
                             const std::vector<LLNodePtr> *Nodes = nullptr) {
  return CheckListBy(
      List, Contents.size(), [&](size_t I) { return Contents[I]; },
      [&](size_t I) { return Nodes != nullptr ? (*Nodes)[I] : nullptr; });
}

/* The nodes of a well-formed list, head first. */
inline std::vector<LLNodePtr> NodesOf(LListPtr List) {
  std::vector<LLNodePtr> Nodes;
  for (LLNodePtr Node = List->LListPtrHead; Node != nullptr; Node = Node->LLNodePtrNext) {
    Nodes.push_back(Node);
  }
  return Nodes;
}

inline std::vector<VoidPtr> ContentsOf(LListPtr List) {
  std::vector<VoidPtr> Contents;
  for (LLNodePtr Node = List->LListPtrHead; Node != nullptr; Node = Node->LLNodePtrNext) {
    Contents.push_back(Node->LLNodePtrContents);
  }
  return Contents;
}

} // namespace llcheck

#endif /* LL_LIST_CHECK_H */
