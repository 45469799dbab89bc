// The verdict on one run: how it ended, and whether it gave the terminal
// back as it found it.

#include "soak/run_verdict.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>
#include <vector>

namespace vxk::soak {
namespace {

int Exited(int code) {
  return W_EXITCODE(code, 0);
}
int Killed(int signal) {
  return W_EXITCODE(0, signal);
}

termios Settings() {
  termios settings{};
  settings.c_iflag = ICRNL | IXON;
  settings.c_oflag = OPOST | ONLCR;
  settings.c_cflag = CS8 | CREAD;
  settings.c_lflag = ICANON | ECHO | ISIG;
  settings.c_cc[VINTR] = 3;
  cfsetispeed(&settings, B38400);
  cfsetospeed(&settings, B38400);
  return settings;
}

// A run that ended well: exit 0, everything given back.
RunRecord Good() {
  RunRecord run;
  run.settingsBefore = run.settingsAfter = Settings();
  run.tookTerminal = true;
  return run;
}

struct Case {
  const char* name;
  RunRecord run;
  std::vector<std::string> wrong;  // a word of each complaint, in order
};

TEST(RunVerdict, JudgesHowARunEndedAndWhatItLeftBehind) {
  std::vector<Case> cases;
  cases.push_back({"ended at the end of its script", Good(), {}});
  {
    RunRecord run = Good();
    run.signalSent = SIGTERM;
    run.waitStatus = Killed(SIGTERM);
    cases.push_back({"ended by the signal sent", run, {}});
    run.waitStatus = Exited(0);
    cases.push_back({"ended of itself before the signal came", run, {}});
    run.waitStatus = Killed(SIGSEGV);
    cases.push_back({"crashed after a signal", run, {"SIGSEGV"}});
  }
  {
    RunRecord run = Good();
    run.waitStatus = Killed(SIGINT);
    cases.push_back({"a ^C that met the terminal's own modes", run, {"SIGINT"}});
    run.waitStatus = Exited(1);
    cases.push_back({"exit 1", run, {"exit 1"}});
  }
  {
    RunRecord run = Good();
    run.settingsAfter.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
    cases.push_back({"left in raw mode", run, {"lflag"}});
    run = Good();
    run.settingsAfter.c_cc[VINTR] = 0;
    cases.push_back({"a control character changed", run, {"cc["}});
  }
  {
    RunRecord run = Good();
    run.modesAtEnd = {true, true, true, true};
    cases.push_back({"every mode left on",
                     run,
                     {"alternate screen", "cursor hidden", "mouse reporting", "synchronized"}});
  }
  {
    RunRecord run = Good();
    run.tookTerminal = false;
    run.sanitizerReport = true;
    run.trouble = "did not stop within 5 s of SIGTSTP";
    cases.push_back({"never started, a report, a stop not honoured",
                     run,
                     {"never took", "sanitizer", "did not stop"}});
  }
  for (const Case& c : cases) {
    const std::vector<std::string> wrong = Verdict(c.run);
    ASSERT_EQ(wrong.size(), c.wrong.size()) << c.name << (wrong.empty() ? "" : ": " + wrong[0]);
    for (std::size_t i = 0; i < wrong.size(); ++i) {
      EXPECT_NE(wrong[i].find(c.wrong[i]), std::string::npos) << c.name << ": " << wrong[i];
    }
  }
}

TEST(RunVerdict, NamesTheSettingsThatChanged) {
  termios after = Settings();
  EXPECT_EQ(SettingsChange(Settings(), after), "");
  after.c_iflag = 0;
  cfsetospeed(&after, B9600);
  const std::string change = SettingsChange(Settings(), after);
  EXPECT_NE(change.find("iflag"), std::string::npos) << change;
  EXPECT_NE(change.find("ospeed"), std::string::npos) << change;
  EXPECT_EQ(change.find("lflag"), std::string::npos) << change;
}

}  // namespace
}  // namespace vxk::soak
