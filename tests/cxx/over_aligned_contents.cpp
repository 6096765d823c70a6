// Contents that need more alignment than malloc() gives are refused.
#include <listlib/llist.hpp>

struct alignas(64) Line {
  char bytes[64];
};

int main() {
  listlib::unique_list List = listlib::unique_list::create();
  listlib::push_front<Line>(List);
  return 0;
}
