// Long seeded sequences of every operation, each step checked against a
// plain reference model (see list_model.h): links, head, tail, count,
// kept nodes, LL_Err, callbacks, and the live heap blocks.
#include <cstdint>
#include <random>
#include <utility>

#include <gtest/gtest.h>

#include "list_model.h"

namespace {

using namespace llcheck;

constexpr uint32_t Seeds = 8;
constexpr int StepsPerSeed = 4000;

// Runs every seed, then asks whether the seeds between them reached every
// outcome the library can report: a model test that never gets there is
// weaker than it looks.
TEST(RandomModel, SeededSequencesAgreeWithTheModelAndReachEveryOutcome) {
  bool Reached[LL_ROUTINE_ROWS + 1][LL_ERRMSG_ROWS] = {};
  for (uint32_t Seed = 1; Seed <= Seeds; Seed++) {
    std::mt19937 Generator(Seed);
    llmodel::Harness Driver([&Generator]() { return static_cast<uint8_t>(Generator()); });
    for (int Step = 0; Step < StepsPerSeed; Step++) {
      ASSERT_TRUE(Driver.Step()) << "seed " << Seed << ", step " << Step << ": "
                                 << Driver.Failure();
    }
    ASSERT_TRUE(Driver.Finish()) << "seed " << Seed << ": " << Driver.Failure();
    for (int Routine = NoRoutine; Routine < LL_ROUTINE_ROWS; Routine++) {
      for (int Msg = NoMsg; Msg < LL_ERRMSG_ROWS; Msg++) {
        Reached[Routine + 1][Msg] |= Driver.Reached(Routine, Msg);
      }
    }
  }

  const std::pair<int, int> Wanted[] = {
      {NoRoutine, NoMsg},      {RCreate, NoMsg},        {RCreate, MMemory},
      {RPrint, NoMsg},         {RPrint, MNullList},     {RDelete, NoMsg},
      {RDelete, MNullList},    {RSort, NoMsg},          {RSort, MNullList},
      {RSort, MMemory},        {RAddAtHead, NoMsg},     {RAddAtHead, MNullList},
      {RAddAtHead, MNullNode}, {RAddAtHead, MMemory},   {RAddAtTail, NoMsg},
      {RAddAtTail, MNullList}, {RAddAtTail, MNullNode}, {RAddAtTail, MMemory},
      {RInsert, NoMsg},        {RInsert, MNullList},    {RInsert, MNullNode},
      {RInsert, MNullInsert},  {RInsert, MMemory},      {RDelNode, NoMsg},
      {RDelNode, MNullList},   {RDelNode, MNullDelete}, {RSwap, NoMsg},
      {RSwap, MNullList},      {RSwap, MNullNode},      {RMove, NoMsg},
      {RMove, MNullList},      {RMove, MNullNode},      {RPromote, NoMsg},
      {RPromote, MNullList},   {RPromote, MNullNode},   {RDemote, NoMsg},
      {RDemote, MNullList},    {RDemote, MNullNode},    {RFindData, NoMsg},
      {RFindData, MNullList},  {RFindData, MNullFind},  {RFindSub, NoMsg},
      {RFindSub, MNullList},   {RFindSub, MSubscript},
  };
  for (const auto &[Routine, Msg] : Wanted) {
    EXPECT_TRUE(Reached[Routine + 1][Msg])
        << "never reached {" << Shown(RoutineText(Routine)) << ", " << Shown(MsgText(Msg)) << "}";
  }
}

} // namespace
