// CWnd: sending and posting messages, timers, dispatch through the message maps, command handling and data exchange.
#include "platform/AppServices.h"
#include "platform/CCmdUI.h"
#include "platform/CWnd.h"
#include "platform/DataExchangeRun.h"
#include "platform/EventLoop.h"
#include "platform/Prompts.h"
#include "platform/UserLines.h"

#include <chrono>
#include <cstdio>

namespace {

// Delivers window messages. A posted message waits as an event loop task and then takes the same
// way as a sent one: SendMessageA finds the window by its handle and calls its WindowProc.
// WindowProc offers the message to OnWndMsg, which treats commands and notifications apart from
// messages looked up in the message map, and falls back to DefWindowProc. Two per-thread variables
// carry state across nested calls: the message being handled, which Default reads, and the window
// whose data exchange runs, for which OnCommand and OnNotify hold notifications back.
struct CurrentMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Points into the stack frame of the innermost running WindowProc on this thread; null when none
// runs.
thread_local const CurrentMessage* t_current = nullptr;
// The window whose UpdateData is running innermost on this thread, else null.
thread_local HWND t_lockout = nullptr;

// The data exchange UpdateData runs: the window's own controls by id, and a refusal in a box of the window.
class WindowDataExchange final : public CDataExchange {
public:
    using CDataExchange::CDataExchange;

    HWND PrepareCtrl(int id) override
    {
        // After a failure no control is handed out, so a missing control is reported at most once
        // per run.
        if (m_bFailed)
            return nullptr;
        CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
        if (!control) {
            platform::TellProgrammingError("data exchange: no control " + std::to_string(id));
            Fail();
            return nullptr;
        }
        m_hLastControl = control->m_hWnd;
        return control->m_hWnd;
    }
};

}  // namespace

namespace platform {

void PostLocalMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Quitting concerns no window, so it is handled before any handle is looked up.
    if (message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(wParam));
        return;
    }
    // The task keeps the handle and looks the window up again when it runs, because the window may
    // be gone by then; the message is then dropped. Whatever lParam points to must live until the
    // task has run.
    auto task = [hwnd, message, wParam, lParam] {
        if (FindWindowData(hwnd))
            SendMessageA(hwnd, message, wParam, lParam);
    };
    // A close must never act under a running handler's modal loop (a dialog, a message box, a transfer wait).
    if (message == WM_CLOSE)
        EventLoop::Current().PostDeferred(task);
    else
        EventLoop::Current().Post(task);
}

void SendCommandNotification(HWND control, UINT code)
{
    WindowData* data = FindWindowData(control);
    if (!data || !data->parent)
        return;
    // The id goes into the low word and the code into the high word, as OnCommand unpacks them: id
    // 1001 (0x3E9) with code 0x300 gives 0x030003E9. The control handle in lParam marks this as a
    // control's notification.
    SendMessageA(data->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(data->id), static_cast<WORD>(code)),
                 reinterpret_cast<LPARAM>(control));
}

// Fills in the sender only; the caller sets header.code beforehand, since OnNotify picks the
// handler by it. The call is synchronous, so the header need only live until it returns.
LRESULT SendNotify(HWND control, NMHDR& header)
{
    WindowData* data = FindWindowData(control);
    if (!data || !data->parent)
        return 0;
    header.hwndFrom = control;
    header.idFrom = data->id;
    return SendMessageA(data->parent, WM_NOTIFY, data->id, reinterpret_cast<LPARAM>(&header));
}

}  // namespace platform

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    return wnd ? wnd->WindowProc(message, wParam, lParam) : 0;
}

void PostQuitMessage(int exitCode)
{
    platform::RequestQuit(exitCode);
    platform::EventLoop::Current().Post([] {});  // wakes a waiting loop so that it sees the request
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageA(m_hWnd, message, wParam, lParam);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void (*timerProc)(HWND, UINT, UINT_PTR, DWORD))
{
    platform::WindowData* data = Data();
    if (!data)
        return 0;
    platform::EventLoop& loop = platform::EventLoop::Current();
    auto existing = data->timers.find(id);
    // Setting an id again replaces its timer. Without the removal the old one would stay in the
    // loop with no entry left here for KillTimer to find.
    if (existing != data->timers.end())
        loop.RemoveTimer(existing->second);
    HWND hwnd = m_hWnd;
    data->timers[id] = loop.AddTimer(std::chrono::milliseconds(elapse), [hwnd, id, timerProc] {
        if (!platform::FindWindowData(hwnd))
            return;
        // With a procedure given, no WM_TIMER message is sent and the message map is not asked.
        if (timerProc)
            timerProc(hwnd, WM_TIMER, id, 0);
        else
            SendMessageA(hwnd, WM_TIMER, id, 0);
    });
    return id;
}

