/*
** llist.hpp -- a thin C++ layer over llist.h, header only.
**
** It calls the C routines of llist.h, and malloc and free for the contents
** that push_back and push_front make, and adds no behaviour of its own:
** every outcome is still reported in LL_Err, as the routine underneath
** leaves it, and so is a contents block that cannot be had.
**
**   listlib::unique_list       owns a list and deletes it (with every node
**                              and its contents) when it goes; move-only.
**   listlib::contents<T>(L)    the contents as T &, head to tail, as a range
**                              with bidirectional iterators; as const T &
**                              through a const unique_list.
**   listlib::sort<T>(L, less)  LList_Sort by any callable: less(a, b) is
**                              true when a must come before b; stable.
**   listlib::find_if<T>(L, p)  LLNode_FindData by any callable: the first
**                              node whose contents satisfy p, or null.
**   listlib::push_back<T>(L, args...), push_front<T>(L, args...)
**                              a T made in place in a malloc block and added
**                              at the tail or the head.
**   listlib::erase(L, it)      LLNode_DelNode on the node it stands on.
**   listlib::find_contents_if<T>(L, p)
**                              find_if as an iterator that erase takes.
**   listlib::list<T>           an owning, typed container over one list,
**                              with std::list's interface; its comment
**                              below says what it adds to the C routines.
**
** Each takes a plain LListPtr or a unique_list; those that change the list
** (push_back, push_front, erase, sort) do not take a const unique_list, as
** contents gives const T through one.  The callables are called
** with const T &, lambdas with captures included.  They must not change the
** list and must not throw: the layer calls them from noexcept functions, so
** an exception that leaves them ends the program there (std::terminate)
** and never reaches the C library, whose frames would let it pass.  As
** with the C routines, a list is for one thread at a time; sort keeps the
** callable it is running in a variable of each thread's own.
**
** The layer needs C++17 or later; it works alike under C++20, where the
** iterators also meet the standard iterator concepts.
*/
#ifndef LISTLIB_LLIST_HPP
#define LISTLIB_LLIST_HPP

/* One clear error below C++17, and nothing after it to bury it under. */
#if !defined(__cplusplus) || __cplusplus < 201703L
#error "<listlib/llist.hpp> needs C++17 or later (-std=c++17); <listlib/llist.h> alone does not"
#else

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#if __cplusplus >= 202002L
#include <compare>
#include <ranges>
#endif

#include "llist.h"

#ifdef LISTLIB_HEAP_SEAM
/* The heap seam of the tests' build of the library (see detail::alloc_block). */
#include "heap.h"
#endif

namespace listlib {

/* The owner of one list: LList_Delete when it goes or is reset.  Empty
** (null) when default-made, moved from, or when LList_Create failed. */
class unique_list {
public:
  unique_list() noexcept = default;
  explicit unique_list(LListPtr list) noexcept : list_(list) {}
  unique_list(unique_list &&other) noexcept : list_(other.release()) {}
  unique_list &operator=(unique_list &&other) noexcept {
    reset(other.release());
    return *this;
  }
  unique_list(const unique_list &) = delete;
  unique_list &operator=(const unique_list &) = delete;
  ~unique_list() { reset(); }

  /* A new empty list through LList_Create; empty when that failed, with
  ** LL_Err saying why. */
  static unique_list create() noexcept { return unique_list(LList_Create()); }

  LListPtr get() const noexcept { return list_; }
  LListPtr operator->() const noexcept { return list_; }
  explicit operator bool() const noexcept { return list_ != nullptr; }

  /* Give the list up without deleting it. */
  LListPtr release() noexcept { return std::exchange(list_, nullptr); }

