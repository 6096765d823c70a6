// Included below C++17, the C++ layer stops with one error that names the
// standard it needs.
#include <listlib/llist.hpp>

int main() { return 0; }
