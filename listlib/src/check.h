/*
** check.h -- the checked build's misuse checks (internal).
**
** Built with LISTLIB_CHECKED, the library stops the program when a caller
** breaks its rules: a node that is not linked in the list it is given
** with, links and count that disagree, a print, find or sort callback that
** changes the list being walked.  The check writes one line to standard
** error, "listlib: <routine>: <fault>", and aborts; LL_Err is never
** touched.  The checks run once a routine's own tests have passed, so
** every refusal still reads as before.
**
** Without LISTLIB_CHECKED every macro below is empty: the default build
** has not an instruction of them.
*/
#ifndef LISTLIB_CHECK_H
#define LISTLIB_CHECK_H

#include "llist.h"
#include "report.h"

#ifdef LISTLIB_CHECKED

/* A walk in progress that calls back: the list and what its header held
** when the walk began.  Walks nest when a callback walks a list itself. */
typedef struct LLWalkType {
  struct LLWalkType *Outer;
  enum LLRoutineRow Routine;
  LListPtr List;
  LLNodePtr Head;
  LLNodePtr Tail;
  int16_t Length;
  bool Changed; /* a link routine changed List since the walk began */
} LLWalk;

/* Stops unless List's links and count agree and First and Second (where
** not null) are linked in it.  The nodes are compared, never read, so a
** node that was deleted is found missing without touching its memory. */
void LLCheck_Linked(enum LLRoutineRow Routine, LListPtr List, LLNodePtr First, LLNodePtr Second);

/* A walk over List begins; List has been checked. */
void LLCheck_BeginWalk(LLWalk *Walk, enum LLRoutineRow Routine, LListPtr List);
/* Stops when the callback just returned changed the innermost walk's
** list: through the library, or its header behind the library's back. */
void LLCheck_AfterCallback(void);
void LLCheck_EndWalk(LLWalk *Walk);

/* Called by every routine that relinks List: marks the walks over it. */
void LLCheck_Change(LListPtr List);

#define LL_CHECK_LIST(Routine, List) LLCheck_Linked(Routine, List, nullptr, nullptr)
#define LL_CHECK_NODE(Routine, List, Node) LLCheck_Linked(Routine, List, Node, nullptr)
#define LL_CHECK_NODES(Routine, List, First, Second) LLCheck_Linked(Routine, List, First, Second)
#define LL_CHECK_WALK_BEGIN(Routine, List)                                                         \
  LLWalk LLCheckedWalk;                                                                            \
  LLCheck_BeginWalk(&LLCheckedWalk, Routine, List)
#define LL_CHECK_AFTER_CALLBACK() LLCheck_AfterCallback()
#define LL_CHECK_WALK_END() LLCheck_EndWalk(&LLCheckedWalk)
#define LL_CHECK_CHANGE(List) LLCheck_Change(List)

#else

#define LL_CHECK_LIST(Routine, List) ((void)0)
#define LL_CHECK_NODE(Routine, List, Node) ((void)0)
#define LL_CHECK_NODES(Routine, List, First, Second) ((void)0)
#define LL_CHECK_WALK_BEGIN(Routine, List) ((void)0)
#define LL_CHECK_AFTER_CALLBACK() ((void)0)
#define LL_CHECK_WALK_END() ((void)0)
#define LL_CHECK_CHANGE(List) ((void)0)

#endif /* LISTLIB_CHECKED */

#endif /* LISTLIB_CHECK_H */
