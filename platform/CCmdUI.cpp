// Command update handling: CCmdUI and the probe that drops disabled commands.
#include "platform/CCmdUI.h"

#include "platform/WindowTypes.h"

// Asks a target whether a command is available. DoUpdate routes an update first and falls back to
// looking for a command handler; IsCommandEnabled runs this on a probe and returns the recorded
// answer.
BOOL CCmdUI::DoUpdate(platform::CommandReceiver* target, BOOL disableIfNoHandler)
{
    if (!target)
        return FALSE;
    m_bEnableChanged = FALSE;
    BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (!handled && disableIfNoHandler && !m_bEnableChanged) {
        platform::CmdHandlerInfo info;
        // Passing info makes this a lookup, so the command itself does not run.
        Enable(target->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return handled;
}

namespace platform {

bool IsCommandEnabled(CommandReceiver* target, UINT id)
{
    CommandStateProbe probe;
    probe.m_nID = id;
    probe.DoUpdate(target, TRUE);
    return probe.m_bEnabled;
}

}  // namespace platform
