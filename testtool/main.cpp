// lltest: the interactive test tool of the list library, on the real
// console (standard input and output) with the transcript in the current
// directory.
#include "console/posix_device.h"
#include "session.h"

int main() {
  PosixDevice Device;
  RunSession(&Device);
  return 0;
}
