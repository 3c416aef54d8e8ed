#!/usr/bin/env python3
"""The program prints to the terminal only through its catalogue of lines.

    stderr_lines.py <source root>

Every line the program prints for a person stands in one row of platform/UserLines.cpp, with its cause and the step the
person can take, and is printed from there; the only other place that writes to standard error is the echo of headless
message boxes and dialogs (platform/HeadlessPrompts.cpp). Beside them stand, by design, the window toolkit's own reports
passed through as they come and the programming errors no person can act on (TellProgrammingError): each place that
sends one is listed below with its reason, so that a line for a person sent that way shows in review. A scan of the
sources, rather than a look at what the end-to-end tests happen to provoke, also finds a line that no test provokes (a
disc that fills, a display that fails). The check fails naming each line of code outside those places that reaches the
terminal: the streams by any name or spelling, their descriptors, the C library's own writers, the window toolkit's
writers (GLib's g_printerr, g_warning, ..., wxWidgets' wxLogError, wxLogStderr, ...), and the two ways around the
catalogue's rows. It first checks itself on a table of lines it must name and lines it must leave alone.
"""
import re
import sys

from cpp_scan import program_sources, scan

# The places that write to the terminal themselves: the catalogue's writer (and its header, which declares the ways
# around its rows) and the echo of headless prompts.
WRITERS = {"platform/UserLines.cpp", "platform/UserLines.h", "platform/HeadlessPrompts.cpp"}

# The streams by any spelling (stderr, STDERR_FILENO, wxLogStderr, std::cerr, stdout, ...) and their descriptors.
STREAMS = re.compile(r"\w*std_?(?:err|out)\w*|\bstd::c(?:err|out|log)\b|\bw?c(?:err|out|log)\s*<<",
                     re.IGNORECASE)
DESCRIPTORS = re.compile(r"\b(?:v?dprintf|write|writev|pwrite|pwritev)\s*\(\s*[12]\s*,")
# The C library's writers to the terminal (case matters: Printf, Error and Warn are other functions).
C_LIBRARY = re.compile(r"\b(?:perror|psignal|psiginfo|herror|v?printf|puts|putchar(?:_unlocked)?|putwchar)\s*\(|"
                       r"(?<![\w.>:])(?:v?warnx?|v?errx?)\s*\(|(?<![\w.>:])error(?:_at_line)?\s*\([^,;)]*,")
# The window toolkit's writers: GLib's messages and prints, wxWidgets' log calls, log targets and message output (the
# log's level and record types write nothing).
TOOLKIT = re.compile(r"\bg_(?:printerr|print|warning(?:_once)?|message|critical|error|debug|info|"
                     r"log(?:_structured\w*|_default_handler|_writer_\w+)?)\s*\(|"
                     r"\bwxV?Log(?!(?:Null|Level|RecordInfo)\b)[a-z]\w*|\bwxMessageOutput\w*|"
                     r"\bwx(?:Puts|Printf|Fprintf|SafeShowMessage)\b",
                     re.IGNORECASE)
# The ways around the catalogue's rows.
AROUND = re.compile(r"\bTellProgrammingError\b|\bPassToolkitReport\b")

# The places that reach the terminal outside the writers by design, what in their code does, and why.
BY_DESIGN = {
    ("wxbackend/WxBackend.cpp", "PassToolkitReport"): "the toolkit's failed assertions, passed through as they come",
    ("wxbackend/WxBackend.cpp", "g_log_writer_default"): "GLib's fatal errors, and the debugging texts its developers "
                                                          "ask for with G_MESSAGES_DEBUG, in GLib's own form",
    # A dialog or form without its template, a control the model cannot make, a data exchange without its control,
    # a registration that looks up what it is still registering: faults of the code.
    ("platform/CDialog.cpp", "TellProgrammingError"): "a dialog without its template",
    ("platform/CFormView.cpp", "TellProgrammingError"): "a form without its template",
    ("platform/DialogTemplate.cpp", "TellProgrammingError"): "a template control of a class the model lacks",
    ("platform/CWndMessages.cpp", "TellProgrammingError"): "a data exchange without its control",
    ("platform/ResourceRegistry.cpp", "TellProgrammingError"): "a look-up while the tables are registered",
    ("shell/CMorv9274AppFrame.cpp", "TellProgrammingError"): "a form of the form table that cannot be made",
    # Asked for help, the program prints how it is called on standard output, as a command-line program does.
    ("shell/main.cpp", "stdout"): "the usage, asked for with --help",
}


