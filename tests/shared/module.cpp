// A C++ module that uses the shared list library through the C++ layer:
// a sort by a lambda, whose callable the layer keeps per thread, then a
// refusal read back from LL_Err.
#include <cstring>

#include "llist.hpp"
#include "module.h"

extern "C" const char *ModuleRun(void) {
  listlib::unique_list List(LList_Create());
  for (int Value : {3, 1, 2}) {
    listlib::push_back<int>(List, Value);
  }
  listlib::sort<int>(List,
                     [](const int &Placed, const int &Compared) { return Placed < Compared; });
  if (LL_Err.Msg != nullptr || std::strcmp(LL_Err.Routine, "LList_Sort") != 0) {
    return "the sort did not read as done in LL_Err";
  }
  int Expected = 1;
  for (int Value : listlib::contents<int>(List)) {
    if (Value != Expected++) {
      return "the sort left the list out of order";
    }
  }
  LLNode_FindSub(List.get(), 0);
  if (LL_Err.Msg == nullptr || std::strcmp(LL_Err.Msg, "INVALID Subscript") != 0) {
    return "a bad position was not refused in LL_Err";
  }
  return nullptr;
}
