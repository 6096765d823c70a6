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

#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#if __cplusplus >= 202002L
#include <ranges>
#endif

#include "llist.h"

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

/* Frees a contents block as the list would. */
struct free_block {
  void operator()(void *block) const noexcept { std::free(block); }
};

/* A T made from args in block: T(args...) where T has such a constructor,
** else T{args...}, so that aggregates are made alike at C++17 and C++20. */
template <class T, class... Args> T *construct(void *block, Args &&...args) {
  if constexpr (std::is_constructible_v<T, Args...>) {
    return ::new (block) T(std::forward<Args>(args)...);
  } else {
    return ::new (block) T{std::forward<Args>(args)...};
  }
}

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
  std::unique_ptr<void, free_block> block(std::malloc(sizeof(T)));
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
