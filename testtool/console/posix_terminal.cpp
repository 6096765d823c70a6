#include "console/posix_terminal.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

namespace {

/* The terminal's own mode, and raw mode, while a key read has it; the
** signal handlers read them. */
struct termios CookedMode;
struct termios RawMode;
volatile sig_atomic_t RawNow = 0;

} // namespace

bool ReadCookedMode() { return tcgetattr(STDIN_FILENO, &CookedMode) == 0; }

bool TakeRawMode() {
  if (RawNow) {
    return true;
  }
  /* The mode may have been changed since the last key read (at a word
  ** prompt, or while the tool was stopped). */
  if (!ReadCookedMode()) {
    return false;
  }
  RawMode = CookedMode;
  RawMode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
  /* ICRNL stays as the terminal has it, so that Enter typed during a key
  ** read is the line feed that ends a line of answers typed ahead. */
  RawMode.c_iflag &= ~static_cast<tcflag_t>(INLCR | IGNCR | IXON | ISTRIP);
  RawMode.c_cc[VMIN] = 1;
  RawMode.c_cc[VTIME] = 0;
  /* Marked first, so that a stop signal during the switch puts the
  ** terminal's mode back; TCSANOW keeps what was typed ahead. */
  RawNow = 1;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &RawMode) != 0) {
    RawNow = 0;
    return false;
  }
  return true;
}

void PutCookedModeBack() {
  if (RawNow) {
    tcsetattr(STDIN_FILENO, TCSANOW, &CookedMode);
    RawNow = 0;
  }
}

bool RawModeOn() { return RawNow != 0; }

void RetakeRawMode() {
  tcsetattr(STDIN_FILENO, TCSANOW, &RawMode);
  RawNow = 1;
}
