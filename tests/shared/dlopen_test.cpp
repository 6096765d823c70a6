// The shared library, loaded with dlopen() from a thread other than the
// main one, after the program has started: each thread reads LL_Err of its
// own, through the address the library gives for it in that thread, and
// modules built against the header reach it too when they are loaded that
// way.  The program links no build of the library.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "llist.h"

namespace {

// A symbol of an open handle, as T; fails the test when it is missing.
template <class T> T Symbol(void *Handle, const char *Name) {
  void *Found = dlsym(Handle, Name);
  EXPECT_NE(Found, nullptr) << Name << ": " << dlerror();
  return reinterpret_cast<T>(Found);
}

std::string Text(const LLErr &Err) {
  return std::string(Err.Routine != nullptr ? Err.Routine : "(null)") + ": " +
         (Err.Msg != nullptr ? Err.Msg : "(null)");
}

// Opens Path in a thread of its own, which then runs Work with the handle.
template <class Work> void OpenInThread(const char *Path, Work &&Then) {
  std::thread Loader([&] {
    void *Handle = dlopen(Path, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(Handle, nullptr) << dlerror();
    Then(Handle);
  });
  Loader.join();
}

TEST(LoadedLate, EachThreadReadsItsOwnRecord) {
  void *Library = nullptr;
  const LLErr *LoaderRecord = nullptr;
  OpenInThread(LISTLIB_SO, [&](void *Handle) {
    Library = Handle;
    auto *DelHead = Symbol<void (*)(LListPtr)>(Handle, "LLNode_DelHead");
    auto *Record = Symbol<LLErr *>(Handle, "LL_Err");
    ASSERT_NE(Record, nullptr);
    DelHead(nullptr);
    EXPECT_EQ(Text(*Record), "LLNode_DelNode: NULL List Pointer");
    LoaderRecord = Record;
  });
  ASSERT_NE(Library, nullptr);

  // The main thread's record: untouched by the loader's call, then its own.
  auto *Mine = Symbol<LLErr *>(Library, "LL_Err");
  ASSERT_NE(Mine, nullptr);
  EXPECT_NE(Mine, LoaderRecord);
  EXPECT_EQ(Text(*Mine), "(null): (null)");
  auto *Create = Symbol<LListPtr (*)()>(Library, "LList_Create");
  auto *Delete = Symbol<void (*)(LListPtr)>(Library, "LList_Delete");
  LListPtr List = Create();
  ASSERT_NE(List, nullptr);
  EXPECT_EQ(Text(*Mine), "LList_Create: (null)");
  Delete(List);
  EXPECT_EQ(Text(*Mine), "LList_Delete: (null)");
  dlclose(Library);
}

// Modules that take the library in as their dependency, each loaded in a
// thread: their calls and their reads of LL_Err go through the header, the
// C module's as C sees it and the C++ module's as C++ does.
TEST(LoadedLate, ModulesReadTheRecordThroughTheHeader) {
  for (const char *Module : {MODULE_C, MODULE_CXX}) {
    SCOPED_TRACE(Module);
    OpenInThread(Module, [](void *Handle) {
      auto *Run = Symbol<const char *(*)()>(Handle, "ModuleRun");
      ASSERT_NE(Run, nullptr);
      const char *Fault = Run();
      EXPECT_EQ(Fault, nullptr) << Fault;
      dlclose(Handle);
    });
  }
}

} // namespace
