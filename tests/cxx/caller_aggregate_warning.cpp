// An aggregate made from a braced list with a field left out: the warning
// is the caller's, at the caller's line, whether the list goes to the
// helpers or to listlib::list<T>; the same fields given as arguments to
// be made in place raise none.
#include <listlib/llist.hpp>

struct Task {
  int id;
  int priority;
};

int main() {
  listlib::unique_list List = listlib::unique_list::create();
  listlib::push_back<Task>(List, 1);
  listlib::push_back<Task>(List, {2});
  listlib::list<Task> Tasks;
  Tasks.emplace_back(3);
  return 0;
}
