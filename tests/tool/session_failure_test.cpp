// Whole sessions over the memory device for what a piped run cannot
// reach: allocations that fail, a transcript that cannot be written, and
// input that cannot be read.
// One heap watch stands behind both the library's and the tool's record
// allocations, so every test also sees that the session leaves no block
// behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "memory_device.h"
#include "session.h"
#include "tool_heap.h"

namespace {

// Counts the blocks alive and fails chosen allocations: the FailAt-th of
// its kind, and with FromThenOn every later one too (0: none fails).
struct AllocPlan {
  int Made = 0;
  int FailAt = 0;
  bool FromThenOn = false;

  bool Fails() {
    Made++;
    return FailAt != 0 && (FromThenOn ? Made >= FailAt : Made == FailAt);
  }
};

int LiveBlocks = 0;
AllocPlan LibraryPlan;
AllocPlan RecordPlan;
AllocPlan EitherPlan; // both kinds counted together

void *Allocate(AllocPlan &Plan, std::size_t Size) {
  if (Plan.Fails()) {
    return nullptr;
  }
  LiveBlocks++;
  return std::malloc(Size);
}

void Release(void *Block) {
  if (Block != nullptr) {
    LiveBlocks--;
  }
  std::free(Block);
}

void *LibraryAlloc(std::size_t Size) {
  return EitherPlan.Fails() ? nullptr : Allocate(LibraryPlan, Size);
}
void *RecordAlloc(std::size_t Size) {
  return EitherPlan.Fails() ? nullptr : Allocate(RecordPlan, Size);
}

class FailingHeap : public ::testing::Test {
protected:
  void SetUp() override {
    LiveBlocks = 0;
    LibraryPlan = AllocPlan{};
    RecordPlan = AllocPlan{};
    EitherPlan = AllocPlan{};
    InstallToolHeap(LibraryAlloc, RecordAlloc, Release);
  }
  void TearDown() override { RemoveToolHeap(); }

  // Runs one session on Input; its transcript, after checking that every
  // block was given back.
  std::string Run(const std::string &Input, MemoryDeviceOptions Options = {}) {
    Device = std::make_unique<MemoryDevice>(Input, std::move(Options));
    Status = RunSession(Device.get());
    EXPECT_EQ(LiveBlocks, 0) << "blocks left after the session";
    EXPECT_EQ(DataList, nullptr);
    return Device->Transcript();
  }

  std::unique_ptr<MemoryDevice> Device;
  int Status = -1;
};

// Transcript text: the selection record of a key, and the summary line of
// a list of one record named bob.
const std::string Selected = "\n\nEnter Selection \xC4\xC4\xC4> ";
const std::string OnlyBob =
    "AFTER  Data - count=1 Head = bob                   Tail = bob                 \n";

struct RefusedAdd {
  const char *Typed;   // the command and its answers, after a list holding bob 7
  int FailAt;          // the library allocation that fails
  const char *Routine; // who reports it
};

// Allocation 1 is the list, 2 bob's node, 3 the next node.  An insert
// before the head allocates, gives back, and hands over to the head add:
// allocation 4 is the head add's node.
const RefusedAdd RefusedAdds[] = {
    {"Eann 3\n", 3, "LLNode_AddAtHead"},   {"Fann 3\n", 3, "LLNode_AddAtTail"},
    {"G7 ann 3\n", 3, "LLNode_Insert"},    {"H7 ann 3\n", 3, "LLNode_Insert"},
    {"G7 ann 3\n", 4, "LLNode_AddAtHead"},
};

TEST_F(FailingHeap, RefusedRecordIsFreedAndTheErrorShown) {
  for (const RefusedAdd &Case : RefusedAdds) {
    SCOPED_TRACE(Case.Typed);
    SetUp();
    LibraryPlan.FailAt = Case.FailAt;
    std::string Transcript = Run(std::string("xAxEbob 7\nx") + Case.Typed + "xT");
    std::string Error =
        std::string("ERROR in ").append(Case.Routine).append(":  MEMORY Allocation Err\n");
    std::string Expected = "Enter number to insert \xC4\xC4\xC4> 3\n" + Error;
    Expected += OnlyBob;
    EXPECT_NE(Transcript.find(Expected), std::string::npos) << Transcript;
    EXPECT_NE(Device->Console().find("\a\a" + Error), std::string::npos);
  }
}

TEST_F(FailingHeap, RecordThatCannotBeAllocatedIsReportedAndNothingAdded) {
  const std::string Message = "Memory Allocation Error in AddData\n";
  struct {
    const char *Typed;
    int FailAt; // the record allocation that fails
    std::string Expected;
  } const Cases[] = {
      {"xAxEbob 7\nxT", 1,
       "Enter number to insert \xC4\xC4\xC4> 7\n" + Message + "List is EMPTY\n"},
      {"xAxEbob 7\nxH7 ann 3\nxT", 2,
       "Enter number to insert \xC4\xC4\xC4> 3\n" + Message + OnlyBob},
  };
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.Typed);
    SetUp();
    RecordPlan.FailAt = Case.FailAt;
    std::string Transcript = Run(Case.Typed);
    EXPECT_NE(Transcript.find(Case.Expected), std::string::npos) << Transcript;
    EXPECT_NE(Device->Console().find(Message), std::string::npos);
  }
}

TEST_F(FailingHeap, FailedCreateLeavesNoListUntilACreateSucceeds) {
  LibraryPlan.FailAt = 1;
  std::string Transcript = Run("xAxExAxT");
  const std::string Error = "ERROR in LList_Create:  MEMORY Allocation Err\n";
  EXPECT_NE(Transcript.find(Selected + "A = CreateList\n" + Error + "List is EMPTY\n" +
                            ".............................. Key for Menu\n" + Selected +
                            "E = Add Head\nMust Create A List First\n" + Error + "List is EMPTY\n" +
                            ".............................. Key for Menu\n" + Selected +
                            "A = CreateList\nList is EMPTY\n"),
            std::string::npos)
      << Transcript;
}

