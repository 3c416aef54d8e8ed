// Taking the program's arguments apart and reading the drawing tool's command file into the start context.
#pragma once

#include "link/StartContext.h"
#include "platform/CString.h"

#include <string>
#include <vector>

// The arguments after the program's name. Each "-cmdfile" is followed by the command file's path as one argument
// (blanks kept, surrounding double quotes removed); every command file named is read in turn, and since each read
// empties the values first, the last one decides. False when there are no arguments or a named command file cannot
// be read; true otherwise, also when "-cmdfile" is missing (the values then stay empty).
// Why ParseCmdFileArgument returned false: the command file that could not be read (empty when there were no arguments)
// and the system's reason its open failed, 0 when it opened but is no command file (a line or the whole too long).
struct CommandFileFailure {
    CString path;
    int error = 0;
};
bool ParseCmdFileArgument(const std::vector<CString>& args, StartContext& values,
                          CommandFileFailure* failure = nullptr);

// The command file whose values decide (the last path after "-cmdfile", double quotes removed); empty when there is
// none.
CString NamedCommandFile(const std::vector<CString>& args);

// Whether the arguments ask for the program's help: "--help", "-h", "-?" or "/?" anywhere but as the command file's
// path after "-cmdfile". Such a run prints kUsage on standard output and ends with 0, touching no file.
bool AsksForHelp(const std::vector<CString>& args);
extern const char kUsage[];
// kUsage, and where the documentation that tells more stands: the README the installation holds, or the sources'.
std::string Usage();

// Whether the arguments name a command file: a "-cmdfile" followed by a path that is not empty without its quotes.
// A call that names none (no argument, "help", "-help") can do nothing but say so.
bool NamesCommandFile(const std::vector<CString>& args);

// Reads one command file. False (values emptied) when it cannot be opened, or when a line is longer than any path
// can be (PATH_MAX and two double quotes) or the file runs past 1 MiB: no command file is, and reading one that
// never ends (a device) must end; errno then holds the open's reason, or 0 for a file that is no command file. True
// otherwise, whatever it contains. CR LF or LF line ends; a key on the last line gets an empty value.
bool ReadCommandFile(const char* path, StartContext& values);

