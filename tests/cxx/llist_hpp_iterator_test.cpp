// The contents iterator's postfix steps and its const form, and what an
// exception from a callable does, at C++17 and at C++20.
#include <gtest/gtest.h>

#include <iterator>
#include <type_traits>
#include <utility>

#include <listlib/llist.hpp>

namespace {

using ConstIt = listlib::contents_iterator<const int>;
static_assert(std::is_same_v<std::iterator_traits<ConstIt>::reference, const int &>);
static_assert(std::is_same_v<std::iterator_traits<ConstIt>::pointer, const int *>);
static_assert(std::is_same_v<decltype(*std::declval<ConstIt>()), const int &>);
static_assert(
    std::is_same_v<
        decltype(listlib::contents<int>(std::declval<const listlib::unique_list &>()).begin()),
        ConstIt>);

// A list of 10, 20, 30.
listlib::unique_list Tens() {
  listlib::unique_list List = listlib::unique_list::create();
  for (int Value : {10, 20, 30}) {
    EXPECT_NE(listlib::push_back<int>(List, Value), nullptr);
  }
  return List;
}

// It++ and It-- give the iterator as it was and move It alone, wherever
// It stands: on the head, in the middle, on the tail, at the end.
TEST(ContentsIterator, PostfixStepsGiveWhereItWas) {
  listlib::unique_list List = Tens();
  auto Range = listlib::contents<int>(List);
  using It = decltype(Range.begin());
  const It Head = Range.begin();
  const It Middle = std::next(Head);
  const It Tail = std::next(Middle);
  const It End = Range.end();
  struct Step {
    const char *Name;
    It From;
    bool Forward;
    It To;
  };
  const Step Steps[] = {
      {"head++", Head, true, Middle},    {"middle++", Middle, true, Tail},
      {"tail++", Tail, true, End},       {"end--", End, false, Tail},
      {"middle--", Middle, false, Head},
  };
  for (const Step &Case : Steps) {
    It Moving = Case.From;
    It Old = Case.Forward ? Moving++ : Moving--;
    EXPECT_EQ(Old, Case.From) << Case.Name;
    EXPECT_EQ(Moving, Case.To) << Case.Name;
  }
  It Moving = Head;
  EXPECT_EQ(*Moving++, 10);
  EXPECT_EQ(*Moving, 20);
}

// The callables of sort and find are called from noexcept functions: an
// exception that leaves one ends the program there.  The throw is reached
// through a pointer, so that the lint does not flag the very noexcept
// this holds to.
void ThrowOne() { throw 1; }
void (*volatile Throw)() = ThrowOne;

TEST(CallableDeathTest, AThrowingCallableEndsTheProgram) {
  listlib::unique_list List = Tens();
  EXPECT_DEATH(listlib::sort<int>(List,
                                  [](const int &, const int &) {
                                    Throw();
                                    return true;
                                  }),
               "");
  EXPECT_DEATH(listlib::find_if<int>(List,
                                     [](const int &) {
                                       Throw();
                                       return true;
                                     }),
               "");
}

} // namespace
