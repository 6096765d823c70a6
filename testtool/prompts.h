/*
** prompts.h -- asking for record numbers and for new records.
**
** Each prompt is shown on the console after the 30-column prompt field and
** waits for one word; once the word is read, the transcript gets the
** prompt's words with the answer as taken (a number after conversion, a
** name as read), also for an answer that is then refused.  Number prompts
** accept only numbers above 0 and ask again otherwise.
**
** At the end of input no answer is invented: the prompt that met the end
** writes nothing more, the routine returns at once with nothing found or
** added, and Con_AtEnd() tells the caller that the session is over.
*/
#ifndef TESTTOOL_PROMPTS_H
#define TESTTOOL_PROMPTS_H

#include <cstddef>
#include <cstdint>

#include "llist.h"

/* Buffers for one typed word: a number word of at most 39 characters, a
** name word of at most 119. */
constexpr std::size_t NumStrSize = 40;
constexpr std::size_t NameStrSize = 120;

/* Show the prompt (Prompt, formatted, after the prompt field) until a
** number above 0 is typed; NumStr is a NumStrSize buffer for the word.
** False at the end of input. */
bool AskPositiveNumber(char *NumStr, int16_t *Number, const char *Prompt, ...)
    __attribute__((format(printf, 3, 4)));

/* Ask for the number of a record ("Enter number <Msg> ───> ") until one
** above 0 is typed; the first node from the head with that number, or null
** after "Data NOT FOUND" (or at the end of input, silently). */
LLNodePtr GetNumPtr(LListPtr List, const char *Msg);

/* Ask for a name not yet in the list, then for a number above 0 not yet in
** the list; a refused number asks for the number again, never the name.
** NewName is the caller's NameStrSize buffer.  True with both answers
** stored; false when the input ended first. */
bool GetNewUserData(LListPtr List, char *NewName, int16_t *NewNumber, const char *Msg);

/* The routines that link new contents in at one end of a list. */
using AddFunction = void (*)(LListPtr List, VoidPtr NodeContent);

/* Have a new record entered, make it and hand it to LLAddFunction.  A
** record that cannot be allocated is reported here; the library's own
** outcome stays in LL_Err for the main loop, and a record it refused is
** freed. */
void AddData(LListPtr List, AddFunction LLAddFunction);

/* Ask for the record next to which the new one goes ("Data NOT FOUND" ends
** the command), have the new record entered, and insert it before (Where
** 0) or after (1) that record, with the same ownership rules as AddData. */
void AddInsert(LListPtr List, char Where);

#endif /* TESTTOOL_PROMPTS_H */
