/*
 * Pushes bytes through write() until all are out, an error stops it or the output is given up; an
 * optional trail records where the pieces landed.
 */
#include "console/posix_write.h"

#include <errno.h>
#include <poll.h>
#include <unistd.h>

#include "console/posix_signals.h"

namespace {

/* An appending write of Wrote bytes has just ended at the position. */
void Follow(int Fd, ssize_t Wrote, WriteTrail &Trail) {
  off_t At = lseek(Fd, 0, SEEK_CUR);
  if (At < 0) {
    Trail.Contiguous = false;
    return;
  }
  // With End at 100, a 20-byte write that ends at 150 began at 130, so 30 foreign bytes lie
  // between.
  if (Trail.End >= 0 && At - Wrote != Trail.End) {
    Trail.Contiguous = false;
  }
  if (Trail.Start < 0) {
    Trail.Start = At - Wrote;
  }
  Trail.End = At;
}

} // namespace

int WriteAll(int Fd, const char *Bytes, std::size_t Count, bool &GivenUp, WriteTrail *Trail) {
  while (Count > 0 && !GivenUp) {
    ssize_t Wrote = write(Fd, Bytes, Count);
    if (Wrote > 0 && Trail != nullptr) {
      Follow(Fd, Wrote, *Trail);
    }
    if (Wrote > 0) {
      Bytes += Wrote;
      Count -= static_cast<std::size_t>(Wrote);
      continue;
    }
    if (Wrote == 0) {
      return EIO;
    }
    int Error = errno;
    if (Error == EAGAIN || Error == EWOULDBLOCK) {
      struct pollfd Wait = {Fd, POLLOUT, 0};
      // A ready descriptor leaves Error 0 and the loop writes again; an interrupted wait leaves
      // EINTR for the give-up test.
      Error = poll(&Wait, 1, -1) < 0 ? errno : 0;
    }
    if (Error != 0 && Error != EINTR) {
      return Error;
    }
    if (Error == EINTR && StuckWriteGivesUp()) {
      GivenUp = true;
      return EINTR;
    }
  }
  return 0;
}
