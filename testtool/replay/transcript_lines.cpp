#include "replay/transcript_lines.h"

#include "console/cp437.h"
#include "display.h"

namespace {

/* A run's opening: three empty lines, then the pointer-size line, whose
** size is one or more digits and a line end. */
constexpr std::string_view RunOpening =
    "\n\n\nto show if pointers are near (2) or far (4): sizeof LLNodePtr=";

constexpr std::string_view Arrow = "───> "_cp437;
constexpr std::string_view SelectionPrefix = "Enter Selection ───> "_cp437;
constexpr std::string_view PromptStart = "Enter ";
constexpr std::string_view KeyLabelSeparator = " = ";

bool IsDigit(char Byte) { return Byte >= '0' && Byte <= '9'; }

/* Whether a pointer-size value and its line end begin Text. */
bool SizeAndLineEndStart(std::string_view Text) {
  std::size_t Digits = 0;
  while (Digits < Text.size() && IsDigit(Text[Digits])) {
    Digits++;
  }
  return Digits > 0 && Digits < Text.size() && Text[Digits] == '\n';
}

/* Caret notation names a control character by the character 64 above it,
** DEL by "?". */
bool IsCaretCharacter(char Byte) { return (Byte >= '@' && Byte <= '_') || Byte == '?'; }

/* The key of a selection record, from the text after its arrow: "^X" read
** back as a control character, or the one character itself.  False when
** the record names no key. */
bool SelectionKey(std::string_view KeyAndLabel, unsigned char &Key) {
  if (KeyAndLabel.size() >= 2 + KeyLabelSeparator.size() && KeyAndLabel[0] == '^' &&
      IsCaretCharacter(KeyAndLabel[1]) && KeyAndLabel.substr(2).starts_with(KeyLabelSeparator)) {
    Key = static_cast<unsigned char>(KeyAndLabel[1] ^ 0x40);
    return true;
  }
  if (KeyAndLabel.empty()) {
    return false;
  }
  Key = static_cast<unsigned char>(KeyAndLabel[0]);
  return true;
}

} // namespace

std::size_t FindRunStart(std::string_view Text, std::size_t From) {
  for (std::size_t At = Text.find(RunOpening, From); At != std::string_view::npos;
       At = Text.find(RunOpening, At + 1)) {
    if (SizeAndLineEndStart(Text.substr(At + RunOpening.size()))) {
      return At;
    }
  }
  return Text.size();
}

bool LineReader::Next(std::string_view &Line) {
  if (Rest.empty()) {
    return false;
  }
  std::size_t End = Rest.find('\n');
  LastHadLineEnd = End != std::string_view::npos;
  Line = Rest.substr(0, End);
  Rest.remove_prefix(LastHadLineEnd ? End + 1 : Rest.size());
  return true;
}

TranscriptLine ClassifyLine(std::string_view Line) {
  TranscriptLine Read;
  if (Line.starts_with(SelectionPrefix)) {
    if (SelectionKey(Line.substr(SelectionPrefix.size()), Read.Key)) {
      Read.Kind = LineKind::Selection;
    }
    return Read;
  }
  if (Line == PauseText) {
    Read.Kind = LineKind::Pause;
    return Read;
  }
  std::size_t ArrowAt = Line.find(Arrow);
  if (Line.starts_with(PromptStart) && ArrowAt != std::string_view::npos) {
    Read.Kind = LineKind::Prompt;
    Read.Answer = Line.substr(ArrowAt + Arrow.size());
  }
  return Read;
}
