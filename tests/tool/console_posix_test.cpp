/*
** The terminal-and-pipe device over pipes put in place of standard input
** and output.  Its terminal side is exercised end to end under a
** pseudo-terminal (tests/e2e).
*/
#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "console/posix_device.h"

namespace {

/* Puts a pipe in place of one standard descriptor for the test's length;
** Other is the pipe's far end. */
class PipedDescriptor {
public:
  explicit PipedDescriptor(int Standard) : Standard(Standard), Saved(dup(Standard)) {
    int Ends[2];
    EXPECT_EQ(pipe(Ends), 0);
    int Near = Standard == STDIN_FILENO ? Ends[0] : Ends[1];
    Other = Standard == STDIN_FILENO ? Ends[1] : Ends[0];
    dup2(Near, Standard);
    close(Near);
  }
  ~PipedDescriptor() {
    CloseOther();
    dup2(Saved, Standard);
    close(Saved);
  }
  void CloseOther() {
    if (Other >= 0) {
      close(Other);
      Other = -1;
    }
  }
  int Other = -1;

private:
  int Standard;
  int Saved;
};

/* A test that waits for a read must not hang when the read never wakes. */
class PosixDeviceTest : public testing::Test {
protected:
  void SetUp() override { alarm(20); }
  void TearDown() override { alarm(0); }
};

TEST_F(PosixDeviceTest, PipedInputEndsForGood) {
  PipedDescriptor Input(STDIN_FILENO);
  ASSERT_EQ(write(Input.Other, "a\xFF", 2), 2);
  Input.CloseOther();
  PosixDevice Device;
  EXPECT_EQ(Device.ReadByte(), 'a');
  EXPECT_EQ(Device.ReadByteWithin(1), 0xFF) << "bytes come as 0 to 255";
  EXPECT_EQ(Device.ReadByte(), -1);
  EXPECT_EQ(Device.ReadByteWithin(1), -1);
  EXPECT_EQ(Device.ReadByte(), -1);
  EXPECT_FALSE(Device.Interrupted());
}

/* Only a terminal's bytes are told apart by time: on a pipe, the wait for
** the rest of a sequence waits for as long as the bytes take. */
TEST_F(PosixDeviceTest, PipedInputIsNotCutByTime) {
  PipedDescriptor Input(STDIN_FILENO);
  ASSERT_EQ(write(Input.Other, "\x1b", 1), 1);
  PosixDevice Device;
  EXPECT_EQ(Device.ReadByte(), 0x1b);
  std::thread Sender([Far = Input.Other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(write(Far, "[A", 2), 2);
  });
  EXPECT_EQ(Device.ReadByteWithin(50), '[');
  Sender.join();
  EXPECT_EQ(Device.ReadByteWithin(50), 'A');
}

TEST_F(PosixDeviceTest, EachEndSignalWakesABlockedRead) {
  PipedDescriptor Input(STDIN_FILENO); /* open, and nothing comes */
  for (int Signal : {SIGINT, SIGTERM, SIGHUP}) {
    PosixDevice Device;
    std::thread Sender([Signal] {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      kill(getpid(), Signal);
    });
    EXPECT_EQ(Device.ReadByte(), -1) << "signal " << Signal;
    Sender.join();
    EXPECT_TRUE(Device.Interrupted()) << "signal " << Signal;
    EXPECT_EQ(Device.ReadByteWithin(1), -1);
  }
}

TEST_F(PosixDeviceTest, SignalJustBeforeTheReadIsNotLost) {
  PipedDescriptor Input(STDIN_FILENO);
  ASSERT_EQ(write(Input.Other, "x", 1), 1);
  PosixDevice Device;
  raise(SIGINT);
  EXPECT_EQ(Device.ReadByte(), -1) << "a signal ends reading, also with input waiting";
  EXPECT_TRUE(Device.Interrupted());
}

/* Also the timer that a terminating signal starts, and SIGALRM: the
** test's own alarm is back when the device goes. */
/* A signal handled on another thread does not cut this thread's wait
** short, as a signal that comes between the last look at the flag and the
** start of the wait does not: only the wake pipe ends that wait.  Should
** it not, the sender wakes the read with a byte after a while. */
TEST_F(PosixDeviceTest, SignalJustBeforeTheWaitWakesItThroughThePipe) {
  PipedDescriptor Input(STDIN_FILENO);
  PosixDevice Device;
  std::atomic<bool> Returned{false};
  std::thread Sender([&Returned, Far = Input.Other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    kill(getpid(), SIGTERM);
    for (int i = 0; i < 300 && !Returned; i++) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!Returned) {
      EXPECT_EQ(write(Far, "x", 1), 1);
    }
  });
  sigset_t Blocked;
  sigset_t Before;
  sigemptyset(&Blocked);
  sigaddset(&Blocked, SIGTERM);
  sigaddset(&Blocked, SIGALRM);
  pthread_sigmask(SIG_BLOCK, &Blocked, &Before);
  EXPECT_EQ(Device.ReadByte(), -1);
  Returned = true;
  Sender.join();
  pthread_sigmask(SIG_SETMASK, &Before, nullptr);
  EXPECT_TRUE(Device.Interrupted());
}

