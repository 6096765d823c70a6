// The one name comparison behind FindDataName and SortByName, seen through
// both callbacks, and the number order of SortByNumber.  Records come from
// the tool's own allocator, so each name field ends exactly at the end of
// its heap block and a read past the 20 characters is caught by the
// address sanitizer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "record_heap.h"
#include "records.h"

namespace {

struct FreeRecord {
  void operator()(DataNode *Record) const { std::free(Record); }
};
using Record = std::unique_ptr<DataNode, FreeRecord>;

Record Named(const std::string &Name) { return Record(NewDataNode(Name.c_str(), 1)); }

enum class Order { Before, Same, After };

struct NameCase {
  const char *Why;
  std::string First;
  std::string Second;
  Order Expected; // of First against Second, each as stored
};

const std::string Twenty = "ABCDEFGHIJKLMNOPQRST";

const NameCase Cases[] = {
    {"equal names", "Ann", "Ann", Order::Same},
    {"case matters, capitals first", "Bob", "bob", Order::Before},
    {"a proper prefix orders first", "Ann", "Anna", Order::Before},
    {"a longer name orders after its prefix", "Anna", "Ann", Order::After},
    {"codes from 128 order after ASCII",
     "\x81"
     "a",
     "zz", Order::After},
    {"ASCII orders before codes from 128", "z", "\xE1", Order::Before},
    {"the 20th character still counts", "AAAAAAAAAAAAAAAAAAAB", "AAAAAAAAAAAAAAAAAAAC",
     Order::Before},
    {"two full fields, equal", Twenty, Twenty, Order::Same},
    {"a difference after 20 characters is cut away", Twenty + "x", Twenty + "y", Order::Same},
    {"19 characters order before their 20-character extension", Twenty.substr(0, 19), Twenty,
     Order::Before},
};

TEST(NameOrder, SortByNameAnswersForEachOrderOfThePair) {
  for (const NameCase &Case : Cases) {
    SCOPED_TRACE(Case.Why);
    Record First = Named(Case.First);
    Record Second = Named(Case.Second);
    EXPECT_EQ(SortByName(First.get(), Second.get()), Case.Expected == Order::Before ? 1 : 0);
    EXPECT_EQ(SortByName(Second.get(), First.get()), Case.Expected == Order::After ? 1 : 0);
  }
}

TEST(NameOrder, FindDataNameMatchesOnlyEqualNames) {
  for (const NameCase &Case : Cases) {
    SCOPED_TRACE(Case.Why);
    Record Stored = Named(Case.First);
    std::string Sought = Case.Second;
    EXPECT_EQ(FindDataName(Stored.get(), Sought.data()), Case.Expected == Order::Same ? 1 : 0);
  }
}

TEST(NameOrder, SoughtNameIsComparedByItsFirstTwentyCharacters) {
  Record Stored = Named(Twenty);
  std::string TwentyFive = Twenty + "UVWXY";
  std::string Nineteen = Twenty.substr(0, 19);
  EXPECT_EQ(FindDataName(Stored.get(), TwentyFive.data()), 1);
  EXPECT_EQ(FindDataName(Stored.get(), Nineteen.data()), 0);
}

TEST(NameOrder, StoredNameIsCutAndZeroFilled) {
  Record Full = Named(Twenty + "UVWXY");
  EXPECT_EQ(std::string(Full->name, NameFieldSize), Twenty);
  Record Short = Named("Ann");
  EXPECT_EQ(std::string(Short->name, NameFieldSize), std::string("Ann") + std::string(17, '\0'));
}

// Numbers compare as signed 16-bit values; only strictly less orders first.
TEST(NumberOrder, SortByNumberAnswersOneOnlyForAStrictlySmallerNumber) {
  const struct {
    int16_t First;
    int16_t Second;
    int16_t Expected;
  } Cases[] = {{3, 5, 1}, {5, 3, 0}, {5, 5, 0}, {-7, 3, 1}, {3, -7, 0}};
  for (const auto &Case : Cases) {
    Record First(NewDataNode("a", Case.First));
    Record Second(NewDataNode("b", Case.Second));
    EXPECT_EQ(SortByNumber(First.get(), Second.get()), Case.Expected)
        << Case.First << " against " << Case.Second;
  }
}

} // namespace
