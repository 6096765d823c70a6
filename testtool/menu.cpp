#include "menu.h"

#include "command_list.h"
#include "console/cp437.h"
#include "console/input.h"
#include "console/output.h"
#include "console/transcript.h"
#include "console/transcript_format.h"
#include "mirror.h"

/* One row per command of the list, so each label stands at its
** command's selection; a label of more than 10 characters does not
** compile. */
#define MENU_LABEL(Label, Handler, NeedsList) Label,
const char MenuItem[MenuRows][MenuLabelSize] = {TOOL_COMMANDS(MENU_LABEL)};
#undef MENU_LABEL

namespace {

constexpr std::size_t EntriesPerRow = 5;

bool IsMenuKey(unsigned char Code) { return Code >= 'A' && Code <= 'A' + MenuRows - 1; }

/* Only "a" to "z" change. */
unsigned char FoldToUpper(unsigned char Code) {
  return Code >= 'a' && Code <= 'z' ? static_cast<unsigned char>(Code - 'a' + 'A') : Code;
}

/* The label of a key, empty for a key the menu has no row for. */
const char *KeyLabel(unsigned char Code) { return IsMenuKey(Code) ? MenuItem[Code - 'A'] : ""; }

/* The next key that produces a character, or the end. */
Key ReadCharKey() {
  Key Typed = Con_ReadKey();
  while (Typed.Kind == KeyNoChar) {
    Typed = Con_ReadKey();
  }
  return Typed;
}

} // namespace

void DisplayMenu() {
  if (!Con_Wanted()) {
    return;
  }
  Con_Printf("%s MENU SELECTIONS %s\n", "╔═════════════════════════════["_cp437,
             "]═════════════════════════════╗"_cp437);
  for (std::size_t i = 0; i < MenuRows; i++) {
    if (i % EntriesPerRow == 0) {
      Con_Printf("%s", "║"_cp437);
    }
    Con_Printf("  %c= %-10.10s", static_cast<int>('A' + i), MenuItem[i]);
    if ((i + 1) % EntriesPerRow == 0) {
      Con_Printf("%s", "  ║\n"_cp437);
    }
  }
}

int16_t MenuSelection() {
  unsigned char SelectedChar = ' ';
  while (!IsMenuKey(SelectedChar)) {
    ShowPrompt("%s", SelectionPrompt);
    Key Typed = ReadCharKey();
    if (Typed.Kind == KeyEnd) {
      return SelectionEnd;
    }
    char Echo[3];
    KeyText(Typed.Code, Echo);
    Con_Printf("%s\n", Echo);
    SelectedChar = FoldToUpper(Typed.Code);
    char Shown[3];
    KeyText(SelectedChar, Shown);
    /* The two empty lines before a selection record are the transcript's
    ** only. */
    Log_Write(SelectionGap, sizeof SelectionGap - 1);
    LogAnswer(SelectionPrompt, "%s%s%s", Shown, KeyLabelSeparator, KeyLabel(SelectedChar));
  }
  return static_cast<int16_t>(SelectedChar - 'A');
}
