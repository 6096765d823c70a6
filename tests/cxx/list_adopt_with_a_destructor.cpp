// A C list cannot be adopted as a list of elements with a destructor: C
// code that deletes from it would free blocks without running it.
#include <string>

#include <listlib/llist.hpp>

int main() {
  listlib::list<std::string> Names = listlib::list<std::string>::adopt(LList_Create());
  return Names.empty() ? 0 : 1;
}