/* A transcript write that fails is attempted once: the text it could not
** write is not tried again by a flush or the close. */
TEST_F(PosixDeviceTest, FailedTranscriptWriteIsAttemptedOnce) {
  PosixDevice Device;
  ASSERT_TRUE(Device.OpenTranscript("/dev/full"));
  /* Lines until the device's buffer is full and goes out, whatever its
  ** size. */
  const std::string Line = std::string(99, 'x') + '\n';
  int Error = 0;
  for (int i = 0; i < 100000 && Error == 0; i++) {
    Error = Device.WriteTranscript(Line.data(), Line.size());
  }
  EXPECT_EQ(Error, ENOSPC);
  EXPECT_EQ(Device.FlushTranscript(), 0);
  EXPECT_EQ(Device.CloseTranscript(), 0);
}

TEST_F(PosixDeviceTest, SignalHandlingEndsWithTheDevice) {
  struct sigaction Before = {};
  sigaction(SIGTERM, nullptr, &Before);
  struct sigaction AlarmBefore = {};
  sigaction(SIGALRM, nullptr, &AlarmBefore);
  {
    PosixDevice Device;
    raise(SIGTERM);
    raise(SIGINT);
    EXPECT_TRUE(Device.Interrupted());
    EXPECT_EQ(Device.EndSignal(), SIGTERM) << "the first signal is the one taken";
  }
  struct sigaction After = {};
  sigaction(SIGTERM, nullptr, &After);
  EXPECT_EQ(After.sa_handler, Before.sa_handler);
  sigaction(SIGALRM, nullptr, &After);
  EXPECT_EQ(After.sa_handler, AlarmBefore.sa_handler);
  itimerval Timer = {};
  getitimer(ITIMER_REAL, &Timer);
  EXPECT_EQ(Timer.it_interval.tv_sec, 0);
  EXPECT_EQ(Timer.it_interval.tv_usec, 0);
  EXPECT_GT(Timer.it_value.tv_sec, 0) << "the test's alarm was not put back";
}

TEST_F(PosixDeviceTest, LargeOutputArrivesWhole) {
  PipedDescriptor Output(STDOUT_FILENO);
  std::string Text;
  for (int i = 0; Text.size() < 300000; i++) {
    Text += std::to_string(i) + ' ';
  }
  std::string Arrived;
  std::thread Reader([&Arrived, Far = Output.Other] {
    char Buffer[4096];
    ssize_t Got;
    while ((Got = read(Far, Buffer, sizeof Buffer)) > 0) {
      Arrived.append(Buffer, static_cast<std::size_t>(Got));
    }
  });
  {
    PosixDevice Device;
    Device.WriteConsole(Text.data(), Text.size() / 2);
    Device.WriteConsole(Text.data() + Text.size() / 2, Text.size() - Text.size() / 2);
    Device.FlushConsole();
  }
  /* The reader ends when the last writer goes. */
  int Saved = dup(STDERR_FILENO);
  dup2(Saved, STDOUT_FILENO);
  close(Saved);
  Reader.join();
  EXPECT_EQ(Arrived.size(), Text.size());
  EXPECT_TRUE(Arrived == Text);
}

TEST_F(PosixDeviceTest, ConsoleThatWentAwayIsNoFault) {
  PipedDescriptor Output(STDOUT_FILENO);
  Output.CloseOther();
  PosixDevice Device;
  Device.WriteConsole("lost\n", 5);
  Device.FlushConsole(); /* without SIGPIPE ignored, the process ends here */
  Device.WriteConsole("lost\n", 5);
  Device.FlushConsole();
  SUCCEED();
}

} // namespace