  /* Delete the list held, if any, and hold List instead. */
  void reset(LListPtr list = nullptr) noexcept {
    LListPtr old = std::exchange(list_, list);
    if (old != nullptr) {
      LList_Delete(old);
    }
  }

private:
  LListPtr list_ = nullptr;
};

/* Walks a list's nodes and yields each node's contents as a T &, as a
** std::list iterator does; T may be const.  The end iterator's predecessor
** is the tail, so std::prev(range.end()) works. */
template <class T> class contents_iterator {
public:
  using iterator_concept = std::bidirectional_iterator_tag;
  using iterator_category = std::bidirectional_iterator_tag;
  using value_type = std::remove_cv_t<T>;
  using difference_type = std::ptrdiff_t;
  using pointer = T *;
  using reference = T &;

  contents_iterator() noexcept = default;
  contents_iterator(LListPtr list, LLNodePtr node) noexcept : list_(list), node_(node) {}
  /* An iterator to T converts to one to const T, as std::list's does. */
  template <class U, std::enable_if_t<std::is_same_v<const U, T> && !std::is_same_v<U, T>, int> = 0>
  contents_iterator(const contents_iterator<U> &other) noexcept
      : list_(other.list_), node_(other.node_) {}

  T &operator*() const noexcept { return *operator->(); }
  T *operator->() const noexcept { return static_cast<T *>(node_->LLNodePtrContents); }
  /* The node the iterator stands on; null at the end. */
  LLNodePtr node() const noexcept { return node_; }

  contents_iterator &operator++() noexcept {
    node_ = node_->LLNodePtrNext;
    return *this;
  }
  contents_iterator operator++(int) noexcept {
    contents_iterator before = *this;
    ++*this;
    return before;
  }
  contents_iterator &operator--() noexcept {
    node_ = node_ != nullptr ? node_->LLNodePtrPrev : list_->LListPtrTail;
    return *this;
  }
  contents_iterator operator--(int) noexcept {
    contents_iterator before = *this;
    --*this;
    return before;
  }

  friend bool operator==(const contents_iterator &a, const contents_iterator &b) noexcept {
    return a.node_ == b.node_;
  }
  friend bool operator!=(const contents_iterator &a, const contents_iterator &b) noexcept {
    return a.node_ != b.node_;
  }

private:
  template <class> friend class contents_iterator;
  LListPtr list_ = nullptr;
  LLNodePtr node_ = nullptr;
};

/* The contents of a list, head to tail, as T.  It refers to the list and
** owns nothing. */
template <class T> class contents_range {
public:
  using iterator = contents_iterator<T>;

  contents_range() noexcept = default;
  explicit contents_range(LListPtr list) noexcept : list_(list) {}

  /* A null list is an empty range. */
  iterator begin() const noexcept {
    return iterator(list_, list_ != nullptr ? list_->LListPtrHead : nullptr);
  }
  iterator end() const noexcept { return iterator(list_, nullptr); }

  bool empty() const noexcept { return begin() == end(); }
  /* The list's own count, so no walk. */
  std::size_t size() const noexcept {
    return list_ != nullptr ? static_cast<std::size_t>(list_->LListLength) : 0;
  }
  /* The head's and the tail's contents; the range must not be empty. */
  T &front() const noexcept { return *begin(); }
  T &back() const noexcept { return *std::prev(end()); }

private:
  LListPtr list_ = nullptr;
};

/* The contents as T, or as const T through a const unique_list, so that a
** list held const cannot be changed through its contents.  A temporary
** unique_list is refused: its list would be deleted under the range. */
template <class T> contents_range<T> contents(LListPtr list) noexcept {
  return contents_range<T>(list);
}
template <class T> contents_range<T> contents(unique_list &list) noexcept {
  return contents_range<T>(list.get());
}
template <class T> contents_range<const T> contents(const unique_list &list) noexcept {
  return contents_range<const T>(list.get());
}
template <class T> void contents(const unique_list &&list) = delete;

namespace detail {

/* Contents blocks come from malloc, since the C routines free them with
** free().  The project's own tests build the library with its heap seam
** (LISTLIB_HEAP_SEAM); there the layer's blocks go through the same seam
** as the library's nodes, so that a test can fail any of them. */
inline void *alloc_block(std::size_t size) noexcept {
#ifdef LISTLIB_HEAP_SEAM
  return LLHeap_Alloc(size);
#else
  return std::malloc(size);
#endif
}
inline void release_block(void *block) noexcept {
#ifdef LISTLIB_HEAP_SEAM
  LLHeap_Free(block);
#else
  std::free(block);
#endif
}

/* T itself, where T must be given and cannot be deduced. */
template <class T> struct given { using type = T; };
template <class T> using given_t = typename given<T>::type;

/* Frees a contents block as the list would. */
struct free_block {
  void operator()(void *block) const noexcept { release_block(block); }
};

/* A T made from args in block: T(args...) where T has such a constructor,
** else T{args...}, so that aggregates are made alike at C++17 and C++20.
** Fields that args leave out are value-initialised, as a C++20 T(args...)
** does, without a warning from here: a caller who wants the warning about
** an aggregate writes the braces itself, and gets it at its own line. */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
template <class T, class... Args> T *construct(void *block, Args &&...args) {
  if constexpr (std::is_constructible_v<T, Args...>) {
    return ::new (block) T(std::forward<Args>(args)...);
  } else {
    return ::new (block) T{std::forward<Args>(args)...};
  }
}
#pragma GCC diagnostic pop

/* No block for the contents: no routine of the library ran, so Routine is
** the table's empty row, the one that stands for no routine. */
inline void report_no_block() noexcept {
  LL_Err.Routine = LLRoutine[LL_ROUTINE_NONE];
  LL_Err.Msg = LLErrMsg[LL_MSG_MEMORY];
}

/* Makes a T in a block of malloc and hands it to add (LLNode_AddAtHead or
** LLNode_AddAtTail).  The block is freed again when add refuses it, and
** when T's constructor throws: then the list and LL_Err are untouched. */
template <class T, class... Args>
T *add_made(void (*add)(LListPtr, VoidPtr), LListPtr list, Args &&...args) {
  static_assert(std::is_trivially_destructible_v<T>,
                "listlib::push_back, push_front: the list frees contents with free() and runs "
                "no destructor, so T must be trivially destructible");
  static_assert(alignof(T) <= alignof(std::max_align_t),
                "listlib::push_back, push_front: malloc() cannot give T the alignment it needs");
  std::unique_ptr<void, free_block> block(alloc_block(sizeof(T)));
  if (block == nullptr) {
    report_no_block();
    return nullptr;
  }
  T *made = detail::construct<T>(block.get(), std::forward<Args>(args)...);
  add(list, block.get());
  if (LL_Err.Msg != nullptr) {
    return nullptr;
  }
  static_cast<void>(block.release()); // the list owns it now
  return made;
}

} // namespace detail

/* A T made in place from args, in a block of malloc, added at the tail
** (push_back) or the head (push_front) of the list.  Gives the T, which the
** list owns from then on, or null when the library refuses (the block is
** freed, and LL_Err says why, as the adding routine left it) or when there
** is no block: then LL_Err.Msg is "MEMORY Allocation Err" and Routine the
** empty text, since no routine ran.  T must be trivially destructible,
** since the list frees its contents with free(); an exception from T's
** constructor leaves the list and LL_Err untouched and passes on. */
template <class T, class... Args> T *push_back(LListPtr list, Args &&...args) {
  return detail::add_made<T>(LLNode_AddAtTail, list, std::forward<Args>(args)...);
}
template <class T, class... Args> T *push_back(unique_list &list, Args &&...args) {
  return detail::add_made<T>(LLNode_AddAtTail, list.get(), std::forward<Args>(args)...);
}
template <class T, class... Args> T *push_front(LListPtr list, Args &&...args) {
  return detail::add_made<T>(LLNode_AddAtHead, list, std::forward<Args>(args)...);
}
template <class T, class... Args> T *push_front(unique_list &list, Args &&...args) {
  return detail::add_made<T>(LLNode_AddAtHead, list.get(), std::forward<Args>(args)...);
}
/* The same with a braced list, push_back<T>(list, {...}): the T is made at
** the caller, then moved into the block.  T is always given, never
** deduced, so value is a T &&. */
template <class T> T *push_back(LListPtr list, detail::given_t<T> &&value) {
  return detail::add_made<T>(LLNode_AddAtTail, list, std::move(value));
}
template <class T> T *push_back(unique_list &list, detail::given_t<T> &&value) {
  return detail::add_made<T>(LLNode_AddAtTail, list.get(), std::move(value));
}
template <class T> T *push_front(LListPtr list, detail::given_t<T> &&value) {
  return detail::add_made<T>(LLNode_AddAtHead, list, std::move(value));
}
template <class T> T *push_front(unique_list &list, detail::given_t<T> &&value) {
  return detail::add_made<T>(LLNode_AddAtHead, list.get(), std::move(value));
}

/* LLNode_DelNode on the node that at stands on, which frees it with its
** contents.  Gives the iterator after it or, when the library refuses (a
** null list, or at is the end), at itself, with LL_Err saying why. */
template <class T> contents_iterator<T> erase(LListPtr list, contents_iterator<T> at) noexcept {
  LLNodePtr node = at.node();
  LLNodePtr next = node != nullptr ? node->LLNodePtrNext : nullptr;
  LLNode_DelNode(list, node);
  return LL_Err.Msg == nullptr ? contents_iterator<T>(list, next) : at;
}
template <class T> contents_iterator<T> erase(unique_list &list, contents_iterator<T> at) noexcept {
  return listlib::erase(list.get(), at);
}

namespace detail {

/* The callable of the LList_Sort call under way in this thread, for each
** kind of T and callable; saved and put back around each call, so sorts
** may nest, and threads sorting lists of their own do not share it.  Of
** the model of LL_Err (see llist.h). */
template <class T, class Less> inline thread_local Less *current_less LL_INITIAL_EXEC = nullptr;

template <class T, class Less> int16_t sort_trampoline(VoidPtr placed, VoidPtr compared) noexcept {
  return (*current_less<T, Less>)(*static_cast<const T *>(placed),
                                  *static_cast<const T *>(compared))
             ? 1
             : 0;
}

/* The find value carries the callable itself, so find needs no variable. */
template <class T, class Pred> int16_t find_trampoline(VoidPtr contents, VoidPtr find) noexcept {
  return (*static_cast<Pred *>(find))(*static_cast<const T *>(contents)) ? 1 : 0;
}

} // namespace detail

/* LList_Sort with less(const T &placed, const T &compared). */
template <class T, class Less> void sort(LListPtr list, Less &&less) {
  using Callable = std::remove_reference_t<Less>;
  Callable *saved = detail::current_less<T, Callable>;
  detail::current_less<T, Callable> = std::addressof(less);
  LList_Sort(list, detail::sort_trampoline<T, Callable>);
  detail::current_less<T, Callable> = saved;
}
template <class T, class Less> void sort(unique_list &list, Less &&less) {
  listlib::sort<T>(list.get(), std::forward<Less>(less));
}

/* LLNode_FindData with pred(const T &contents). */
template <class T, class Pred> LLNodePtr find_if(LListPtr list, Pred &&pred) {
  using Callable = std::remove_reference_t<Pred>;
  auto *find = const_cast<std::remove_const_t<Callable> *>(std::addressof(pred));
  return LLNode_FindData(list, static_cast<VoidPtr>(find), detail::find_trampoline<T, Callable>);
}
template <class T, class Pred> LLNodePtr find_if(const unique_list &list, Pred &&pred) {
  return listlib::find_if<T>(list.get(), std::forward<Pred>(pred));
}

/* LLNode_FindData with pred(const T &contents), as an iterator that erase
** takes: the first match, or the end when none matches or the call is
** refused (LL_Err tells which).  Through a const unique_list it is an
** iterator to const T. */
template <class T, class Pred> contents_iterator<T> find_contents_if(LListPtr list, Pred &&pred) {
  return contents_iterator<T>(list, listlib::find_if<T>(list, std::forward<Pred>(pred)));
}
template <class T, class Pred>
contents_iterator<T> find_contents_if(unique_list &list, Pred &&pred) {
  return listlib::find_contents_if<T>(list.get(), std::forward<Pred>(pred));
}
template <class T, class Pred>
contents_iterator<const T> find_contents_if(const unique_list &list, Pred &&pred) {
  return listlib::find_contents_if<T>(list.get(), std::forward<Pred>(pred));
}
template <class T, class Pred>
void find_contents_if(const unique_list &&list, Pred &&pred) = delete;

namespace detail {

/* A new C list for a list<T>: std::bad_alloc when there is no room. */
inline LListPtr create_list() {
  LListPtr made = LList_Create();
  if (made == nullptr) {
    throw std::bad_alloc();
  }
  return made;
}

template <class It>
using if_input_iterator =
    std::enable_if_t<std::is_convertible_v<typename std::iterator_traits<It>::iterator_category,
                                           std::input_iterator_tag>,
                     int>;

#if defined(__cpp_lib_three_way_comparison) && defined(__cpp_lib_concepts)
/* a <=> b where T has it, else an order built from <, as std::list
** compares its elements. */
struct synth_three_way {
  template <class T> auto operator()(const T &a, const T &b) const {
    if constexpr (std::three_way_comparable<T>) {
      return a <=> b;
    } else {
      return a < b   ? std::weak_ordering::less
             : b < a ? std::weak_ordering::greater
                     : std::weak_ordering::equivalent;
    }
  }
};
#endif

} // namespace detail

/*
** listlib::list<T>: one C list, owned, holding T.  It has std::list's
** interface and meanings wherever the C list can give them; see the
** README's table.  Each element is a T in a block of malloc, the node's
** contents; the list runs T's destructor before the C routine frees the
** block, on every path that removes an element.
**
** A failed allocation throws std::bad_alloc, growing past max_size()
** (32767) throws std::length_error; then, and when T's constructor
** throws, an operation on one element leaves the list as it was, and one
** on many (a copy, an insert of many, resize) undoes what it had done.
** LL_Err is left as the C routines left it.  The callables given to
** sort, remove_if and unique are called with const T &; the one given to
** sort must not throw, since it is called from inside the C library (an
** exception there ends the program).
**
** get() gives the C list, for C code that reads or reorders it.  C
** routines that delete (LLNode_DelNode, LLNode_DelHead, LLNode_DelTail,
** Stack_Pop, Que_Pop, LList_Delete) must not be used on it unless T is
** trivially destructible: they free blocks without running destructors.
** adopt and release, which hand the list between C and C++, exist only
** for such T.  A list moved from or released holds no C list (get() is
** null) until something is added to it.
*/
template <class T> class list {
  static_assert(std::is_object_v<T> && !std::is_const_v<T> && !std::is_volatile_v<T> &&
                    !std::is_array_v<T>,
                "listlib::list<T>: T must be an object type, not const, volatile or an array");
  static_assert(alignof(T) <= alignof(std::max_align_t),
                "listlib::list<T>: malloc() cannot give T the alignment it needs");

public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T &;
  using const_reference = const T &;
  using pointer = T *;
  using const_pointer = const T *;
  using iterator = contents_iterator<T>;
  using const_iterator = contents_iterator<const T>;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  list() : list_(detail::create_list()) {}
  list(size_type count, const T &value) : list() { insert(cend(), count, value); }
  explicit list(size_type count) : list() { resize(count); }
  template <class InputIt, detail::if_input_iterator<InputIt> = 0>
  list(InputIt first, InputIt last) : list() {
    insert(cend(), first, last);
  }
  list(std::initializer_list<T> init) : list(init.begin(), init.end()) {}
  list(const list &other) : list(other.begin(), other.end()) {}
  list(list &&other) noexcept : list_(std::exchange(other.list_, nullptr)) {}
  ~list() { drop(); }

  list &operator=(const list &other) {
    if (this != &other) {
      list copy(other);
      swap(copy);
    }
    return *this;
  }
  list &operator=(list &&other) noexcept {
    list taken(std::move(other));
    swap(taken);
    return *this;
  }
  list &operator=(std::initializer_list<T> init) {
    assign(init);
    return *this;
  }
  void assign(size_type count, const T &value) {
    list made(count, value);
    swap(made);
  }
  template <class InputIt, detail::if_input_iterator<InputIt> = 0>
  void assign(InputIt first, InputIt last) {
    list made(first, last);
    swap(made);
  }
  void assign(std::initializer_list<T> init) { assign(init.begin(), init.end()); }

  /* Take over a C list whose contents are T in blocks of malloc. */
  static list adopt(LListPtr raw) noexcept {
    static_assert(std::is_trivially_destructible_v<T>,
                  "listlib::list<T>::adopt, release: only for a trivially destructible T, "
                  "since C code frees the contents with free() and runs no destructor");
    return list(raw, adopt_tag{});
  }
  /* Give the C list up, undeleted; the list<T> is left empty. */
  LListPtr release() noexcept {
    static_assert(std::is_trivially_destructible_v<T>,
                  "listlib::list<T>::adopt, release: only for a trivially destructible T, "
                  "since C code frees the contents with free() and runs no destructor");
    return std::exchange(list_, nullptr);
  }
  LListPtr get() const noexcept { return list_; }

  iterator begin() noexcept { return iterator(list_, head()); }
  const_iterator begin() const noexcept { return const_iterator(list_, head()); }
  const_iterator cbegin() const noexcept { return begin(); }
  iterator end() noexcept { return iterator(list_, nullptr); }
  const_iterator end() const noexcept { return const_iterator(list_, nullptr); }
  const_iterator cend() const noexcept { return end(); }
  reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
  const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
  const_reverse_iterator crbegin() const noexcept { return rbegin(); }
  reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
  const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }
  const_reverse_iterator crend() const noexcept { return rend(); }