void CWnd::WakeTimerWhen(UINT_PTR id, std::function<bool()> ready)
{
    platform::WindowData* data = Data();
    if (!data)
        return;
    // The condition is attached to the loop's own timer, so SetTimer must come first; an id
    // without a timer is ignored.
    auto it = data->timers.find(id);
    if (it != data->timers.end())
        platform::EventLoop::Current().WakeTimerWhen(it->second, std::move(ready));
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    platform::WindowData* data = Data();
    if (!data)
        return FALSE;
    auto it = data->timers.find(id);
    if (it == data->timers.end())
        return FALSE;
    // The loop's timer is removed while the iterator is still valid; erasing the entry ends that.
    platform::EventLoop::Current().RemoveTimer(it->second);
    data->timers.erase(it);
    return TRUE;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    return MessageBoxA(m_hWnd, text, caption ? caption : AfxGetAppName(), type);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    if (!Data())
        return FALSE;
    // An exchange started inside another one takes over the lock and gives it back at its end, so
    // the outer window is locked again for the rest of its own run.
    HWND previous = t_lockout;
    t_lockout = m_hWnd;
    WindowDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    t_lockout = previous;
    return !dx.m_bFailed;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text)
{
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    CurrentMessage current {m_hWnd, message, wParam, lParam};
    // A handler may send further messages, each with its own WindowProc call. Restoring the outer
    // pointer lets Default, called after such a send, find the handler's own message again.
    const CurrentMessage* previous = t_current;
    t_current = &current;
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    t_current = previous;
    return result;
}

// Returns FALSE to ask WindowProc for the default handling, and writes *result only when it
// returns TRUE. A handled command yields 1, whatever its handler did.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *result = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        // Starts at 0, so a notification held back during data exchange, or one whose handler sets
        // no result, answers 0.
        LRESULT notifyResult = 0;
        if (!OnNotify(wParam, lParam, &notifyResult))
            return FALSE;
        *result = notifyResult;
        return TRUE;
    }
    const platform::MessageMapEntry* entry =
        platform::FindMessageEntry(GetMessageMap(), platform::EntryKind::Message, message, 0, 0);
    if (!entry)
        return FALSE;
    *result = CallEntry(*entry, message, wParam, lParam, 0, nullptr);
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM, LPARAM)
{
    // A mapped WM_CLOSE handler replaces this step, so the window stays open unless the handler
    // calls Default or destroys it.
    if (message == WM_CLOSE)
        DestroyWindow();
    return 0;
}

LRESULT CWnd::Default()
{
    // Default acts only for the window that is handling the current message. It passes on the
    // parameters as they arrived, not as a handler may have changed them.
    if (!t_current || t_current->hwnd != m_hWnd)
        return 0;
    return DefWindowProc(t_current->message, t_current->wParam, t_current->lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    int code = HIWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    if (control) {
        if (t_lockout == m_hWnd)
            return TRUE;  // data exchange in progress: the program's own change reaches no handler
    } else {
        // A command from a toolbar button or an accelerator: a disabled command does nothing.
        if (!platform::IsCommandEnabled(this, id))
            return TRUE;
        // The high word is dropped here, so a command reaches the same handler whether it came
        // from a button or an accelerator.
        code = CN_COMMAND;
    }
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return FALSE;
    if (t_lockout == m_hWnd)
        return TRUE;
    platform::NotifyInfo info {header, result};
    // The control gets the first chance through a reflected entry in its own map; this window's
    // handlers see the notification only when there is none.
    if (CWnd* control = FromHandle(header->hwndFrom)) {
        if (const platform::MessageMapEntry* entry = platform::FindMessageEntry(
                control->GetMessageMap(), platform::EntryKind::NotifyReflect, WM_NOTIFY, header->code, 0)) {
            control->CallEntry(*entry, WM_NOTIFY, header->idFrom, lParam, static_cast<UINT>(header->idFrom), &info);
            return TRUE;
        }
    }
    // WM_NOTIFY in the high word tells a notification from a plain command code. Only the low 16
    // bits of the code are kept: 0xFFFFFFFE becomes 0x004EFFFE.
    return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(MAKELONG(LOWORD(header->code), WM_NOTIFY)),
                    &info, nullptr);
}
