/*
** llist.hpp -- a thin C++ layer over llist.h, header only.
**
** It calls the C routines of llist.h and nothing else, and adds no
** behaviour of its own: every outcome is still reported in LL_Err, as the
** routine underneath leaves it.
**
**   listlib::unique_list       owns a list and deletes it (with every node
**                              and its contents) when it goes; move-only.
**   listlib::contents<T>(L)    the contents as T *, head to tail, as a range
**                              with bidirectional iterators.
**   listlib::sort<T>(L, less)  LList_Sort by any callable: less(a, b) is
**                              true when a must come before b; stable.
**   listlib::find_if<T>(L, p)  LLNode_FindData by any callable: the first
**                              node whose contents satisfy p, or null.
**
** Each takes a plain LListPtr or a unique_list.  The callables are called
** with const T &, lambdas with captures included.  They must not change the
** list and must not throw: an exception cannot pass through the C library,
** so one that leaves them ends the program (std::terminate).  Like the
** library, the layer is for one thread at a time: sort reaches its callable
** through a variable of its own while LList_Sort runs.
*/
#ifndef LISTLIB_LLIST_HPP
#define LISTLIB_LLIST_HPP

#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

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

/* Walks a list's nodes and yields their contents as T *.  The end
** iterator's predecessor is the tail, so std::prev(range.end()) works. */
template <class T> class contents_iterator {
public:
  using iterator_concept = std::bidirectional_iterator_tag;
  using iterator_category = std::bidirectional_iterator_tag;
  using value_type = T *;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = T *;

  contents_iterator() noexcept = default;
  contents_iterator(LListPtr list, LLNodePtr node) noexcept : list_(list), node_(node) {}

  T *operator*() const noexcept { return static_cast<T *>(node_->LLNodePtrContents); }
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

private:
  LListPtr list_ = nullptr;
  LLNodePtr node_ = nullptr;
};

template <class T> class contents_range {
public:
  using iterator = contents_iterator<T>;

  explicit contents_range(LListPtr list) noexcept : list_(list) {}

  /* A null list is an empty range. */
  iterator begin() const noexcept {
    return iterator(list_, list_ != nullptr ? list_->LListPtrHead : nullptr);
  }
  iterator end() const noexcept { return iterator(list_, nullptr); }

private:
  LListPtr list_;
};

template <class T> contents_range<T> contents(LListPtr list) noexcept {
  return contents_range<T>(list);
}
template <class T> contents_range<T> contents(const unique_list &list) noexcept {
  return contents_range<T>(list.get());
}

namespace detail {

/* The callable of the LList_Sort call under way, for each kind of T and
** callable; saved and put back around each call, so sorts may nest. */
template <class T, class Less> inline thread_local Less *current_less = nullptr;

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
template <class T, class Less> void sort(const unique_list &list, Less &&less) {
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

#endif /* LISTLIB_LLIST_HPP */