  bool empty() const noexcept { return size() == 0; }
  /* The list's own count: no walk. */
  size_type size() const noexcept {
    return list_ != nullptr ? static_cast<size_type>(list_->LListLength) : 0;
  }
  size_type max_size() const noexcept { return LL_MAX_LENGTH; }

  /* The first and the last element; the list must not be empty. */
  T &front() noexcept { return at(list_->LListPtrHead); }
  const T &front() const noexcept { return at(list_->LListPtrHead); }
  T &back() noexcept { return at(list_->LListPtrTail); }
  const T &back() const noexcept { return at(list_->LListPtrTail); }

  void push_back(const T &value) { emplace_back(value); }
  void push_back(T &&value) { emplace_back(std::move(value)); }
  void push_front(const T &value) { emplace_front(value); }
  void push_front(T &&value) { emplace_front(std::move(value)); }
  template <class... Args> T &emplace_back(Args &&...args) {
    return at(link_new(end_of_list, nullptr, std::forward<Args>(args)...));
  }
  template <class... Args> T &emplace_front(Args &&...args) {
    return at(link_new(head_of_list, nullptr, std::forward<Args>(args)...));
  }
  /* A new element before pos; gives its iterator. */
  template <class... Args> iterator emplace(const_iterator pos, Args &&...args) {
    return iterator(list_, link_new(before_node, pos.node(), std::forward<Args>(args)...));
  }
  iterator insert(const_iterator pos, const T &value) { return emplace(pos, value); }
  iterator insert(const_iterator pos, T &&value) { return emplace(pos, std::move(value)); }
  /* Many new elements before pos, all or none; gives the first of them,
  ** or pos when there is none. */
  iterator insert(const_iterator pos, size_type count, const T &value) {
    undo_inserts added(*this, pos);
    for (; count > 0; --count) {
      added.made(link_new(before_node, pos.node(), value));
    }
    return added.keep();
  }
  template <class InputIt, detail::if_input_iterator<InputIt> = 0>
  iterator insert(const_iterator pos, InputIt first, InputIt last) {
    undo_inserts added(*this, pos);
    for (; first != last; ++first) {
      added.made(link_new(before_node, pos.node(), *first));
    }
    return added.keep();
  }
  iterator insert(const_iterator pos, std::initializer_list<T> init) {
    return insert(pos, init.begin(), init.end());
  }

