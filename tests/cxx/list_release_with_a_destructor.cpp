// A list of elements with a destructor cannot be handed to C code, which
// would free their blocks without running it.
#include <string>

#include <listlib/llist.hpp>

int main() {
  listlib::list<std::string> Names{"one", "two"};
  LList_Delete(Names.release());
  return 0;
}
