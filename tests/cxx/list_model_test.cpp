// listlib::list<T> against std::list<T>: one table of operations, each done
// on both with the same arguments, in the same random sequence, and the two
// compared after every step, forwards and backwards.  Run for an int, for a
// struct that holds a std::string (its destructor must run: the sanitizer
// build's leak checker sees to that) and for a move-only T.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <listlib/llist.hpp>

namespace {

// Every element made has a key, drawn from a small range so that equal
// keys meet, and a serial number of its own, so that a sort's stability
// shows.  What a comparison sees of an element: (key, serial, text).
using Seen = std::tuple<int, int, std::string>;

// Below(Keys) draws 0 to 11, so a list of 13 or more elements with drawn keys must repeat one.
constexpr int Keys = 12;

// An int carries both in its value.
constexpr int Scale = 100000;

// Made through a constructor; ordered by key alone.
struct Named {
  // resize(n) makes its new elements this way, so the type needs a default constructor; such an
  // element has key -1, which no draw yields, and sorts before those with drawn keys.
  Named() = default;
  Named(int Key, int Serial)
      : key(Key), serial(Serial), text("element number " + std::to_string(Serial)) {}
  int key = -1;
  int serial = -1;
  std::string text; // longer than a short string, so it has a block of its own
  // Equality looks at all three fields while the ordering looks at the key, so (2, 5) and (2, 9)
  // are unequal yet neither comes first. That gap is what lets a wrong order among ties be seen.
  friend bool operator==(const Named &A, const Named &B) {
    return A.key == B.key && A.serial == B.serial && A.text == B.text;
  }
  friend bool operator<(const Named &A, const Named &B) { return A.key < B.key; }
};

// Move-only; ordered by key alone.  Made by default it holds nothing,
// and reads as key -1.
struct Boxed {
  Boxed() = default;
  // The same packing as the int elements use: key 3 and serial 17 give 300017.
  Boxed(int Key, int Serial) : value(std::make_unique<int>(Key * Scale + Serial)) {}
  std::unique_ptr<int> value;
  // An empty box gives -100000, which divides to key -1 and leaves serial 0, so reading one never
  // dereferences null.
  int Raw() const { return value ? *value : -Scale; }
  // Compares the values held, not the pointers: the matching elements of the two lists own
  // different blocks, so their addresses would never agree.
  friend bool operator==(const Boxed &A, const Boxed &B) { return A.Raw() == B.Raw(); }
  // The division drops the serial, so 300005 and 300017 are ties and a stable sort has to leave
  // them in their old order.
  friend bool operator<(const Boxed &A, const Boxed &B) {
    return A.Raw() / Scale < B.Raw() / Scale;
  }
};

// An int that resize(n) made is 0 and so reads as key 0, serial 0, not as key -1 like the two
// structs.
int KeyOf(int Value) { return Value / Scale; }
int KeyOf(const Named &Value) { return Value.key; }
int KeyOf(const Boxed &Value) { return Value.Raw() / Scale; }

Seen See(int Value) { return {Value / Scale, Value % Scale, ""}; }
Seen See(const Named &Value) { return {Value.key, Value.serial, Value.text}; }
Seen See(const Boxed &Value) { return {Value.Raw() / Scale, Value.Raw() % Scale, ""}; }

// Operations call this once for each list with the same Key and Serial, rather than copying one
// element into both, because a move-only T could not be copied.
template <class T> T Make(int Key, int Serial) {
  if constexpr (std::is_same_v<T, int>) {
    return Key * Scale + Serial;
  } else {
    return T(Key, Serial);
  }
}

// Turns either kind of list into a vector of plain values, so that two unrelated list types can be
// compared with != and move-only elements need not be copied.
template <class List> std::vector<Seen> Forwards(const List &L) {
  std::vector<Seen> All;
  for (const auto &Each : L) {
    All.push_back(See(Each));
  }
  return All;
}

// A node linked correctly to its next but wrongly to its previous one passes the walk from the
// head; walking from the tail is what brings such a fault out.
template <class List> std::vector<Seen> Backwards(const List &L) {
  std::vector<Seen> All;
  for (auto At = L.rbegin(); At != L.rend(); ++At) {
    All.push_back(See(*At));
  }
  return All;
}

// Both lists hold the same elements in the same order, walked either way.
template <class T>
::testing::AssertionResult Same(const std::list<T> &Model, const listlib::list<T> &Subject) {
  if (Subject.size() != Model.size() || Subject.empty() != Model.empty()) {
    return ::testing::AssertionFailure()
           << "size " << Subject.size() << ", std::list's " << Model.size();
  }
  if (Forwards(Subject) != Forwards(Model)) {
    return ::testing::AssertionFailure() << "the elements differ, head to tail";
  }
  if (Backwards(Subject) != Backwards(Model)) {
    return ::testing::AssertionFailure() << "the elements differ, tail to head";
  }
  // front() and back() need an element. The sizes were found equal above, so testing Model for
  // emptiness covers Subject too.
  if (!Model.empty() &&
      (See(Subject.front()) != See(Model.front()) || See(Subject.back()) != See(Model.back()))) {
    return ::testing::AssertionFailure() << "front or back differs";
  }
  return ::testing::AssertionSuccess();
}

// One step's state: the lists under test and a second pair for the
// operations that take two lists.
template <class T> struct State {
  // Model and Subject must change together, and so must OtherModel and OtherSubject: an operation
  // that touches one of a pair has to do the same to its partner before it returns.
  std::list<T> Model, OtherModel;
  listlib::list<T> Subject, OtherSubject;
  // The seed is fixed, so a failing step comes up again at the same number. The generator's output
  // is set by the standard, whereas the standard distributions may differ between libraries; hence
  // the plain remainder in Below.
  std::mt19937 Random{20261226};
  int Serial = 0;

  // A Bound of 0 would divide by zero, so it answers 0 without drawing. In an empty list 0 is no
  // element's index, which is why operations that need an element test for emptiness first.
  int Below(std::size_t Bound) { return Bound == 0 ? 0 : static_cast<int>(Random() % Bound); }
  int Key() { return Below(Keys); }
  // A position 0..size, the same in both lists.
  int Position() { return Below(Model.size() + 1); }
  // A size a few elements either side of the list's.
  std::size_t Near() {
    // Below(7) - 3 runs from -3 to 3. The sum is taken in int because an unsigned one would wrap:
    // size 1 with a draw of 0 gives -2, which max raises to 0.
    return static_cast<std::size_t>(std::max(0, static_cast<int>(Model.size()) + Below(7) - 3));
  }
  // Steps from the head, so an Index equal to the size gives end(). Index must not exceed the
  // size; drawing it from Model serves Subject too, since the sizes were compared after the step
  // before.
  template <class List> static auto At(List &L, int Index) { return std::next(L.begin(), Index); }
  // Turns an iterator into a position, the one form in which iterators of the two list types can
  // be compared; end() gives the size.
  template <class List> static int IndexOf(List &L, typename List::const_iterator It) {
    return static_cast<int>(std::distance(L.cbegin(), It));
  }
};

// Run does the operation on both lists and reports what it alone can see, such as a returned
// iterator or count. Comparing the lists themselves is left to RunTheModel.
template <class T> struct Operation {
  const char *Name;
  std::function<::testing::AssertionResult(State<T> &)> Run;
};

::testing::AssertionResult Agree(bool Same, const char *What) {
  return Same ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << What;
}

// The order of the first four rows' group matters: RunTheModel draws from indexes 0 to 3 more
// often, so a row that does not add must go after them.
template <class T> std::vector<Operation<T>> Operations() {
  using S = State<T>;
  auto Ok = [] { return ::testing::AssertionSuccess(); };
  std::vector<Operation<T>> All = {
      {"push_back(T &&)",
       [Ok](S &St) {
         // The draws are stored before either list is touched, so both get the same arguments, and
         // the serial moves on once for the pair.
         const int Key = St.Key(), Serial = St.Serial++;
         St.Model.push_back(Make<T>(Key, Serial));
         St.Subject.push_back(Make<T>(Key, Serial));
         return Ok();
       }},
      {"push_front(T &&)",
       [Ok](S &St) {
         const int Key = St.Key(), Serial = St.Serial++;
         St.Model.push_front(Make<T>(Key, Serial));
         St.Subject.push_front(Make<T>(Key, Serial));
         return Ok();
       }},
      {"emplace_back and emplace_front",
       [](S &St) {
         const int Key = St.Key(), Serial = St.Serial++;
         const bool Back = St.Below(2) == 0;
         // The returned reference is kept so that its address can be checked below: a reference to
         // an equal element elsewhere would pass a comparison of values alone.
         T &Made = Back ? St.Subject.emplace_back(Make<T>(Key, Serial))
                        : St.Subject.emplace_front(Make<T>(Key, Serial));
         T &Expected = Back ? St.Model.emplace_back(Make<T>(Key, Serial))
                            : St.Model.emplace_front(Make<T>(Key, Serial));
         return Agree(See(Made) == See(Expected) &&
                          &Made == &(Back ? St.Subject.back() : St.Subject.front()),
                      "emplace gave another element");
       }},
      {"emplace(pos) and insert(pos, T &&)",
       [](S &St) {
         // Separate declarators fix the order of the draws; as arguments of one call their order
         // would be unspecified, and the sequence could differ between compilers.
         const int Index = St.Position(), Key = St.Key(), Serial = St.Serial++;
         const bool Emplace = St.Below(2) == 0;
         auto Made = Emplace ? St.Subject.emplace(S::At(St.Subject, Index), Make<T>(Key, Serial))
                             : St.Subject.insert(S::At(St.Subject, Index), Make<T>(Key, Serial));
         St.Model.insert(S::At(St.Model, Index), Make<T>(Key, Serial));
         return Agree(S::IndexOf(St.Subject, Made) == Index, "the new element's iterator");
       }},
      {"pop_front and pop_back",
       [Ok](S &St) {
         // Popping an empty std::list is undefined, so on empty lists the step does nothing.
         if (St.Model.empty()) {
           return Ok();
         }
         if (St.Below(2) == 0) {
           St.Model.pop_front();
           St.Subject.pop_front();
         } else {
           St.Model.pop_back();
           St.Subject.pop_back();
         }
         return Ok();
       }},
      {"erase(pos)",
       [Ok](S &St) {
         if (St.Model.empty()) {
           return Ok();
         }
         const int Index = St.Below(St.Model.size());
         // The element after the erased one moves into its position, so the expected index is
         // unchanged. Erasing index 3 of 4 gives end(), which is then at 3 as well.
         auto After = St.Subject.erase(S::At(St.Subject, Index));
         St.Model.erase(S::At(St.Model, Index));
         return Agree(S::IndexOf(St.Subject, After) == Index, "the iterator after");
       }},
      {"erase(first, last)",
       [](S &St) {
         const int First = St.Position();
         // The range holds up to three elements and is cut at the tail: with size 5, First 4 and a
         // draw of 3, Last is 5 and one element goes. First equal to the size makes an empty
         // range.
         const int Last = std::min(First + St.Below(4), static_cast<int>(St.Model.size()));
         auto After = St.Subject.erase(S::At(St.Subject, First), S::At(St.Subject, Last));
         St.Model.erase(S::At(St.Model, First), S::At(St.Model, Last));
         return Agree(S::IndexOf(St.Subject, After) == First, "the iterator after");
       }},
      {"std::find_if, then erase what it found",
       [](S &St) {
         const int Key = St.Key();
         auto HasKey = [Key](const T &Each) { return KeyOf(Each) == Key; };
         auto Found = std::find_if(St.Subject.begin(), St.Subject.end(), HasKey);
         auto Expected = std::find_if(St.Model.begin(), St.Model.end(), HasKey);
         // Here it is checked that both searches succeed or both fail. Had they stopped at
         // elements with different serials, the erasures would leave different lists, which the
         // comparison after the step reports.
         if ((Found == St.Subject.end()) != (Expected == St.Model.end())) {
           return Agree(false, "found in one list only");
         }
         if (Found != St.Subject.end()) {
           St.Subject.erase(Found);
           St.Model.erase(Expected);
         }
         return Agree(true, "");
       }},
      {"remove_if",
       [](S &St) {
         const int Key = St.Key();
         auto HasKey = [Key](const T &Each) { return KeyOf(Each) == Key; };
         const std::size_t Before = St.Model.size();
         // std::list::remove_if returns a count from C++20 on, so the expected number is taken
         // from Model's size before and after.
         const std::size_t Removed = St.Subject.remove_if(HasKey);
         St.Model.remove_if(HasKey);
         return Agree(Removed == Before - St.Model.size(), "the count removed");
       }},
      {"unique(equal)",
       [](S &St) {
         // Compares keys because new elements differ in serial and would rarely count as equal.
         // Keys 3, 3, 5, 3 become 3, 5, 3, one removed, and the serial shows whether the first of
         // the run was the one kept.
         auto SameKey = [](const T &A, const T &B) { return KeyOf(A) == KeyOf(B); };
         const std::size_t Before = St.Model.size();
         const std::size_t Removed = St.Subject.unique(SameKey);
         St.Model.unique(SameKey);
         return Agree(Removed == Before - St.Model.size(), "the count removed");
       }},
      {"sort()",
       [Ok](S &St) {
         // For the structs this orders by key and ties show stability. For int it orders the whole
         // value, serial included, so stability shows there in the next row's sort instead.
         St.Model.sort();
         St.Subject.sort();
         return Ok();
       }},
      {"sort(less), keys falling",
       [Ok](S &St) {
         // Looks at the key alone for int too: 300005 before 300002 must stay that way, since
         // neither key is greater.
         auto Falling = [](const T &A, const T &B) { return KeyOf(A) > KeyOf(B); };
         St.Model.sort(Falling);
         St.Subject.sort(Falling);
         return Ok();
       }},
      {"reverse",
       [Ok](S &St) {
         St.Model.reverse();
         St.Subject.reverse();
         return Ok();
       }},
      {"resize(n)",
       [Ok](S &St) {
         // Near lets the list shrink, grow or stay. Elements added are 0 for int, and default-made
         // for the structs.
         const std::size_t Size = St.Near();
         St.Model.resize(Size);
         St.Subject.resize(Size);
         return Ok();
       }},
      {"swap, member and std::swap",
       [Ok](S &St) {
         if (St.Below(2) == 0) {
           St.Model.swap(St.OtherModel);
           St.Subject.swap(St.OtherSubject);
         } else {
           using std::swap;
           // With the using-declaration above, an unqualified call takes a swap found through the
           // arguments' own namespace if that fits better, and std::swap otherwise.
           swap(St.Model, St.OtherModel);
           swap(St.Subject, St.OtherSubject);
         }
         return Ok();
       }},
      {"move, then use the list moved from",
       [](S &St) {
         // The contents wait in these locals while the emptied lists are tested and refilled; they
         // are moved back before the step ends.
         std::list<T> Model = std::move(St.Model);
         listlib::list<T> Subject = std::move(St.Subject);
         // NOLINTNEXTLINE(bugprone-use-after-move): a list moved from is empty and usable
         if (!St.Subject.empty() || St.Subject.begin() != St.Subject.end()) {
           return Agree(false, "a list moved from is not empty");
         }
         const int Serial = St.Serial++;
         St.Model.push_back(Make<T>(1, Serial));   // NOLINT(bugprone-use-after-move)
         St.Subject.push_back(Make<T>(1, Serial)); // NOLINT(bugprone-use-after-move)
         // The second pair loses what it held and gets the one-element lists, so the step ends
         // with the first pair as it was and the second holding a single element of key 1.
         St.OtherModel = std::move(St.Model);
         St.OtherSubject = std::move(St.Subject);
         St.Model = std::move(Model);
         St.Subject = std::move(Subject);
         return Same(St.OtherModel, St.OtherSubject);
       }},
      {"==, != and < against the other list",
       [](S &St) {
         const listlib::list<T> &A = St.Subject, &B = St.OtherSubject;
         // Both A < B and B < A are asked, because lists of structs with equal keys but different
         // serials are neither less nor equal.
         return Agree(
             (A == B) == (St.Model == St.OtherModel) && (A != B) == (St.Model != St.OtherModel) &&
                 (A < B) == (St.Model < St.OtherModel) && (B < A) == (St.OtherModel < St.Model),
             "a comparison answers otherwise");
       }},
      {"clear, now and then",
       [Ok](S &St) {
         // Adding rows are favoured and the lists are walked after each step, so beyond 150
         // elements this row clears without waiting for its one chance in twenty.
         if (St.Below(20) == 0 || St.Model.size() > 150) {
           St.Model.clear();
           St.Subject.clear();
         }
         return Ok();
       }},
  };
  // These rows copy elements, which would not compile for Boxed; if constexpr leaves them out for
  // it.
  if constexpr (std::is_copy_constructible_v<T>) {
    std::vector<Operation<T>> Copying = {
        {"push_back and push_front (const T &), of an element of the list",
         [Ok](S &St) {
           if (St.Model.empty()) {
             return Ok();
           }
           const int Index = St.Below(St.Model.size());
           const bool Back = St.Below(2) == 0;
           // Value refers into the very list that is about to grow, so the push has to copy from
           // an element that is already linked in.
           const T &Value = *S::At(St.Subject, Index);
           const T &Expected = *S::At(St.Model, Index);
           Back ? St.Subject.push_back(Value) : St.Subject.push_front(Value);
           Back ? St.Model.push_back(Expected) : St.Model.push_front(Expected);
           return Ok();
         }},
        {"insert(pos, n, value) and insert(pos, {...})",
         [](S &St) {
           const int Index = St.Position(), Count = St.Below(4), Key = St.Key();
           // The copies inserted share one serial and so are fully equal, which gives
           // remove(value) cases where several elements go at once.
           const T Value = Make<T>(Key, St.Serial++);
           const bool Braced = St.Below(2) == 0;
           auto Made = Braced ? St.Subject.insert(S::At(St.Subject, Index), {Value, Value})
                              : St.Subject.insert(S::At(St.Subject, Index),
                                                  static_cast<std::size_t>(Count), Value);
           auto Expected = Braced ? St.Model.insert(S::At(St.Model, Index), {Value, Value})
                                  : St.Model.insert(S::At(St.Model, Index),
                                                    static_cast<std::size_t>(Count), Value);
           // A Count of 0 inserts nothing, and both calls then return the position they were
           // given.
           return Agree(S::IndexOf(St.Subject, Made) == S::IndexOf(St.Model, Expected),
                        "the first new element's iterator");
         }},
        {"remove(value), the value an element of the list",
         [](S &St) {
           if (St.Model.empty()) {
             return Agree(St.Subject.remove(Make<T>(0, 0)) == 0, "removed from an empty list");
           }
           const int Index = St.Below(St.Model.size());
           const std::size_t Before = St.Model.size();
           // The argument is an element that the call itself removes, so its value must stay
           // readable until the last element has been compared.
           const std::size_t Removed = St.Subject.remove(*S::At(St.Subject, Index));
           St.Model.remove(*S::At(St.Model, Index));
           return Agree(Removed == Before - St.Model.size(), "the count removed");
         }},
        {"copy construction and copy assignment",
         [](S &St) {
           // Copy is destroyed when the operation returns, and RunTheModel compares OtherSubject
           // after that, so the assigned list must own its elements by then.
           const listlib::list<T> Copy(St.Subject);
           St.OtherModel = St.Model;
           St.OtherSubject = Copy;
           return Same(St.Model, Copy);
         }},
        {"assign(n, value), resize(n, value)",
         [Ok](S &St) {
           const std::size_t Size = St.Near();
           const T Value = Make<T>(St.Key(), St.Serial++);
           if (St.Below(2) == 0) {
             St.OtherModel.assign(Size, Value);
             St.OtherSubject.assign(Size, Value);
           } else {
             // The value matters when the list grows; a smaller Size just cuts the tail.
             St.Model.resize(Size, Value);
             St.Subject.resize(Size, Value);
           }
           return Ok();
         }},
    };
    // Appended at the end, so the first four rows stay the adding ones.
    All.insert(All.end(), Copying.begin(), Copying.end());
  }
  return All;
}

template <class T> void RunTheModel() {
  const std::vector<Operation<T>> Table = Operations<T>();
  State<T> St;
  // A step uses at most one serial, so serials stay below 4000, far under Scale, and never spill
  // into the key part of an int.
  for (int Step = 0; Step < 4000; Step++) {
    // The table starts with the four that add; they come up more often,
    // so that the lists grow long enough to be worth comparing.
    const int Index = St.Below(3) == 0 ? St.Below(4) : St.Below(Table.size());
    // A third of the draws go straight to the first four rows. With the 18 rows Boxed has, an
    // adding row comes up 1/3 + 2/3 * 4/18 of the time, about 48 in 100.
    const Operation<T> &Op = Table[static_cast<std::size_t>(Index)];
    // ASSERT_TRUE returns from this function at the first failure, as steps taken after the lists
    // have parted would tell nothing more.
    ASSERT_TRUE(Op.Run(St)) << "step " << Step << ": " << Op.Name;
    ASSERT_TRUE(Same(St.Model, St.Subject)) << "after step " << Step << ": " << Op.Name;
    // The second pair is compared too, since swapping, moving, copying and assigning change it.
    ASSERT_TRUE(Same(St.OtherModel, St.OtherSubject)) << "after step " << Step << ": " << Op.Name;
  }
}

// Each test starts from empty lists and the same seed.
TEST(ListModel, OfIntDoesWhatStdListDoesStepForStep) { RunTheModel<int>(); }
TEST(ListModel, OfAStructWithAStringDoesWhatStdListDoesStepForStep) { RunTheModel<Named>(); }
TEST(ListModel, OfAMoveOnlyTDoesWhatStdListDoesStepForStep) { RunTheModel<Boxed>(); }

} // namespace
