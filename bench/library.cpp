/*
 * Opens the shared library and looks up its routines by exported name, filling the table through
 * which the cases call it. LoadShared has to succeed before anything calls through that table,
 * because the search stops at the first missing name and leaves the later entries null.
 */
#include "library.h"

#include <dlfcn.h>

#include <cstdio>

Routines Shared = {};

namespace {

/* The shared library's LL_Err of the thread that loaded it: the cases run
** on that one thread. */
LLErr *SharedRecord = nullptr;
// The table wants a function here, while the library exports a variable, so this hands out the
// address that LoadShared stored.
LLErr *SharedErr() { return SharedRecord; }

template <class Pointer> bool Find(void *Handle, const char *Name, Pointer &Into) {
  Into = reinterpret_cast<Pointer>(dlsym(Handle, Name));
  if (Into == nullptr) {
    std::fprintf(stderr, "ll_bench: %s: %s\n", Name, dlerror());
  }
  return Into != nullptr;
}

} // namespace

bool LoadShared() {
  // RTLD_NOW binds the library's function references here rather than during a timed first call;
  // RTLD_LOCAL keeps its names out of the global scope.
  void *Handle = dlopen(LL_BENCH_SHARED, RTLD_NOW | RTLD_LOCAL);
  if (Handle == nullptr) {
    std::fprintf(stderr, "ll_bench: %s\n", dlerror());
    return false;
  }
  Routines &R = Shared;
  const bool Found =
      Find(Handle, "LList_Create", R.Create) && Find(Handle, "LList_Delete", R.Delete) &&
      Find(Handle, "LLNode_AddAtHead", R.AddAtHead) &&
      Find(Handle, "LLNode_AddAtTail", R.AddAtTail) && Find(Handle, "LLNode_Insert", R.Insert) &&
      Find(Handle, "Stack_Push", R.StackPush) && Find(Handle, "Stack_Pop", R.StackPop) &&
      Find(Handle, "Que_Push", R.QuePush) && Find(Handle, "Que_Pop", R.QuePop) &&
      Find(Handle, "LLNode_DelHead", R.DelHead) && Find(Handle, "LLNode_DelTail", R.DelTail) &&
      Find(Handle, "LLNode_DelNode", R.DelNode) && Find(Handle, "LLNode_FindSub", R.FindSub) &&
      Find(Handle, "LLNode_Swap", R.Swap) && Find(Handle, "LLNode_Move", R.Move) &&
      Find(Handle, "LLNode_PromoteToHead", R.Promote) &&
      Find(Handle, "LLNode_DemoteToTail", R.Demote) && Find(Handle, "LL_Err", SharedRecord);
  R.Err = SharedErr;
  return Found;
}
