/*
** input.h -- the keyboard: keys and words from one input stream.
**
** Input is UTF-8 and is decoded into CP437, the tool's one-byte character
** set (a character CP437 lacks becomes '?', a byte that is not valid UTF-8
** is taken as the CP437 byte itself).
**
** One input stream, two kinds of read.  Con_ReadWord takes a whole line
** into its own store whenever that store holds no further word, and hands
** out words from it; Con_ReadKey takes the next key from what the word
** reader has not taken.  So words typed ahead on a line answer the
** following word prompts, and key reads never take them.  An escape
** sequence (a cursor or function key) is one key, and inside a line it
** separates words without being part of one.
**
** The end of input, a failed read (told on standard error), or SIGINT,
** SIGTERM or SIGHUP ends the session: the read that meets it returns its
** end value, and from then on Con_AtEnd() is true and every further read
** returns the end value at once.  The caller then shuts down as Exit does.
**
** Console output is flushed before every read, so a prompt is on the
** screen before its answer is read.  The state is static: reading needs
** no heap.
*/
#ifndef TESTTOOL_CONSOLE_INPUT_H
#define TESTTOOL_CONSOLE_INPUT_H

#include <cstddef>

#include "console/device.h"
#include "console/word_limits.h"

/* Con_Begin attaches the input to a device with nothing read yet and no
** end met; Con_Finish takes it away, the terminal in its own mode again. */
void Con_AttachInput(ConsoleDevice *Device);
void Con_DetachInput();

enum KeyKind {
  KeyChar,   /* a key that produces a character: Key.Code is its CP437 byte */
  KeyNoChar, /* a function or cursor key, a lone escape sequence */
  KeyEnd     /* no key can be read: the session ends */
};

struct Key {
  KeyKind Kind;
  unsigned char Code; /* CP437 byte; meaningful for KeyChar only */
};

/* The next key, without echo.  On a terminal the read is raw (no line
** buffering, no echo, signals kept) and the terminal's mode is restored
** before it returns. */
Key Con_ReadKey();

/* The next word, cut to Size - 1 characters (the rest of that word is
** dropped) and terminated.  Words are separated by blanks, every control
** character and every escape sequence: ESC "[", bytes from 32 to 63 and a
** final byte from "@" to "~", or ESC "O" and a byte from "@" to "~"; a
** sequence cut short ends before the byte that cannot belong to it, and a
** lone ESC is a separator by itself.  Returns false, with Buffer empty,
** when no word can be read.  Words are kept from the line at most
** NameWordMax characters long, so a larger buffer gets no more.  When the
** device echoes words, the word as kept is also written to the console,
** with a line end. */
bool Con_ReadWord(char *Buffer, std::size_t Size);

/* The one test that the session is over: true once the input has ended or
** a terminating signal arrived, and while no device is attached. */
bool Con_AtEnd();

/* True when the input ended with a read that failed.  The failure has been
** told once on standard error ("lltest: cannot read standard input: ...");
** the session ends as at the end of input. */
bool Con_InputFailed();

#endif /* TESTTOOL_CONSOLE_INPUT_H */
