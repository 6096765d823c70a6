// Runs a fuzz target once over each file named on the command line, for
// builds without libFuzzer: the committed corpus is replayed by every test
// run, under whatever sanitizers the build has.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size);

int main(int argc, char **argv) {
  for (int i = 1; i < argc; i++) {
    std::ifstream In(argv[i], std::ios::binary);
    if (!In) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    std::vector<char> Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(Bytes.data()), Bytes.size());
  }
  std::printf("replayed %d inputs\n", argc - 1);
  return 0;
}
