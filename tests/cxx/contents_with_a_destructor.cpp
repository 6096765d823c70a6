// Contents with a destructor are refused: the list frees its contents with
// free() and would never run it, so the string's own block would leak.
#include <string>

#include <listlib/llist.hpp>

struct Named {
  std::string name;
};

int main() {
  listlib::unique_list List = listlib::unique_list::create();
  listlib::push_back<Named>(List, "leaked");
  return 0;
}
