#include "console/format.h"

#include <cstdint>
#include <cstring>

#include "console/buffer.h"

namespace {

/* What has been formatted and not yet written. */
struct PendingType {
  TextWriter Write;
  void *Context;
  OutputBuffer<LongestLine> Text;
};
using Pending = PendingType;

void Flush(Pending &Out) {
  if (Out.Text.Used > 0) {
    Out.Write(Out.Context, Out.Text.Bytes, Out.Text.Used);
    Out.Text.Used = 0;
  }
}

/* What does not fit in the buffer's rest goes out in pieces. */
void PutInPieces(Pending &Out, const char *Text, std::size_t Count) {
  AppendBuffered(Out.Text, Text, Count, [&Out] {
    Flush(Out);
    return 0;
  });
}

inline void Put(Pending &Out, const char *Text, std::size_t Count) {
  std::size_t Room = sizeof Out.Text.Bytes - Out.Text.Used;
  if (Count > Room) {
    PutInPieces(Out, Text, Count);
  } else if (Count <= 16) {
    CopyFew(Out.Text.Bytes + Out.Text.Used, Text, Count);
    Out.Text.Used += Count;
  } else {
    std::memcpy(Out.Text.Bytes + Out.Text.Used, Text, Count);
    Out.Text.Used += Count;
  }
}

/* Runs of blanks, in bulk. */
constexpr char Blanks[] = "                                ";

void PutBlanks(Pending &Out, std::size_t Count) {
  while (Count > 0) {
    std::size_t Take = Count < sizeof Blanks - 1 ? Count : sizeof Blanks - 1;
    Put(Out, Blanks, Take);
    Count -= Take;
  }
}

/* A va_list that can be handed on by reference on every platform. */
struct ArgumentsType {
  va_list Args;
};
using Arguments = ArgumentsType;

/* One directive: "%", flags, width, precision, conversion letter. */
struct DirectiveType {
  bool Left = false;
  std::size_t Width = 0;
  int Precision = -1; /* -1: none given */
  char Conversion = 0;
};
using Directive = DirectiveType;

int ReadCount(const char *&At, Arguments &A) {
  if (*At == '*') {
    At++;
    return va_arg(A.Args, int);
  }
  int Count = 0;
  while (*At >= '0' && *At <= '9') {
    Count = Count * 10 + (*At - '0');
    At++;
  }
  return Count;
}

/* At points just past the "%"; returns the position after the directive. */
const char *ReadDirective(const char *At, Directive &D, Arguments &A) {
  while (*At == '-') {
    D.Left = true;
    At++;
  }
  int Width = ReadCount(At, A);
  if (Width < 0) { /* a negative "*" width means "-" */
    D.Left = true;
    Width = -Width;
  }
  D.Width = static_cast<std::size_t>(Width);
  if (*At == '.') {
    At++;
    D.Precision = ReadCount(At, A);
    if (D.Precision < 0) {
      D.Precision = -1; /* a negative "*" precision counts as none */
    }
  }
  D.Conversion = *At;
  return *At != '\0' ? At + 1 : At;
}

/* Text padded with blanks to the directive's width. */
void PutField(Pending &Out, const Directive &D, const char *Text, std::size_t Length) {
  std::size_t Padding = D.Width > Length ? D.Width - Length : 0;
  if (!D.Left) {
    PutBlanks(Out, Padding);
  }
  Put(Out, Text, Length);
  if (D.Left) {
    PutBlanks(Out, Padding);
  }
}

void PutString(Pending &Out, const Directive &D, const char *Text) {
  std::size_t Length =
      D.Precision < 0 ? std::strlen(Text) : strnlen(Text, static_cast<std::size_t>(D.Precision));
  PutField(Out, D, Text, Length);
}

void PutDecimal(Pending &Out, const Directive &D, int Value) {
  /* Sign, zeros up to the precision, digits: at most the precision plus
  ** the 10 digits and the sign of an int. */
  char Digits[16];
  unsigned Magnitude = Value < 0 ? 0u - static_cast<unsigned>(Value) : static_cast<unsigned>(Value);
  std::size_t At =
      static_cast<std::size_t>(DigitsBefore(Digits + sizeof Digits, Magnitude) - Digits);
  std::size_t Shown = sizeof Digits - At;
  std::size_t Fewest = D.Precision < 0 ? 1 : static_cast<std::size_t>(D.Precision);
  std::size_t Zeros = Fewest > Shown ? Fewest - Shown : 0;
  std::size_t Length = (Value < 0 ? 1 : 0) + Zeros + Shown;
  std::size_t Padding = D.Width > Length ? D.Width - Length : 0;
  if (!D.Left) {
    PutBlanks(Out, Padding);
  }
  if (Value < 0) {
    Put(Out, "-", 1);
  }
  for (std::size_t i = 0; i < Zeros; i++) {
    Put(Out, "0", 1);
  }
  Put(Out, Digits + At, Shown);
  if (D.Left) {
    PutBlanks(Out, Padding);
  }
}

void PutConversion(Pending &Out, const Directive &D, Arguments &A) {
  switch (D.Conversion) {
  case 's':
    PutString(Out, D, va_arg(A.Args, const char *));
    break;
  case 'd':
    PutDecimal(Out, D, va_arg(A.Args, int));
    break;
  case 'c': {
    char Character = static_cast<char>(va_arg(A.Args, int));
    PutField(Out, D, &Character, 1);
    break;
  }
  case '%':
    Put(Out, "%", 1);
    break;
  default: /* not part of the subset: nothing is taken or shown */
    break;
  }
}

} // namespace

char *DigitsBefore(char *End, unsigned Magnitude) {
  while (Magnitude > 0) {
    *--End = static_cast<char>('0' + Magnitude % 10);
    Magnitude /= 10;
  }
  return End;
}

char *PutInteger(char *To, int Value) {
  char Digits[11];
  char *End = Digits + sizeof Digits;
  unsigned Magnitude = Value < 0 ? 0u - static_cast<unsigned>(Value) : static_cast<unsigned>(Value);
  char *Begin = DigitsBefore(End, Magnitude);
  if (Begin == End) {
    *--Begin = '0';
  }
  if (Value < 0) {
    *To++ = '-';
  }
  std::size_t Length = static_cast<std::size_t>(End - Begin);
  std::memcpy(To, Begin, Length);
  return To + Length;
}

void FormatText(TextWriter Write, void *Context, const char *Format, va_list Args) {
  Pending Out;
  Out.Write = Write;
  Out.Context = Context;
  Arguments A;
  va_copy(A.Args, Args);
  const char *At = Format;
  while (*At != '\0') {
    const char *End = At + std::strcspn(At, "%");
    Put(Out, At, static_cast<std::size_t>(End - At));
    if (*End == '\0') {
      break;
    }
    Directive D;
    if (End[1] == 's') { /* the usual directive, told at a glance */
      PutString(Out, D, va_arg(A.Args, const char *));
      At = End + 2;
      continue;
    }
    At = ReadDirective(End + 1, D, A);
    PutConversion(Out, D, A);
  }
  va_end(A.Args);
  Flush(Out);
}
