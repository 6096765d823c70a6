/*
** console.h -- the tool's one way to the user: the console, the keyboard
** and the transcript file.
**
** Text inside the tool is code page 437, one byte a character.  The
** console (standard output) is UTF-8, so every byte of 128 and above is
** written as its CP437 character in UTF-8; the transcript gets the CP437
** bytes as they are.  Input is UTF-8 and is decoded into CP437 (a
** character CP437 lacks becomes '?', a byte that is not valid UTF-8 is
** taken as the CP437 byte itself).
**
** One input stream, two kinds of read.  Con_ReadWord takes a whole line
** into its own store whenever that store holds no further word, and hands
** out words from it; Con_ReadKey takes the next key from what the word
** reader has not taken.  So words typed ahead on a line answer the
** following word prompts, and key reads never take them.  An escape
** sequence (a cursor or function key) is one key, and inside a line it
** separates words without being part of one.
**
** The end of input, a failed read, or SIGINT, SIGTERM or SIGHUP ends the
** session: the read that meets it returns its end value, and from then on
** Con_AtEnd() is true and every further read returns the end value at
** once.  The caller then shuts down as Exit does.
**
** Output is flushed before every read, so a prompt is on the screen
** before its answer is read.  Nothing here needs the heap: the layer's
** state is static, and text of any length is formatted and written in
** pieces (console/format.h).
**
** The transcript's first failed write, flush or close is told once on
** standard error with the file's name and the reason; from then on the
** transcript takes nothing more and Con_TranscriptLost() is true.
**
** A Console runs over a ConsoleDevice: the real terminal or pipe
** (console/posix_device.h) or memory (console/memory_device.h), so the
** tool's logic runs the same against a terminal, a pipe, a test and a
** fuzzer.
*/
#ifndef TESTTOOL_CONSOLE_CONSOLE_H
#define TESTTOOL_CONSOLE_CONSOLE_H

#include <cstdarg>
#include <cstddef>

#include "console/device.h"

/* Longest words kept: a number word, and a name word. */
constexpr std::size_t NumWordMax = 39;
constexpr std::size_t NameWordMax = 119;

/* The store for the words of one line, each followed by one blank.  The
** words of a line that do not fit are dropped, from the first that does
** not fit on; the line is still read to its end. */
constexpr std::size_t TypedAheadStoreSize = std::size_t{64} * 1024;

enum KeyKind {
  KeyChar,   /* a key that produces a character: Key.Code is its CP437 byte */
  KeyNoChar, /* a function or cursor key, a lone escape sequence */
  KeyEnd     /* no key can be read: the session ends */
};

struct Key {
  KeyKind Kind;
  unsigned char Code; /* CP437 byte; meaningful for KeyChar only */
};

/* Attach the console layer to Device for one session; resets all reading
** state and the end flag.  The device must outlive the session. */
void Con_Begin(ConsoleDevice *Device);
/* Flush console output, restore the terminal; the layer is detached. */
void Con_Finish();

/* Formatted CP437 text to the console (converted to UTF-8). */
void Con_Printf(const char *Format, ...) __attribute__((format(printf, 1, 2)));
/* Formatted CP437 text to the transcript, byte for byte; nothing while no
** transcript is open. */
void Log_Printf(const char *Format, ...) __attribute__((format(printf, 1, 2)));
/* The same two, for callers that pass their own arguments on. */
void Con_VPrintf(const char *Format, va_list Args) __attribute__((format(printf, 1, 0)));
void Log_VPrintf(const char *Format, va_list Args) __attribute__((format(printf, 1, 0)));

/* Open the transcript file "TOLMARK" for reading and appending (created
** when absent); false when it cannot be opened. */
bool Con_OpenTranscript();
void Con_FlushTranscript();
void Con_CloseTranscript();
/* True once a write, flush or close of the transcript has failed. */
bool Con_TranscriptLost();

/* Clear the screen (ESC [H ESC [2J), only when the console is a terminal. */
void Con_ClearScreen();

/* The next key, without echo.  On a terminal the read is raw (no line
** buffering, no echo, signals kept) and the terminal's mode is restored
** before it returns. */
Key Con_ReadKey();

/* The printable form of a key that produces a character: the character
** itself, or caret notation for a control character (^M, ^[, ^?).  Text is
** CP437 and terminated; Text must hold 3 bytes. */
void Con_KeyText(unsigned char Code, char Text[3]);

/* The next word, cut to Size - 1 characters (the rest of that word is
** dropped) and terminated.  Words are separated by blanks, every control
** character and every escape sequence: ESC "[", bytes from 32 to 63 and a
** final byte from "@" to "~", or ESC "O" and a byte from "@" to "~"; a
** sequence cut short ends before the byte that cannot belong to it, and a
** lone ESC is a separator by itself.  Returns false, with Buffer empty,
** when no word can be read.  Words are kept from the line at most
** NameWordMax characters long, so a larger buffer gets no more. */
bool Con_ReadWord(char *Buffer, std::size_t Size);

/* The one test that the session is over: true once the input has ended or
** a terminating signal arrived, and while no device is attached. */
bool Con_AtEnd();

#endif /* TESTTOOL_CONSOLE_CONSOLE_H */
