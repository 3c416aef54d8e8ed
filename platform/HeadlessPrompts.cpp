// Headless message boxes and file dialogs: logged, captured and answered with their defaults.
#include "platform/HeadlessPrompts.h"

#include "platform/CLocale.h"
#include "platform/Cp1252.h"

#include <cstdio>

namespace platform {

namespace {

// Both kinds of request go through ShowAnswered, which captures the request, writes it as one
// tab-separated line to standard error and hands back the answer it was given. ShowMessageBox and
// ShowFileDialog only supply the default answer. Escape keeps each text inside its field: a tab in
// a caption becomes a backslash and a t, and a backslash is doubled so that the two stay distinct.
CString Escape(const CString& text)
{
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        char c = text[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default: out += c; break;
        }
    }
    return out;
}

void WriteLine(const CString& line)
{
    std::string utf8 = Cp1252ToUtf8(line.str());
    utf8 += '\n';
    // The line and its end go out in one call; the flush matters where stderr has been given a
    // buffer.
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fflush(stderr);
}

CString FileDialogLine(const FileDialogRequest& request)
{
    return CString("file dialog\t") + (request.open ? "open" : "save") + "\t" + Escape(request.filter) + "\t" +
           Escape(request.initialDir) + "\t" + Escape(request.fileName);
}

}  // namespace

void HeadlessPrompts::TellUnanswered(const CString& caption)
{
    WriteLine(caption + "\tdialog ended: nobody can answer it");
}

HeadlessPrompts& HeadlessPrompts::Instance()
{
    static HeadlessPrompts prompts;
    return prompts;
}

CString HeadlessPrompts::FormatLine(const MessageBoxRequest& request)
{
    return Escape(request.caption) + "\t" + CString(FormatC("0x%04X", request.flags)) + "\t" + Escape(request.text);
}

int HeadlessPrompts::DefaultAnswer(UINT flags)
{
    // Rows follow the box type, columns the default button. A missing button repeats the first:
    // MB_YESNO with MB_DEFBUTTON2 (0x0104) reads row 4, column 1, IDNO.
    static const int buttons[][3] = {
        {IDOK, IDOK, IDOK},               // MB_OK
        {IDOK, IDCANCEL, IDOK},           // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},     // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},          // MB_YESNOCANCEL
        {IDYES, IDNO, IDYES},             // MB_YESNO
        {IDRETRY, IDCANCEL, IDRETRY},     // MB_RETRYCANCEL
    };
    UINT type = flags & MB_TYPEMASK;
    // A type beyond the table is answered like MB_OK.
    if (type > 5)
        type = 0;
    UINT button = (flags & MB_DEFMASK) >> 8;
    // The mask also lets a fourth button through (index 3), which would read past the row; it
    // falls back to the first.
    return buttons[type][button > 2 ? 0 : button];
}

int HeadlessPrompts::ShowAnswered(const MessageBoxRequest& request, int answer)
{
    m_boxes.push_back(request);
    WriteLine(FormatLine(request));
    return answer;
}

FileDialogAnswer HeadlessPrompts::ShowAnswered(const FileDialogRequest& request, const FileDialogAnswer& answer)
{
    m_fileDialogs.push_back(request);
    WriteLine(FileDialogLine(request));
    return answer;
}

int HeadlessPrompts::ShowMessageBox(const MessageBoxRequest& request)
{
    return ShowAnswered(request, DefaultAnswer(request.flags));
}

FileDialogAnswer HeadlessPrompts::ShowFileDialog(const FileDialogRequest& request)
{
    return ShowAnswered(request, FileDialogAnswer {});
}

void HeadlessPrompts::Clear()
{
    m_boxes.clear();
    m_fileDialogs.clear();
}

}  // namespace platform
