/*
** console_fixture.h -- one console session over a memory device, for the
** console layer's tests.
*/
#ifndef TESTS_TOOL_CONSOLE_FIXTURE_H
#define TESTS_TOOL_CONSOLE_FIXTURE_H

#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "memory_device.h"

/* Options under which a terminating signal arrives after Bytes input
** bytes have been read. */
inline MemoryDeviceOptions SignalAfter(std::size_t Bytes) {
  MemoryDeviceOptions Options;
  Options.InterruptAfter = Bytes;
  return Options;
}

class ConsoleSession {
public:
  explicit ConsoleSession(std::string Input, MemoryDeviceOptions Options = {})
      : Device(std::move(Input), std::move(Options)) {
    Con_Begin(&Device);
  }
  explicit ConsoleSession(const std::vector<std::string> &Bursts, MemoryDeviceOptions Options = {})
      : Device(Bursts, std::move(Options)) {
    Con_Begin(&Device);
  }
  ~ConsoleSession() { Con_Finish(); }
  ConsoleSession(const ConsoleSession &) = delete;
  ConsoleSession &operator=(const ConsoleSession &) = delete;

  /* The next word read into a buffer of Size bytes; "<end>" when none. */
  std::string Word(std::size_t Size = NameWordMax + 1) {
    std::vector<char> Buffer(Size, 'X');
    bool Got = Con_ReadWord(Buffer.data(), Size);
    std::string Text(Buffer.data());
    return Got ? Text : "<end>" + Text;
  }

  MemoryDevice Device;
};

#endif /* TESTS_TOOL_CONSOLE_FIXTURE_H */