  /* Remove the element at pos (the end is not one); gives the one after. */
  iterator erase(const_iterator pos) noexcept {
    LLNodePtr node = pos.node();
    LLNodePtr next = node->LLNodePtrNext;
    unlink(node);
    return iterator(list_, next);
  }
  iterator erase(const_iterator first, const_iterator last) noexcept {
    LLNodePtr node = first.node();
    while (node != last.node()) {
      LLNodePtr next = node->LLNodePtrNext;
      unlink(node);
      node = next;
    }
    return iterator(list_, node);
  }
  /* The list must not be empty. */
  void pop_front() noexcept { unlink(list_->LListPtrHead); }
  void pop_back() noexcept { unlink(list_->LListPtrTail); }
  void clear() noexcept { erase(cbegin(), cend()); }

  /* Grow with T() or with copies of value at the tail (all or none), or
  ** shrink from the tail. */
  void resize(size_type count) { resize_to(count); }
  void resize(size_type count, const T &value) { resize_to(count, value); }

  /* Remove every element for which pred is true; gives how many. */
  template <class Pred> size_type remove_if(Pred pred) {
    size_type removed = 0;
    for (LLNodePtr node = head(); node != nullptr;) {
      LLNodePtr next = node->LLNodePtrNext;
      if (pred(std::as_const(at(node)))) {
        unlink(node);
        ++removed;
      }
      node = next;
    }
    return removed;
  }
  /* Remove every element equal to value, which may be one of them. */
  size_type remove(const T &value) {
    LLNodePtr itself = nullptr;
    const size_type removed = remove_if([&](const T &each) {
      if (std::addressof(each) == std::addressof(value)) {
        itself = node_of(each);
        return false;
      }
      return each == value;
    });
    if (itself != nullptr) {
      unlink(itself);
      return removed + 1;
    }
    return removed;
  }
  /* Keep the first of each run of equal neighbours; gives how many went. */
  size_type unique() {
    return unique([](const T &a, const T &b) { return a == b; });
  }
  template <class Equal> size_type unique(Equal equal) {
    size_type removed = 0;
    LLNodePtr kept = head();
    while (kept != nullptr && kept->LLNodePtrNext != nullptr) {
      LLNodePtr node = kept->LLNodePtrNext;
      if (equal(std::as_const(at(kept)), std::as_const(at(node)))) {
        unlink(node);
        ++removed;
      } else {
        kept = node;
      }
    }
    return removed;
  }

