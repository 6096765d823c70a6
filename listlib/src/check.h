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

/*
** The walks in progress that call back are kept per thread, outside the
** stack, each with the frame address of the routine that walks and the
** return address that frame holds.  A callback that leaves by longjmp() or
** by an exception never lets its walk end, so every checked entry first
** drops the walks that cannot be live: a live walk belongs to a caller of
** the current routine, whose frame is above the current one (the stack
** grows down) and is still found, with its return address, by following
** the frames of the callers.  A walk left behind therefore never counts
** toward the limit on nested walks, however deep the calls that follow.
** Walks on a stack other than the current one are left alone.  Every
** macro below takes the frame of the function it is written in.
*/

/* Stops unless List's links and count agree and First and Second (where
** not null) are linked in it.  The nodes are compared, never read, so a
** node that was deleted is found missing without touching its memory. */
void LLCheck_Linked(enum LLRoutineRow Routine, LListPtr List, LLNodePtr First, LLNodePtr Second,
                    const void *Frame);

/* A walk over List begins in the routine whose frame is Frame; List has
** been checked. */
void LLCheck_BeginWalk(enum LLRoutineRow Routine, LListPtr List, const void *Frame);
/* Stops when the callback that just returned to the function whose frame
** is Frame changed the list of the walk under way there: through the
** library, or its header behind the library's back. */
void LLCheck_AfterCallback(const void *Frame);
/* The walk of the routine whose frame is Frame is over. */
void LLCheck_EndWalk(const void *Frame);

/* Called by every routine that relinks List: marks the walks over it. */
void LLCheck_Change(LListPtr List);

#define LL_CHECK_FRAME() __builtin_frame_address(0)
#define LL_CHECK_LIST(Routine, List)                                                               \
  LLCheck_Linked(Routine, List, nullptr, nullptr, LL_CHECK_FRAME())
#define LL_CHECK_NODE(Routine, List, Node)                                                         \
  LLCheck_Linked(Routine, List, Node, nullptr, LL_CHECK_FRAME())
#define LL_CHECK_NODES(Routine, List, First, Second)                                               \
  LLCheck_Linked(Routine, List, First, Second, LL_CHECK_FRAME())
#define LL_CHECK_WALK_BEGIN(Routine, List) LLCheck_BeginWalk(Routine, List, LL_CHECK_FRAME())
#define LL_CHECK_AFTER_CALLBACK() LLCheck_AfterCallback(LL_CHECK_FRAME())
#define LL_CHECK_WALK_END() LLCheck_EndWalk(LL_CHECK_FRAME())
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
