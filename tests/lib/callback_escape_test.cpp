// Callbacks that never return: each routine that calls back is left by a
// callback's longjmp() and by its exception, and the calls that follow
// must work as usual.  The checked build keeps a record of every walk
// under way; one that a callback left must not be taken for a live one.
// A sort left that way has no chance to free its tree block: that block
// leaks, and the test frees it.
#include <ucontext.h>

#include <csetjmp>
#include <csignal>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "list_fixture.h"

namespace lltest {
namespace {

enum class Leaving { ByLongjmp, ByThrow };

struct Left {}; // what a callback throws

std::jmp_buf Landing;
Leaving How = Leaving::ByLongjmp;

[[noreturn]] void LeaveCallback() {
  if (How == Leaving::ByLongjmp) {
    std::longjmp(Landing, 1);
  }
  throw Left{};
}

void PrintAndLeave(VoidPtr) { LeaveCallback(); }
int16_t MatchAndLeave(VoidPtr, VoidPtr) { LeaveCallback(); }
int16_t OrderAndLeave(VoidPtr, VoidPtr) { LeaveCallback(); }

// Calls Escaping, which must leave through a callback; false when it
// returned instead.
bool LeftThroughCallback(const std::function<void()> &Escaping) {
  if (setjmp(Landing) != 0) {
    return true;
  }
  try {
    Escaping();
  } catch (const Left &) {
    return true;
  }
  return false;
}

int Printed = 0;
void CountPrint(VoidPtr) { Printed++; }
int16_t MatchKey(VoidPtr Contents, VoidPtr Find) {
  return KeyOf(Contents) == *static_cast<int *>(Find);
}
int16_t KeyAfter(VoidPtr Placed, VoidPtr Compared) { return KeyOf(Placed) > KeyOf(Compared); }

struct EscapeCase {
  const char *Name;
  std::function<void(LListPtr)> Escaping;
  bool LeaksTreeBlock;
  friend void PrintTo(const EscapeCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

// Runs Calls from a frame Levels calls below this one.
void Deeper(int Levels, const std::function<void()> &Calls) {
  volatile char Room[128]; // each level takes some stack
  Room[Levels % sizeof Room] = 0;
  if (Levels == 0) {
    Calls();
  } else {
    Deeper(Levels - 1, Calls);
  }
  (void)Room[0];
}

class Escapes : public ListTest {
protected:
  // Every routine that walks or checks a list, on a list of the keys
  // First..First+4.
  void OrdinaryCalls(LListPtr List, int First) {
    Printed = 0;
    LList_Print(List, CountPrint);
    EXPECT_TRUE(ErrIs(RPrint, NoMsg));
    EXPECT_EQ(Printed, 5);
    int Wanted = First + 2;
    EXPECT_EQ(LLNode_FindData(List, &Wanted, MatchKey), Node(List, First + 2));
    LList_Sort(List, KeyAfter);
    EXPECT_TRUE(ErrIs(RSort, NoMsg));
    LLNode_AddAtHead(List, Contents(First + 5));
    LLNode_DelNode(List, Node(List, First));
    LLNode_PromoteToHead(List, Node(List, First + 3));
    EXPECT_TRUE(ErrIs(RPromote, NoMsg));
    EXPECT_TRUE(KeysAre(List, {First + 3, First + 5, First + 4, First + 2, First + 1}));
  }
};

class CallbackEscape : public Escapes,
                       public ::testing::WithParamInterface<std::tuple<EscapeCase, Leaving>> {};

TEST_P(CallbackEscape, LeavesEveryLaterCallWorking) {
  const EscapeCase &Case = std::get<0>(GetParam());
  How = std::get<1>(GetParam());
  LListPtr List = MakeList(5);
  const std::unordered_set<const void *> LiveBefore = TheHeap.Live;

  ASSERT_TRUE(LeftThroughCallback([&] { Case.Escaping(List); }));

  EXPECT_TRUE(KeysAre(List, {1, 2, 3, 4, 5}));
  size_t Leaked = 0;
  for (const void *Block : std::unordered_set<const void *>(TheHeap.Live)) {
    if (LiveBefore.count(Block) == 0) {
      TrackedFree(const_cast<void *>(Block));
      Leaked++;
    }
  }
  EXPECT_EQ(Leaked, Case.LeaksTreeBlock ? 1u : 0u);
  // From frames above the one the callback left from, and below it.
  OrdinaryCalls(List, 1);
  Deeper(16, [this] { OrdinaryCalls(MakeList(5, 11), 11); });
}

// A callback that walks a second list and leaves that walk, landing in
// itself, then changes that second list and returns: only the first walk
// is still under way, and the change is to another list, which is allowed.
LListPtr Second = nullptr;
void PrintWalkingAnother(VoidPtr) {
  if (setjmp(Landing) == 0) {
    LList_Print(Second, PrintAndLeave);
  }
  LLNode_DelHead(Second);
}

const EscapeCase Cases[] = {
    {"Print", [](LListPtr List) { LList_Print(List, PrintAndLeave); }, false},
    {"FindData",
     [](LListPtr List) {
       static int Wanted = 3;
       LLNode_FindData(List, &Wanted, MatchAndLeave);
     },
     false},
    {"Sort", [](LListPtr List) { LList_Sort(List, OrderAndLeave); }, true},
};

INSTANTIATE_TEST_SUITE_P(Routines, CallbackEscape,
                         ::testing::Combine(::testing::ValuesIn(Cases),
                                            ::testing::Values(Leaving::ByLongjmp,
                                                              Leaving::ByThrow)),
                         [](const auto &Info) {
                           return std::string(std::get<0>(Info.param).Name) +
                                  (std::get<1>(Info.param) == Leaving::ByLongjmp ? "ByLongjmp"
                                                                                 : "ByThrow");
                         });

class NestedEscape : public ListTest {};

TEST_F(NestedEscape, TheOuterWalkIsJudgedByItsOwnList) {
  How = Leaving::ByLongjmp;
  LListPtr First = MakeList(2);
  Second = MakeList(3, 11);
  LList_Print(First, PrintWalkingAnother);
  EXPECT_TRUE(ErrIs(RDelNode, NoMsg));
  EXPECT_TRUE(KeysAre(First, {1, 2}));
  EXPECT_TRUE(KeysAre(Second, {13}));
}

// Each level of a recursion leaves one walk through its callback and then
// goes a level deeper: however many walks were left, none is taken for
// one under way, so every level runs and the calls after work as usual.
void LeaveOneWalkAndGoDeeper(LListPtr List, int Levels) {
  if (Levels == 0) {
    return;
  }
  ASSERT_TRUE(LeftThroughCallback([List] { LList_Print(List, PrintAndLeave); }));
  LeaveOneWalkAndGoDeeper(List, Levels - 1);
}

class LeftWalks : public Escapes, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeftWalks, NeverCountTowardTheLimitOfNestedWalks) {
  How = GetParam();
  LListPtr List = MakeList(5);
  LeaveOneWalkAndGoDeeper(List, 101);
  OrdinaryCalls(List, 1);
}

INSTANTIATE_TEST_SUITE_P(Leaving, LeftWalks,
                         ::testing::Values(Leaving::ByLongjmp, Leaving::ByThrow),
                         [](const auto &Info) {
                           return Info.param == Leaving::ByLongjmp ? "ByLongjmp" : "ByThrow";
                         });

// A print callback on a stack of its own that yields after each node to
// the context it was started from; that context makes a call of its own
// each time, and the walk goes on where it stopped.
ucontext_t *YieldTo = nullptr;
ucontext_t WalkContext;
LListPtr Yielding = nullptr;
int Yields = 0;
void PrintAndYield(VoidPtr) {
  Yields++;
  swapcontext(&WalkContext, YieldTo);
}
void WalkYielding() { LList_Print(Yielding, PrintAndYield); }

// Starts a context on the stack Stack.
void MakeContext(ucontext_t &Context, std::vector<char> &Stack, size_t From, size_t Size,
                 ucontext_t *Then, void (*Run)()) {
  ASSERT_EQ(getcontext(&Context), 0);
  Context.uc_stack.ss_sp = Stack.data() + From;
  Context.uc_stack.ss_size = Size;
  Context.uc_link = Then;
  makecontext(&Context, Run, 0);
}

// Runs the yielding walk over Yielding to its end from the current
// context, Between(Round) after each of its yields and once after it ends.
void YieldingWalkWith(ucontext_t &Here, std::vector<char> &Stack, size_t From,
                      const std::function<void(int)> &Between) {
  YieldTo = &Here;
  Yields = 0;
  MakeContext(WalkContext, Stack, From, Stack.size() / 2, &Here, WalkYielding);
  for (int Round = 1; Round <= Yielding->LListLength + 1; Round++) {
    ASSERT_EQ(swapcontext(&Here, &WalkContext), 0);
    Between(Round);
  }
}

class SwitchedStacks : public ListTest {
public:
  std::vector<char> Stacks = std::vector<char>(size_t{512} * 1024);
  LListPtr Other = nullptr;
  void SetUp() override {
    ListTest::SetUp();
    Yielding = MakeList(3);
    Other = MakeList(4, 11);
  }
  void LookUpInOther(int Round) {
    EXPECT_EQ(LLNode_FindSub(Other, 2), Node(Other, 12)) << "round " << Round;
  }
};

// The calls between are made on the thread's own stack.
TEST_F(SwitchedStacks, AWalkSurvivesCallsOnTheThreadsStack) {
  ucontext_t Main;
  YieldingWalkWith(Main, Stacks, 0, [this](int Round) { LookUpInOther(Round); });
  EXPECT_EQ(Yields, 3);
  EXPECT_TRUE(KeysAre(Yielding, {1, 2, 3}));
}

// The calls between are made on another stack of the program's own, above
// the walk's: they cannot tell the walk from one that was left, and forget
// it; the walk still runs to its end.
ucontext_t Main;
ucontext_t Caller;
SwitchedStacks *Running = nullptr;
void WalkFromAbove() {
  YieldingWalkWith(Caller, Running->Stacks, 0, [](int Round) { Running->LookUpInOther(Round); });
}

TEST_F(SwitchedStacks, AWalkForgottenOnAnotherStackRunsToItsEnd) {
  Running = this;
  MakeContext(Caller, Stacks, Stacks.size() / 2, Stacks.size() / 2, &Main, WalkFromAbove);
  ASSERT_EQ(swapcontext(&Main, &Caller), 0);
  EXPECT_EQ(Yields, 3);
  EXPECT_TRUE(KeysAre(Yielding, {1, 2, 3}));
}

// A walk on another stack is still judged: the list changed while its
// callback was away is found when the callback returns.  (AddressSanitizer
// warns of the stack switch first, so the stop is the last line.)
#ifdef LISTLIB_CHECKED
TEST_F(SwitchedStacks, AListChangedWhileTheCallbackIsAwayIsFound) {
  EXPECT_EXIT(
      {
        ucontext_t Here;
        YieldingWalkWith(Here, Stacks, 0, [](int) { LLNode_DelTail(Yielding); });
      },
      ::testing::KilledBySignal(SIGABRT),
      "(^|\n)listlib: LList_Print: the callback changed the list\n$");
}
#endif

} // namespace
} // namespace lltest