  /* Stable, through LList_Sort: by operator<, or by less(a, b), true when
  ** a must come before b.  No room for the sort's tree: std::bad_alloc,
  ** the list unchanged. */
  void sort() {
    sort([](const T &a, const T &b) { return a < b; });
  }
  template <class Less> void sort(Less less) {
    if (list_ == nullptr) {
      return;
    }
    listlib::sort<T>(list_, less);
    if (LL_Err.Msg != nullptr) {
      throw std::bad_alloc();
    }
  }
  /* Each node promoted to the head in turn: nothing is allocated. */
  void reverse() noexcept {
    if (list_ == nullptr || list_->LListPtrHead == nullptr) {
      return;
    }
    for (LLNodePtr node = list_->LListPtrHead->LLNodePtrNext; node != nullptr;) {
      LLNodePtr next = node->LLNodePtrNext;
      LLNode_PromoteToHead(list_, node);
      node = next;
    }
  }

  void swap(list &other) noexcept { std::swap(list_, other.list_); }
  friend void swap(list &a, list &b) noexcept { a.swap(b); }

  friend bool operator==(const list &a, const list &b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }
#if defined(__cpp_lib_three_way_comparison) && defined(__cpp_lib_concepts)
  friend auto operator<=>(const list &a, const list &b) {
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(),
                                                  detail::synth_three_way{});
  }
