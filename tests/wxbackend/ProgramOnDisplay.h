// A fixture base for tests of the real program's windows: the program and the drawing-tool stand-in in an isolated
// home, on an X server of the test's own, read back with wnddrive (one wnddrive session per test). The test's SetUp
// starts the server and the stand-in; TearDown ends whatever still runs.
#pragma once

#include "ChildProcess.h"
#include "Isolation.h"
#include "TimeScale.h"
#include "WndDriveSession.h"
#include "XvfbDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace wxtest {

template <class TestBase>
class ProgramOnDisplay : public TestBase {
protected:
    ProgramOnDisplay() = default;
    // The program folder at a fixed path instead of a fresh temporary one.
    explicit ProgramOnDisplay(const std::filesystem::path& home) : m_iso(home) {}

    void TearDown() override
    {
        if (m_program && m_program->Pid() > 0) {
            m_program->Kill(SIGKILL);
            m_program->Wait();
        }
        if (m_standin.Pid() > 0)
            m_standin.End();
        EXPECT_EQ(m_drive.Finish(), 0) << "wnddrive's session did not end cleanly";
    }

    std::string Path(const std::string& relative) const { return (m_iso.Home() / relative).string(); }

    // The drawing tool's command file for the command, naming the home's drawing; extra lines follow.
    std::string CommandFile(const std::string& command, const std::string& extra = "") const
    {
        std::ofstream(Path("command.txt"), std::ios::binary) << "-cmd\r\n" + command + "\r\n-engpath\r\n" +
                Path("plant.evl") + "\r\n-xmlpath\r\n" + Path("VORNA.xml") + "\r\n" + extra;
        return Path("command.txt");
    }

    // A wnddrive call whose waits, its own (--wait, else wnddrive's 5 s) and the answer's, are stretched by the
    // machine's factor (TimeScale.h).
    testsupport::ToolResult Drive(const std::vector<std::string>& args) const
    {
        std::vector<std::string> scaled = args;
        if (scaled.size() >= 2 && scaled[0] == "--wait")
            scaled[1] = testsupport::ScaledMs(scaled[1]);
        else
            scaled.insert(scaled.begin(), {"--wait", testsupport::ScaledMs("5000")});
        return m_drive.Call(scaled, std::chrono::seconds(60));
    }

    std::shared_ptr<XvfbDisplay> m_display;  // shared where the cases of a process use one server
    testsupport::Isolation m_iso;
    testsupport::ChildProcess m_standin;
    std::unique_ptr<testsupport::ChildProcess> m_program;
    mutable testsupport::WndDriveSession m_drive{WNDDRIVE, m_iso};
};

}  // namespace wxtest
