/*
 * Runs one session from welcome box to exit status. RunSession resets the list and the session's
 * locals, which the steps after it share, and goes on to open the transcript only once the
 * start-up pause has got a key. StartUp then writes the run's opening, CommandLoop passes each
 * selection to RunCommand until done is set, and ShutDown deletes the list before it closes the
 * transcript.
 */
#include "session.h"

#include "commands.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/transcript_format.h"
#include "display.h"
#include "menu.h"
#include "mirror.h"

// Null stands for no list, which is how ShutDown knows there is nothing to delete.
LListPtr DataList = nullptr;

namespace {

SessionLocals Locals;

/* The transcript file, in the current directory. */
constexpr char TranscriptName[] = "TOLMARK";

/* The top and bottom border of both boxes. */
constexpr auto BoxBorder =
    "█════════════════════════════════════════════════════════════════════════════█\n"_cp437;

// Each row carries its own line end, as ShowBox adds none; the row count is taken with sizeof, so
// rows can be added freely.
const char *const WelcomeBox[] = {
    BoxBorder,
    "║                   WELCOME to the WORLD of LINKED LISTS!                    ║\n"_cp437,
    "║────────────────────────────────────────────────────────────────────────────║\n"_cp437,
    "║ This test program has the two-fold purpose of                              ║\n"_cp437,
    "║     (1) displaying the functions available in the VORTANEX.OBJ library     ║\n"_cp437,
    "║     (2) providing a testing tool for those functions                       ║\n"_cp437,
    "║     (3) creating a TOLMARK file containing all output to document the tests║\n"_cp437,
    "║                                                                            ║\n"_cp437,
    "║ Its user interface is minimal in order for the source code to be simple and║\n"_cp437,
    "║ uncluttered with extras.  EXTREMELY documented source code is available to ║\n"_cp437,
    "║ demonstrate the calls to VORTANEX.OBJ functions.  Any program you write    ║\n"_cp437,
    "║ may use any type of data to be put into a list.  This test program has     ║\n"_cp437,
    "║ defined a list that contains records with a name (30 characters, no spaces ║\n"_cp437,
    "║ please) and a number, perhaps a registration number for that individual, in║\n"_cp437,
    "║ order to demonstrate in the source code, the entry of numeric and char data║\n"_cp437,
    "║                                                                            ║\n"_cp437,
    "║ When adding a new record to the list (to the head or tail, or inserting    ║\n"_cp437,
    "║ into a list), the user will be prompted for a new name and number to add to║\n"_cp437,
    "║ the list.                                                                  ║\n"_cp437,
    "║                                                                            ║\n"_cp437,
    "║ The menu has been shortened in order to use less screen space.  FindSubscr ║\n"_cp437,
    "║ represents Finding a Subscript, ie. finding the 6th item in the list as if ║\n"_cp437,
    "║ it were an array.                                                          ║\n"_cp437,
    BoxBorder,
};

const char *const ClosingBox[] = {
    BoxBorder,
    "║                                                                            ║\n"_cp437,
    "║      Thanks for testing VORTANEX.OBJ Object Oriented Class Library         ║\n"_cp437,
    "║                                                                            ║\n"_cp437,
    BoxBorder,
};

void ShowBox(const char *const *Lines, std::size_t Count) {
  for (std::size_t i = 0; i < Count; i++) {
    Con_Printf("%s", Lines[i]);
  }
}

/* The start-up pause, console only, any key; false at the end of input. */
bool StartupPause() {
  // At the end of input the caller skips the transcript altogether, so the file is not even
  // opened.
  ShowPrompt("%s", PauseText);
  if (Con_ReadKey().Kind == KeyEnd) {
    return false;
  }
  Con_Printf("\n");
  return true;
}

/* One pass per command.  The end of input, met in any read of a command,
** ends the session as Exit does: no after-command display follows. */
void CommandLoop() {
  Locals.done = 0;
  // Nothing in this loop sets done for SelExit; unless RunCommand does, another menu follows.
  while (Locals.done == 0) {
    DisplayMenu();
    Locals.Selection = MenuSelection();
    if (Locals.Selection == SelectionEnd) {
      Locals.done = 1;
    } else {
      RunCommand(Locals);
      if (Locals.Selection != SelExit && !Con_AtEnd()) {
        ShowAfterCommand(DataList);
      }
      // Asked afresh, so an end of input first met during ShowAfterCommand ends the loop too.
      if (Con_AtEnd()) {
        Locals.done = 1;
      }
    }
    Con_FlushTranscript();
  }
}

void StartUp() {
  Con_ClearScreen();
  /* The three empty lines that open a run are the transcript's only. */
  Log_Write(RunOpeningLines, sizeof RunOpeningLines - 1);
  // RunOpensAt takes a run to begin only where this line directly follows the opening lines, so
  // nothing may reach the transcript between the two writes.
  Mirror("%s%d\n", PointerSizeText, static_cast<int>(sizeof(LLNodePtr)));
  LList_InitErrMsg();
}

/* The transcript is still open, so an error of the final deletion reaches
** both copies. */
void ShutDown() {
  if (DataList != nullptr) {
    LList_Delete(DataList);
    // Cleared so that the global does not keep pointing at a deleted list.
    DataList = nullptr;
    PrintErrMsg();
  }
  Con_CloseTranscript();
  // Comes after the close, so the closing box stays out of the transcript.
  Con_Printf("\n\n");
  ShowBox(ClosingBox, sizeof ClosingBox / sizeof ClosingBox[0]);
}

} // namespace

int RunSession(ConsoleDevice *Device) {
  // Both outlive a call, so without these resets a second session in the same process would start
  // from the first one's state.
  DataList = nullptr;
  Locals = SessionLocals{};
  Con_Begin(Device);
  ShowBox(WelcomeBox, sizeof WelcomeBox / sizeof WelcomeBox[0]);
  int Status = 0;
  if (StartupPause()) {
    if (Con_OpenTranscript(TranscriptName)) {
      StartUp();
      CommandLoop();
      ShutDown();
    } else {
      Con_Printf("\a\a\aCAN NOT OPEN FILE\n");
      Status = 1;
    }
  }
  Con_Finish();
  // A lost transcript or failed input gives 1 even after a normal Exit; a plain end of input at
  // the start-up pause gives 0.
  return Con_TranscriptLost() || Con_InputFailed() ? 1 : Status;
}
