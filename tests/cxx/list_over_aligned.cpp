// A list of elements that need more alignment than malloc() gives is
// refused: their blocks would be misaligned.
#include <listlib/llist.hpp>

struct alignas(64) Line {
  char bytes[64];
};

int main() {
  listlib::list<Line> Lines;
  return Lines.empty() ? 0 : 1;
}
