/*
** format.h -- the console layer's text formatting: the part of printf that
** the tool uses, written out in pieces through a caller's writer, so that
** no text needs the heap and none is ever cut.
**
** Conversions: %s, %d, %c and %%, each with the flag "-" (left-aligned),
** a field width and a precision, either of them given as "*".  As in
** printf, the precision is the most characters of a %s and the fewest
** digits of a %d (a %d of 0 with precision 0 shows no digit).
*/
#ifndef TESTTOOL_CONSOLE_FORMAT_H
#define TESTTOOL_CONSOLE_FORMAT_H

#include <cstdarg>
#include <cstddef>

#include "console/word_limits.h"

/* The longest line the tool writes: the transcript's copy of the name
** prompt, "Enter name to insert  ───> " (27 characters), with a name of
** 119 characters (NameWordMax) and the line end.  Each formatted text is
** gathered in a buffer of this size and handed to the writer once it is
** complete or whenever the buffer is full, so a longer text is written in
** pieces, never cut. */
constexpr std::size_t LongestLine = 27 + NameWordMax + 1;

/* A writer takes each piece with the Context it was handed. */
using TextWriter = void (*)(void *Context, const char *Bytes, std::size_t Count);

/* Format and hand the result to Write, in one piece or more. */
void FormatText(TextWriter Write, void *Context, const char *Format, va_list Args)
    __attribute__((format(printf, 3, 0)));

/* The decimal digits of Magnitude written just before End, none for 0;
** where they begin.  There must be room for 10. */
char *DigitsBefore(char *End, unsigned Magnitude);

/* Value in decimal as %d shows it, at To (room for 11); the position
** after it. */
char *PutInteger(char *To, int Value);

#endif /* TESTTOOL_CONSOLE_FORMAT_H */