TEST_F(FailingHeap, SortWithoutRoomLeavesTheListAsItWas) {
  // Allocations 1 to 3 are the list and two nodes; from 4 on the sort's
  // tree gets nothing.
  LibraryPlan.FailAt = 4;
  LibraryPlan.FromThenOn = true;
  std::string Transcript = Run("xAxFbob 7\nxFann 3\nxCxT");
  EXPECT_NE(Transcript.find(
                "List sorted by name\n"
                "ERROR in LList_Sort:  MEMORY Allocation Err\n"
                "AFTER  Data - count=2 Head = bob                   Tail = ann                 \n"),
            std::string::npos)
      << Transcript;
}

// A session that reaches every command, each allocating ones more than
// once; "x" answers every pause.
const char EveryCommand[] = "xAxEbob 7\nxFann 3\nxG7 cy 5\nxH3 dee 9\nxCxDxL7 3\nxM7 3\nxN5 9\n"
                            "xO9\nxP9\nxQ7\nxRbob\nxS2\nxK5\nxIxJxBxAxEeve 1\nxFfay 2\nxT";

bool EndsWithTheClosingBox(const std::string &Console) {
  std::string Rule = "█";
  for (int i = 0; i < 76; i++) {
    Rule += "═";
  }
  Rule += "█\n";
  const std::string Empty = "║" + std::string(76, ' ') + "║\n";
  const std::string Box =
      Rule + Empty +
      "║      Thanks for testing VORTANEX.OBJ Object Oriented Class Library         ║\n" + Empty +
      Rule;
  return Console.size() >= Box.size() &&
         Console.compare(Console.size() - Box.size(), Box.size(), Box) == 0;
}

bool ReportsNoRoom(const std::string &Text) {
  return Text.find("Memory Allocation Error in AddData\n") != std::string::npos ||
         Text.find(":  MEMORY Allocation Err\n") != std::string::npos;
}

TEST_F(FailingHeap, HeapFullFromAnyAllocationOnIsReportedAndTheSessionEndsNormally) {
  std::string Normal = Run(EveryCommand);
  const int Total = EitherPlan.Made;
  ASSERT_GT(Total, 20);
  ASSERT_FALSE(ReportsNoRoom(Normal));
  for (int FailAt = 1; FailAt <= Total; FailAt++) {
    SCOPED_TRACE("every allocation from number " + std::to_string(FailAt) + " on fails");
    SetUp();
    EitherPlan.FailAt = FailAt;
    EitherPlan.FromThenOn = true;
    std::string Transcript = Run(EveryCommand);
    EXPECT_EQ(Status, 0);
    EXPECT_TRUE(ReportsNoRoom(Device->Console()));
    EXPECT_TRUE(ReportsNoRoom(Transcript));
    EXPECT_TRUE(EndsWithTheClosingBox(Device->Console()));
    EXPECT_FALSE(Device->TranscriptIsOpen());
  }
}

TEST_F(FailingHeap, TranscriptThatCannotBeWrittenIsToldOnceAndTheSessionGoesOn) {
  const std::string Whole = Run(EveryCommand);
  const std::string Console = Device->Console();
  ASSERT_EQ(Status, 0);
  MemoryDeviceOptions Full;
  Full.TranscriptRoom = 500;
  std::string Transcript = Run(EveryCommand, Full);
  EXPECT_EQ(Status, 1);
  EXPECT_EQ(Transcript.size(), 500U);
  EXPECT_EQ(Device->Errors(), "lltest: cannot write TOLMARK: No space left on device\n");
  EXPECT_TRUE(Device->Console() == Console) << "the console shows the whole session as usual";
  /* The next session in the same process starts afresh. */
  EXPECT_TRUE(Run(EveryCommand) == Whole);
  EXPECT_EQ(Status, 0);
  EXPECT_EQ(Device->Errors(), "");
}

TEST_F(FailingHeap, TranscriptThatCannotBeClosedIsTold) {
  const std::string Whole = Run(EveryCommand);
  MemoryDeviceOptions Failing;
  Failing.CloseError = EIO;
  EXPECT_TRUE(Run(EveryCommand, Failing) == Whole);
  EXPECT_EQ(Status, 1);
  EXPECT_EQ(Device->Errors(), "lltest: cannot write TOLMARK: Input/output error\n");
}

TEST_F(FailingHeap, FailedReadEndsTheSessionAsTheEndOfInputAndIsTold) {
  const std::string Typed = "xAxEbob 7\nxFann 3\nxT";
  const std::size_t FailsAt = Typed.find("ann") + 1;
  std::string CutShort = Run(Typed.substr(0, FailsAt));
  const std::string Console = Device->Console();
  ASSERT_EQ(Status, 0);
  /* Told once, also when a terminating signal arrives with the failure. */
  for (bool Signalled : {false, true}) {
    SCOPED_TRACE(Signalled ? "with a signal" : "alone");
    MemoryDeviceOptions Failing;
    Failing.ReadFailsAfter = FailsAt;
    if (Signalled) {
      Failing.InterruptAfter = FailsAt;
    }
    std::string Transcript = Run(Typed, Failing);
    EXPECT_EQ(Status, 1);
    EXPECT_EQ(Device->Errors(), "lltest: cannot read standard input: Input/output error\n");
    if (!Signalled) {
      EXPECT_TRUE(Transcript == CutShort);
      EXPECT_TRUE(Device->Console() == Console);
    }
  }
}

} // namespace
