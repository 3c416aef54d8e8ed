// What routing a command needs of an object it may be offered to: CCmdTarget implements it, so a command update
// (CCmdUI) is routed without knowing the targets' classes.
#pragma once

#include "platform/Types.h"

class CCmdTarget;

namespace platform {

// Filled instead of calling the handler when OnCmdMsg only asks whether a handler exists.
struct CmdHandlerInfo {
    CCmdTarget* target = nullptr;
};

class CommandReceiver {
public:
    // See CCmdTarget::OnCmdMsg.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, CmdHandlerInfo* handlerInfo) = 0;

protected:
    ~CommandReceiver() = default;
};

}  // namespace platform
