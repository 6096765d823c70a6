/*
** Built against the installed library through find_package alone: a sort,
** a move, a refused search, and the C++ layer.  Exits nonzero at the first
** wrong result.
*/
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include <listlib/llist.hpp>

namespace {

// Builds one list through the C calls, sorts it, moves a node and asks for a position past the
// end, then does a similar round on an owned list through the C++ layer. Each step starts from the
// order the one before left, and Values reads that order back for comparison. Less returns 1 when
// Placed is the smaller, which makes the sort ascending.
int16_t Less(VoidPtr Placed, VoidPtr Compared) {
  return static_cast<int16_t>(*static_cast<int *>(Placed) < *static_cast<int *>(Compared));
}

// Follows the next links only, so the back links go unchecked; an empty list gives an empty
// vector.
std::vector<int> Values(LListPtr List) {
  std::vector<int> Seen;
  for (LLNodePtr Node = List->LListPtrHead; Node != nullptr; Node = Node->LLNodePtrNext) {
    Seen.push_back(*static_cast<int *>(Node->LLNodePtrContents));
  }
  return Seen;
}

int Wrong(const char *What) {
  std::fprintf(stderr, "C++ consumer: %s\n", What);
  return 1;
}

} // namespace

int main() {
  LListPtr List = LList_Create();
  for (int Value : {5, 3, 9, 1}) {
    auto *Contents = static_cast<int *>(std::malloc(sizeof(int)));
    *Contents = Value;
    LLNode_AddAtTail(List, Contents);
  }
  LList_Sort(List, Less);
  if (Values(List) != std::vector<int>{1, 3, 5, 9}) {
    return Wrong("the sort did not give 1 3 5 9");
  }

  // Subscripts count from 1: in 1 3 5 9, position 4 is the 9 and position 2 the 3, and 0 puts the
  // node before it.
  LLNode_Move(List, LLNode_FindSub(List, 4), 0, LLNode_FindSub(List, 2));
  if (Values(List) != std::vector<int>{1, 9, 3, 5} || LL_Err.Msg != nullptr ||
      std::strcmp(LL_Err.Routine, "LLNode_Insert") != 0) {
    return Wrong("moving 9 before 3 did not give 1 9 3 5");
  }

  if (LLNode_FindSub(List, 5) != nullptr || LL_Err.Msg == nullptr ||
      std::strcmp(LL_Err.Msg, "INVALID Subscript") != 0) {
    return Wrong("position 5 of 4 was not refused");
  }
  LList_Delete(List);

  // The header-only C++ layer, installed beside the C header.
  listlib::unique_list Owned = listlib::unique_list::create();
  for (int Value : {2, 4, 1}) {
    if (listlib::push_back<int>(Owned, Value) == nullptr) {
      return Wrong("the C++ layer's push_back was refused");
    }
  }
  listlib::sort<int>(Owned, [](const int &A, const int &B) { return A < B; });
  auto Items = listlib::contents<int>(Owned);
  // In the sorted 1 2 4 the second item is the 2.
  listlib::erase(Owned, std::next(Items.begin()));
  if (Values(Owned.get()) != std::vector<int>{1, 4} || *Items.begin() != 1 || Items.back() != 4) {
    return Wrong("the C++ layer's sort and erase did not give 1 4");
  }
  return 0;
}
