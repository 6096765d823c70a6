/*
** transcript_format.h -- the one home of the transcript's format: the
** fixed texts that the tool writes into it and that a replay reads back,
** and caret notation for control characters.  Text is CP437, as the
** transcript stores it (console/cp437.h has the encoding).
**
** A run opens with three empty lines, directly followed by the pointer-size
** line.  A selection record, two empty lines after whatever came before,
** is "Enter Selection ───> K = label": the key typed at the menu and its
** label.  A prompt line is "Enter ... ───> answer": the prompt's words, the
** arrow and the word or number it took.  The pause line marks each place
** where a key was read after a command.
*/
#ifndef TESTTOOL_CONSOLE_TRANSCRIPT_FORMAT_H
#define TESTTOOL_CONSOLE_TRANSCRIPT_FORMAT_H

#include <cstddef>
#include <string_view>

#include "console/cp437.h"

/* The empty lines that open a run; they are the transcript's only. */
inline constexpr char RunOpeningLines[] = "\n\n\n";
/* The pointer-size line, up to the size and its line end. */
inline constexpr char PointerSizeText[] =
    "to show if pointers are near (2) or far (4): sizeof LLNodePtr=";
/* The empty lines before each selection record; the transcript's only. */
inline constexpr char SelectionGap[] = "\n\n";
/* The menu's prompt, the start of each selection record. */
inline constexpr const char *SelectionPrompt = "Enter Selection ───> "_cp437;
/* Between a selection record's key and its label. */
inline constexpr char KeyLabelSeparator[] = " = ";
/* The arrow of every prompt; its answer follows it. */
inline constexpr const char *ArrowText = "───> "_cp437;
/* The words every prompt line begins with. */
inline constexpr char PromptStart[] = "Enter ";
/* The words of the Key-for-Menu pause, at start-up and after a command. */
inline constexpr char PauseText[] = ".............................. Key for Menu";

/* Code as the transcript and the console show a key: the character
** itself, or caret notation for a control character (^M, ^[, ^?).  Text is
** terminated. */
void KeyText(unsigned char Code, char Text[3]);

/* The key that the text at the start of Shown names in KeyText's notation,
** and how many bytes that text takes (0 when Shown is empty).  A caret
** followed by no caret character is the caret key itself. */
std::size_t KeyFromText(std::string_view Shown, unsigned char &Code);

#endif /* TESTTOOL_CONSOLE_TRANSCRIPT_FORMAT_H */
