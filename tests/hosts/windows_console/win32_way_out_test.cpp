// However a program on the console ends, the console comes back as it was:
// a helper program (way_out/way_out.cpp) takes this test's console over and
// then ends as each case says, and the test looks at the console afterwards.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "win32_own_console.h"

namespace vxk::platform::console {
namespace {

class WayOutTest : public testing::OwnConsoleTest {
 protected:
  // Starts the helper on this console and gives its exit code.
  DWORD run(const char* how) {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring helper(self);
    helper = helper.substr(0, helper.find_last_of(L"\\/") + 1) + L"vxk_console_way_out.exe";
    std::wstring command = L"\"" + helper + L"\" " + std::wstring(how, how + std::strlen(how));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
      ADD_FAILURE() << "cannot start " << std::string(helper.begin(), helper.end());
      return 0;
    }
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return code;
  }

  void SetUp() override {
    OwnConsoleTest::SetUp();
    if (IsSkipped()) return;
    DWORD written = 0;
    WriteConsoleW(output, L"the user's text", 15, &written, nullptr);
    before = inputMode();
    colours = InfoOf(output);
  }

  void expectConsoleAsItWas() {
    EXPECT_EQ(inputMode(), before);
    const CONSOLE_SCREEN_BUFFER_INFOEX after = InfoOf(output);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(after.ColorTable[i], colours.ColorTable[i]) << i;
    // A fresh handle to the console's screen is one to its active buffer.
    HANDLE active =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    wchar_t text[15] = {};
    DWORD read = 0;
    ReadConsoleOutputCharacterW(active, text, 15, {0, 0}, &read);
    CloseHandle(active);
    EXPECT_EQ(std::wstring(text, read), L"the user's text") << "the user's screen is shown";
  }

  DWORD before = 0;
  CONSOLE_SCREEN_BUFFER_INFOEX colours{};
};

TEST_F(WayOutTest, ANormalEnd) {
  EXPECT_EQ(run("return"), 0u);
  expectConsoleAsItWas();
}

TEST_F(WayOutTest, AnAbort) {
  EXPECT_NE(run("abort"), 0u);
  expectConsoleAsItWas();
}

TEST_F(WayOutTest, AnUnhandledException) {
  EXPECT_NE(run("crash"), 0u);
  expectConsoleAsItWas();
}

}  // namespace
}  // namespace vxk::platform::console