def findings(relative, code):
    """What in a line of code (comments and literals emptied) reaches the terminal, less what its place may send."""
    found = []
    for pattern in (STREAMS, DESCRIPTORS, C_LIBRARY, TOOLKIT, AROUND):
        found += [m.group(0).strip() for m in pattern.finditer(code)]
    return [what for what in found if not any(place == relative and name in what for place, name in BY_DESIGN)]


# Lines the scan must name, and lines it must leave alone, in a file of the program that is no writer.
MUST_NAME = [
    'std::fprintf(stderr, "%s\\n", text);',
    'std::fputs(text.c_str(), stderr);',
    "fflush(STDERR);",
    "::write(STDERR_FILENO, text.data(), text.size());",
    "write(2, text, n);",
    'dprintf(2, "%s", text);',
    "std::cerr << text;",
    "cerr << text;",
    'std::cout << "done";',
    'printf("%s\\n", text);',
    "puts(text);",
    'perror("open");',
    'warnx("%s", text);',
    'error(1, errno, "%s", path);',
    'g_printerr("%s\\n", text);',
    'g_print("%s\\n", text);',
    'g_warning("%s", text);',
    'g_message("%s", text);',
    'g_critical("%s", text);',
    'g_log("morv9274", G_LOG_LEVEL_WARNING, "%s", text);',
    'g_log_structured("morv9274", G_LOG_LEVEL_WARNING, "MESSAGE", "%s", text);',
    'wxLogError("%s", text);',
    'wxLogWarning("%s", text);',
    'wxLogMessage("%s", text);',
    'wxLogSysError("%s", text);',
    'wxLogGeneric(wxLOG_Error, "%s", text);',
    "wxLog::SetActiveTarget(new wxLogStderr);",
    'wxMessageOutputStderr().Printf("%s", text);',
    'wxSafeShowMessage("morv9274", text);',
    'platform::TellProgrammingError("the working set cannot be read");',
    "platform::PassToolkitReport(text);",
]
MUST_LEAVE = [
    'std::snprintf(buffer, sizeof buffer, "%04o", mode);',
    "const bool ok = f->Write(2, address, count);",
    "Seek(2, address, count);",
    'text.Printf("%d", value);',
    "void CSaxHandler::error(const xercesc::SAXParseException& exc)",
    "handler.error(exc);",
    'std::fprintf(file, "%8d\\r\\n", value);',
    'ok = std::fputs("\\r\\n", file) != EOF && ok;',
    "wxLogNull quiet;",
    "void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override",
    "wxLog::EnableLogging(false);",
    "const int errorCode = err;",
    "platform::Tell(platform::LineId::RunGaveUp, {holders, folder});",
    "Warn(control);",
]


def check_itself():
    """The names of the table's lines the scan misjudges; empty when it judges all as it must."""
    wrong = [f"not named: {line}" for line in MUST_NAME if not findings("store/Example.cpp", line)]
    wrong += [f"named: {line}" for line in MUST_LEAVE if findings("store/Example.cpp", line)]
    # Each place by design may send its own kind and nothing else.
    wrong += [f"named in {place}: {name}" for place, name in BY_DESIGN if findings(place, name + "(text);")]
    wrong += [f"not named in platform/CDialog.cpp: {line}"
              for line in ('g_printerr("%s", text);', "platform::PassToolkitReport(text);")
              if not findings("platform/CDialog.cpp", line)]
    return wrong


def main(root):
    wrong = check_itself()
    for line in wrong:
        print(f"the scan misjudges a line of its own table, {line}")
    if wrong:
        return 1
    faults = []
    for path, relative in program_sources(root, (".cpp", ".h", ".c")):
        if relative in WRITERS:
            continue
        for number, code, _ in scan(path):
            found = findings(relative, code)
            if found:
                faults.append(f"{relative}:{number}: {code.strip()}  [{', '.join(found)}]")
    for line in faults:
        print(line)
    if faults:
        print(f"{len(faults)} line(s) reach the terminal outside the catalogue: give the line a row in "
              "platform/UserLines.cpp and print it with platform::Tell (a programming error or a report of the "
              "toolkit's own: list its place in tests/layers/stderr_lines.py, with why)")
        return 1
    print("the terminal is written only through the catalogue of lines, the headless prompts and the places listed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
