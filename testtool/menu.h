/*
** menu.h -- the one-key menu: its labels, its display and the reading of
** a selection.
*/
#ifndef TESTTOOL_MENU_H
#define TESTTOOL_MENU_H

#include <cstddef>
#include <cstdint>

constexpr std::size_t MenuRows = 20;
constexpr std::size_t MenuLabelSize = 11; /* at most 10 characters and the terminator */

/* Selections by number; key "A" is 0, key "T" is 19. */
constexpr int16_t SelExit = 19;
/* MenuSelection's answer when the input ended before a selection. */
constexpr int16_t SelectionEnd = -1;

/* The label of each selection, in key order "A" to "T", from the list of
** commands (command_list.h). */
extern const char MenuItem[MenuRows][MenuLabelSize];

/* The heading and four rows of five entries, console only. */
void DisplayMenu();

/*
** Prompt for a key until one of "A" to "T" (either case) is typed and
** return its selection, 0 to 19.  Each key that produces a character is
** echoed (control characters in caret notation) with a line end, and gets
** a selection record in the transcript: the key, upper-cased, and its
** label, empty for a key outside the menu.  A key that produces no
** character is ignored.  SelectionEnd when the input ends; the prompt that
** met the end writes nothing more.
*/
int16_t MenuSelection();

#endif /* TESTTOOL_MENU_H */
