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

/* Short names for the rows of LLRoutine and LLErrMsg that llist.h names;
** the table test holds each of those names to its text.  NoRoutine stands
** for a null Routine, NoMsg for a null Msg. */
enum RoutineRow : int {
  NoRoutine = -1,
  RCreate = LL_ROUTINE_CREATE,
  RPrint = LL_ROUTINE_PRINT,
  RDelete = LL_ROUTINE_DELETE,
  RSort = LL_ROUTINE_SORT,
  RAddAtHead = LL_ROUTINE_ADD_AT_HEAD,
  RAddAtTail = LL_ROUTINE_ADD_AT_TAIL,
  RInsert = LL_ROUTINE_INSERT,
  RDelNode = LL_ROUTINE_DEL_NODE,
  RSwap = LL_ROUTINE_SWAP,
  RMove = LL_ROUTINE_MOVE,
  RPromote = LL_ROUTINE_PROMOTE_TO_HEAD,
  RDemote = LL_ROUTINE_DEMOTE_TO_TAIL,
  RFindData = LL_ROUTINE_FIND_DATA,
  RFindSub = LL_ROUTINE_FIND_SUB,
};

enum MsgRow : int {
  NoMsg = 0,
  MNullList = LL_MSG_NULL_LIST,
  MNullNode = LL_MSG_NULL_NODE,
  MNullDelete = LL_MSG_NULL_DELETE,
  MNullInsert = LL_MSG_NULL_INSERT,
  MNullFind = LL_MSG_NULL_FIND,
  MMemory = LL_MSG_MEMORY,
  MSubscript = LL_MSG_SUBSCRIPT,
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
