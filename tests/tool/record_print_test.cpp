// The record line, the summary line and the error line, byte for byte: the
// transcript gets code page 437, the console the same text in UTF-8 (and
// the error line's bells).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "display.h"
#include "memory_device.h"
#include "record_heap.h"
#include "records.h"

namespace {

// Each test prints through the console opened on Device, then calls ExpectBoth once at its end to
// compare the two outputs.
class Printed : public ::testing::Test {
protected:
  void SetUp() override {
    Con_Begin(&Device);
    ASSERT_TRUE(Con_OpenTranscript("TOLMARK"));
  }
  void TearDown() override { Con_Finish(); }

  // Both copies of what was printed: console (UTF-8) and transcript (CP437).
  void ExpectBoth(const std::string &Utf8, const char *Cp437) {
    // The session ends before either copy is read. TearDown calls Con_Finish again, so a second
    // call in a row has to be harmless.
    Con_Finish();
    EXPECT_EQ(Device.Console(), Utf8);
    EXPECT_EQ(Device.Transcript(), std::string(Cp437));
  }

  MemoryDevice Device{std::string()};
};

// Owns the records of a short list: the first pair becomes the head, the last the tail, and the
// destructor deletes from the head until none is left.
struct ListOf {
  LList List{};
  ListOf(std::initializer_list<std::pair<int16_t, const char *>> Records) {
    for (const auto &[Number, Name] : Records) {
      LLNode_AddAtTail(&List, NewDataNode(Name, Number));
    }
  }
  ~ListOf() {
    while (List.LListPtrHead != nullptr) {
      LLNode_DelHead(&List);
    }
  }
};

TEST_F(Printed, RecordLineRightAlignsTheNumberAndPadsTheName) {
  DataNodePtr Record = NewDataNode("Bob", 7);
  PrintData(Record);
  std::free(Record);
  ExpectBoth("│  Number:     7  Name:  Bob                   │\n",
             "│  Number:     7  Name:  Bob                   │\n"_cp437);
}

// The number field is four wide, so 32767 pushes the name and the right border one column over,
// while the 25-letter name is cut to its first 20.
TEST_F(Printed, RecordLineShowsAFullNameFieldWholeAndAFiveDigitNumberWider) {
  DataNodePtr Record = NewDataNode("ABCDEFGHIJKLMNOPQRSTUVWXY", 32767);
  PrintData(Record);
  std::free(Record);
  ExpectBoth("│  Number:  32767  Name:  ABCDEFGHIJKLMNOPQRST  │\n",
             "│  Number:  32767  Name:  ABCDEFGHIJKLMNOPQRST  │\n"_cp437);
}

// A record shown again shows what it holds now: records that share a
// number, a name, or a number's low bits follow one another, each twice.
TEST_F(Printed, RecordLineShowsTheRecordAsItIsNow) {
  // 8199 is 8192 + 7, so it shares its low 13 bits with 7; a line remembered by those bits alone
  // would show the wrong number.
  const std::pair<int16_t, const char *> Shown[] = {
      {7, "Bob"}, {7, "Ann"}, {8199, "Ann"}, {7, "Ann"}, {7, "Annie"}, {8, "Annie"}, {7, "Bob"},
  };
  std::string Console;
  std::string Transcript;
  for (const auto &[Number, Name] : Shown) {
    DataNodePtr Record = NewDataNode(Name, Number);
    for (int Twice = 0; Twice < 2; Twice++) {
      PrintData(Record);
      char Fields[64];
      // The precision of 20 cuts a long name and the width of 20 pads a short one. The longest
      // result is 6 + 9 + 20 characters, well within the 64 bytes.
      std::snprintf(Fields, sizeof Fields, "%4.0d  Name:  %-20.20s", Number, Name);
      Console += std::string("│  Number:  ") + Fields + "  │\n";
      Transcript += std::string("\xB3  Number:  ") + Fields + "  \xB3\n";
    }
    // Freed before the next record is made, so the next may get the same address with other
    // contents.
    std::free(Record);
  }
  ExpectBoth(Console, Transcript.c_str());
}

TEST_F(Printed, RecordLineOfNullContentsIsNothing) {
  PrintData(nullptr);
  ExpectBoth("", "");
}

TEST_F(Printed, SummaryLineGivesLabelCountHeadAndTail) {
  ListOf Two({{3, "Ann"}, {7, "ABCDEFGHIJKLMNOPQRSTUVWXY"}});
  PrintHeadTail(&Two.List, "AFTER");
  const char *Line =
      "AFTER  Data - count=2 Head = Ann                   Tail = ABCDEFGHIJKLMNOPQRST\n";
  ExpectBoth(Line, Line);
}

// The label takes six columns and a blank: "AFTER" gains one space, "CHANGED" loses its D, and an
// empty label leaves seven blanks.
TEST_F(Printed, SummaryLineCutsOrPadsTheLabelAndShowsAnyCount) {
  ListOf One({{3, "Ann"}});
  struct {
    const char *Msg;
    int16_t Count;
    const char *Shown;
  } const Cases[] = {
      {"AFTER", 0, "AFTER  Data - count=0 "},
      {"BEFORE", 10, "BEFORE Data - count=10 "},
      {"CHANGED", 32767, "CHANGE Data - count=32767 "},
      {"", -32768, "       Data - count=-32768 "},
  };
  std::string Expected;
  for (const auto &Case : Cases) {
    // Borrows the one record's ends under a made-up count. The line prints the stored count and
    // does not walk the list, so a count of 0 still names head and tail.
    LList Counted{One.List.LListPtrHead, One.List.LListPtrTail, Case.Count};
    PrintHeadTail(&Counted, Case.Msg);
    Expected +=
        std::string(Case.Shown) + "Head = Ann                   Tail = Ann                 \n";
  }
  ExpectBoth(Expected, Expected.c_str());
}

// The checks go list, head, tail and stop at the first null, so each call prints one line.
TEST_F(Printed, SummaryLineOfAListWithoutEndsNamesTheFirstMissingOne) {
  ListOf One({{3, "Ann"}});
  PrintHeadTail(nullptr, "AFTER");
  LList NoHead{nullptr, One.List.LListPtrTail, 1};
  PrintHeadTail(&NoHead, "AFTER");
  LList NoTail{One.List.LListPtrHead, nullptr, 1};
  PrintHeadTail(&NoTail, "AFTER");
  const char *Lines = "List = NULL\nHead = NULL\nTail = NULL\n";
  ExpectBoth(Lines, Lines);
}

// Deleting from an empty list is what sets the message. Once LList_InitErrMsg has cleared it, the
// second print must add neither text nor bells.
TEST_F(Printed, ErrorLineRingsOnTheConsoleOnly) {
  LList Empty{};
  LLNode_DelHead(&Empty);
  PrintErrMsg();
  LList_InitErrMsg();
  PrintErrMsg(); // no message: nothing
  ExpectBoth("\a\aERROR in LLNode_DelNode:  NULL Delete Pointer\n",
             "ERROR in LLNode_DelNode:  NULL Delete Pointer\n");
}

} // namespace
