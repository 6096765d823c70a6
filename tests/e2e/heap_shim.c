/*
** heap_shim.c -- preloaded under lltest to make the process heap run out.
**
** Every allocation the process asks for is counted from 1.  With
** LLTEST_HEAP_FAIL_FROM=k the k-th one and every later one fail as on a
** full heap (null, errno ENOMEM).  With LLTEST_HEAP_COUNT=file the number
** of allocations asked for is written to that file when the process ends.
** The blocks themselves come from the C library's own allocator; its
** other allocating routines (strdup, reallocarray, ...) call these.
*/
#include <errno.h>
#include <fcntl.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

extern void *__libc_malloc(size_t Size);
extern void *__libc_calloc(size_t Count, size_t Size);
extern void *__libc_realloc(void *Block, size_t Size);
extern void *__libc_memalign(size_t Alignment, size_t Size);

static unsigned long Made;
static unsigned long FailFrom; /* 0: none fails */
static int Configured;

static void Configure(void) {
  const char *From = getenv("LLTEST_HEAP_FAIL_FROM");
  FailFrom = From != NULL ? strtoul(From, NULL, 10) : 0;
  Configured = 1;
}

/* Counts one allocation; nonzero when it must fail. */
static int Refused(void) {
  if (!Configured) {
    Configure();
  }
  Made++;
  if (FailFrom != 0 && Made >= FailFrom) {
    errno = ENOMEM;
    return 1;
  }
  return 0;
}

/* The C library's own declarations name the parameters differently. */
/* NOLINTBEGIN(readability-inconsistent-declaration-parameter-name) */

void *malloc(size_t Size) { return Refused() ? NULL : __libc_malloc(Size); }

void *calloc(size_t Count, size_t Size) { return Refused() ? NULL : __libc_calloc(Count, Size); }

void *realloc(void *Block, size_t Size) {
  if (Block != NULL && Size == 0) {
    free(Block); /* a free, not an allocation */
    return NULL;
  }
  return Refused() ? NULL : __libc_realloc(Block, Size);
}

void *memalign(size_t Alignment, size_t Size) {
  return Refused() ? NULL : __libc_memalign(Alignment, Size);
}

void *aligned_alloc(size_t Alignment, size_t Size) { return memalign(Alignment, Size); }

int posix_memalign(void **Block, size_t Alignment, size_t Size) {
  void *Got = memalign(Alignment, Size);
  if (Got == NULL) {
    return ENOMEM;
  }
  *Block = Got;
  return 0;
}

void *valloc(size_t Size) { return memalign((size_t)sysconf(_SC_PAGESIZE), Size); }

void *pvalloc(size_t Size) {
  size_t Page = (size_t)sysconf(_SC_PAGESIZE);
  return memalign(Page, (Size + Page - 1) / Page * Page);
}

/* NOLINTEND(readability-inconsistent-declaration-parameter-name) */

__attribute__((destructor)) static void WriteCount(void) {
  const char *Path = getenv("LLTEST_HEAP_COUNT");
  if (Path == NULL) {
    return;
  }
  int Fd = open(Path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (Fd < 0) {
    return;
  }
  char Text[32];
  int Length = snprintf(Text, sizeof Text, "%lu\n", Made);
  if (Length > 0) {
    ssize_t Wrote = write(Fd, Text, (size_t)Length);
    (void)Wrote;
  }
  close(Fd);
}