#else
  friend bool operator!=(const list &a, const list &b) { return !(a == b); }
  friend bool operator<(const list &a, const list &b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator>(const list &a, const list &b) { return b < a; }
  friend bool operator<=(const list &a, const list &b) { return !(b < a); }
  friend bool operator>=(const list &a, const list &b) { return !(a < b); }
#endif

private:
  struct adopt_tag {};
  list(LListPtr raw, adopt_tag) noexcept : list_(raw) {}

  enum where { head_of_list, end_of_list, before_node };

  LLNodePtr head() const noexcept { return list_ != nullptr ? list_->LListPtrHead : nullptr; }
  static T &at(LLNodePtr node) noexcept { return *static_cast<T *>(node->LLNodePtrContents); }
  LLNodePtr node_of(const T &element) const noexcept {
    LLNodePtr node = head();
    while (static_cast<const void *>(&at(node)) != static_cast<const void *>(&element)) {
      node = node->LLNodePtrNext;
    }
    return node;
  }

  /* A T made from args in a new block, linked in at the head, at the
  ** tail, or before node (the tail when node is null); gives its node.
  ** The block is linked in before T is made, so that nothing can fail
  ** after args have been moved from; when T's constructor throws, the
  ** node goes again and the exception passes on. */
  template <class... Args> LLNodePtr link_new(where place, LLNodePtr node, Args &&...args) {
    if (list_ == nullptr) {
      list_ = detail::create_list();
    }
    if (size() >= max_size()) {
      throw std::length_error("listlib::list: a list holds at most 32767 elements");
    }
    void *block = detail::alloc_block(sizeof(T));
    if (block == nullptr) {
      throw std::bad_alloc();
    }
    if (place == head_of_list) {
      LLNode_AddAtHead(list_, block);
    } else if (node == nullptr) {
      LLNode_AddAtTail(list_, block);
    } else {
      LLNode_Insert(list_, 0, node, block);
    }
    if (LL_Err.Msg != nullptr) {
      detail::release_block(block);
      throw std::bad_alloc();
    }
    LLNodePtr made = place == head_of_list ? list_->LListPtrHead
                     : node == nullptr     ? list_->LListPtrTail
                                           : node->LLNodePtrPrev;
    try {
      detail::construct<T>(block, std::forward<Args>(args)...);
    } catch (...) {
      LLNode_DelNode(list_, made); // frees the block, which holds no T
      throw;
    }
    return made;
  }

  void unlink(LLNodePtr node) noexcept {
    std::destroy_at(&at(node));
    LLNode_DelNode(list_, node);
  }

  void drop() noexcept {
    if (list_ == nullptr) {
      return;
    }
    if constexpr (!std::is_trivially_destructible_v<T>) {
      for (LLNodePtr node = list_->LListPtrHead; node != nullptr; node = node->LLNodePtrNext) {
        std::destroy_at(&at(node));
      }
    }
    LList_Delete(list_);
  }

  template <class... Value> void resize_to(size_type count, const Value &...value) {
    while (size() > count) {
      pop_back();
    }
    undo_inserts added(*this, cend());
    while (size() < count) {
      added.made(link_new(end_of_list, nullptr, value...));
    }
    added.keep();
  }

  /* The elements linked in before pos while it lives are erased again
  ** when it goes, unless keep() was called: many-element inserts are all
  ** or nothing. */
  class undo_inserts {
  public:
    undo_inserts(list &owner, const_iterator pos) noexcept : owner_(owner), pos_(pos.node()) {}
    undo_inserts(const undo_inserts &) = delete;
    undo_inserts &operator=(const undo_inserts &) = delete;
    ~undo_inserts() {
      if (first_ != nullptr) {
        owner_.erase(const_iterator(owner_.list_, first_), const_iterator(owner_.list_, pos_));
      }
    }
    void made(LLNodePtr node) noexcept {
      if (first_ == nullptr) {
        first_ = node;
      }
    }
    iterator keep() noexcept {
      LLNodePtr first = std::exchange(first_, nullptr);
      return iterator(owner_.list_, first != nullptr ? first : pos_);
    }

  private:
    list &owner_;
    LLNodePtr pos_;
    LLNodePtr first_ = nullptr;
  };

  LListPtr list_;
};

} // namespace listlib

/* The range only refers to the list, so an iterator outlives the range it
** came from (std::ranges algorithms give iterators, not dangling), and it
** is cheap to copy: a view. */
#ifdef __cpp_lib_ranges
namespace std::ranges {
template <class T> inline constexpr bool enable_borrowed_range<listlib::contents_range<T>> = true;
template <class T> inline constexpr bool enable_view<listlib::contents_range<T>> = true;
} // namespace std::ranges
#endif

#endif /* C++17 or later */
#endif /* LISTLIB_LLIST_HPP */
