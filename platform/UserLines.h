// The program's one-line explanations on standard error: one row each, naming what happened (the cause, with what
// the run does without it) and what the person can do about it (the step). Every line the program prints for a
// person goes through this catalogue:
//
//     platform::Tell(platform::LineId::RunGaveUp, {holders, folder});
//
// prints "morv9274: <cause>; <step>". Cause and step are formats whose "%s" take the values in order, the cause's
// first. A step always tells an action ("let MORV9274_HOME name ...", "free space ...", "ask root to ..."), never only
// what the run does; it never asks to change a folder that others share (a sticky or world-writable one such as
// /tmp): narrowing it would take their access away.
//
// Outside the catalogue stand only the echo of headless message boxes and dialogs (platform/HeadlessPrompts.h), the
// window toolkit's own reports passed through as they come (PassToolkitReport), and programming errors that no person
// can act on (TellProgrammingError: a dialog without its template, a data exchange without its control). A source
// scan (tests/layers/stderr_lines.py) keeps every other print to standard error out of the program.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// The rows' names; the order is the catalogue's.
enum class LineId : unsigned char {
    // Modules (platform/ModuleLoader.h, platform/WindowBackend.h, the window backend's start).
    ModuleNoFile,
    ModuleOthersFile,
    ModuleOpenFile,
    ModuleOpenFolder,
    ModuleSharedFolder,
    ModuleFolderUnexamined,
    BackendNotLoaded,
    BackendBesideUnfound,
    BackendNotUsable,
    DisplayUnopened,
    ToolkitUnstarted,
    ParseEnded,
    ParserUnstarted,
    ToolkitReported,
    BackendMissing,
    XmlModuleNotLoaded,
    XmlModuleBesideUnfound,
    // Files and links met on the way (platform/OpenedFolder.h, platform/Win32File.h, platform/TemporaryRecord.h).
    RefusedLink,
    OthersFile,
    RecordRefused,
    RecordRestarted,
    // A target stored in the set that the run does not write (production/TargetFolders.h).
    StoredTargetUnused,
    RefusedLinkAsk,
    // A file that could not be written: the cause is always "<file> could not be written (<reason>): <what is lost>";
    // the row follows from the reason.
    UnwrittenNoRoom,
    UnwrittenDenied,
    UnwrittenReadOnlyDisc,
    UnwrittenFolderThere,
    UnwrittenLinkThere,
    UnwrittenNoFile,
    UnwrittenAccessList,
    UnwrittenAccessListShutsOut,
    UnwrittenReadOnly,
    UnwrittenReadOnlyAgain,
    UnwrittenReadOnlyOfOther,
    UnwrittenInodeFlag,
    UnwrittenUnreadable,
    UnwrittenUnreadableOfOther,
    UnwrittenFolderClosed,
    UnwrittenFolderClosedToGroup,
    UnwrittenKeptBySticky,
    UnwrittenOwnerNotKept,
    UnwrittenKeptByStickyBoth,
    UnwrittenKeptByStickyTwo,
    UnwrittenKeptByOwner,
    UnwrittenFileWhereFolder,
    UnwrittenTornSet,
    UnwrittenSourceChanged,
    UnwrittenAgain,
    UnwrittenReplacedMeanwhile,
    UnwrittenReplacedMeanwhileAgain,
    UnwrittenNoFolder,
    UnwrittenDanglingLink,
    UnwrittenNoSet,
    // A file whose bytes could not be read (an error of the disc, not a file that ends early): "<file> could not be
    // read (<reason>): <what the run does without it>".
    Unread,
    CommandsNotHandedOver,
    UnreadDenied,
    UnreadNoFile,
    SetNotWhole,
    // The compile stopped at what the working copy holds (production/CompileSequence.h).
    CompileStopped,
    // The runtime folder (platform/RuntimeFolder.h).
    RuntimePassedOver,
    RuntimeFolderRefused,
    // The program folder, its working folder and their locks (the start-up).
    ProgramFolderUnfound,
    ProgramFolderMissing,
    ProgramFolderClosed,
    ProgramFolderUnexamined,
    ProgramFolderNotOwn,
    ProgramFolderShared,
    LockRemove,
    LockOthers,
    LockMake,
    LockOpen,
    LockNarrow,
    LockReadOnlyDisc,
    WorkingFolderLost,
    RunGaveUp,
    // The set beside the drawing and the working set, read by "open" and "save" (store/CParaDaten.h).
    SaveUnread,
    SetUnread,
    SetNoFileThere,
    SetFolderThere,
    SetNotWholeNoBackup,
    // The working set missing or torn while its working copy stands whole (store/CParaDaten.h).
    WorkingSetTakenBack,
    WorkingCopyPutBack,
    // The command line and the command file (the start-up).
    CommandFileNoCommands,
    CommandUnknown,
    CommandNoExport,
    CommandNoDrawing,
    CommandKindNotSet,
    CommandKindOtherInDrawing,
    // A read the disc failed (EIO): the disc, not the file, is at fault.
    UnreadDiscFault,
    // The drawing export in the program folder.
    DrawingExportMissing,
    // The transfer to the drawing tool.
    DrawingToolUnreachable,
    // Files a person picks in a form.
    ImportNotFunctionData,
    WelcomeTemplateUnread,
    WelcomeTemplateTooLong,
    // A module that loads no further than the loader, or a program folder of the user's that anyone may write.
    BackendDamaged,
    XmlModuleLibraryMissing,
    ProgramFolderOpenToAll,
    // The end of a run that cannot go on (platform/RunStep.h).
    FatalSignal,
    OutOfMemory,
    EndedFromOutside,
    DisplayLost,
    WaylandDisplayLost,
    // A call that names no command file (the start-up, before it takes its turn at the program folder).
    CallWithoutCommandFile,
    // Beside boxes that name neither the file nor the step: the set beside the drawing at "open" and "save", its
    // format, the questions before a file is replaced, the transfer's acknowledgement, the online page's frame, the
    // wait for another run.
    SetNoneYet,
    SavePlaceholderAsked,
    SetOlderFormat,
    SetNewerFormat,
    CompileTargetExists,
    ExportTargetExists,
    DrawingToolNoAcknowledge,
    OnlineSchemaFrames,
    AlreadyRunning,
    // Causes told apart from the rows above whose step would not help: memory for a module, an unknown display
    // backend, the person's own style sheet, a set without read and write permission, a command file without a
    // command.
    ModuleNoMemory,
    XmlModuleNoMemory,
    DisplayBackendUnknown,
    DisplayBackendNotX11,
    ToolkitStyleSheet,
    ToolkitThemeSheet,
    SetDenied,
    SetDeniedOthers,
    CommandMissing,
    // A command given after an "open" or "new" that did not end.
    SetLoadUnfinished,
    // The set beside the drawing cut or changed inside, or missing beside its backup, at "open" and at "save".
    SetNotWholeKept,
    SetGoneKept,
    SetNoFileKept,
    SetNotLastStored,
    SetStoredLost,
    SetStoredLostBackup,
    SetUnrecorded,
    SetOfOtherDrawing,
    SaveAsOverOthersSet,
    SetLoadNotBegun,
    SetUnrecordedAfter,
    SetNoneYetBackup,
    SavePlaceholderBackupAsked,
    SaveOverDamagedAsked,
    // A save after an open refused for a set without read permission; a working copy that is a symbolic link.
    SaveUnreadableNotLoaded,
    WorkingCopyLink,
    OthersWorkingSet,
    // A Wayland display the toolkit could not use: one that cannot be opened where no X display is there to take its
    // place, and one whose compositor gives the run no keyboard and no pointer (no seat).
    WaylandDisplayUnopened,
    DisplaysUnopened,
    WaylandSeatless,
    WaylandSeatlessX11,
};

// One row of the catalogue.
struct UserLine {
    LineId id;
    const char* cause;  // what happened and what the run does without it
    const char* step;   // what the person can do about it: an action, never empty
};

// Every row, in the order of LineId.
std::span<const UserLine> AllUserLines();
const UserLine& LineOf(LineId id);

// The row's cause and step, "; " between them, with the values put in for its "%s" in order (a value missing is
// left empty; one too many is left out).
std::string Compose(LineId id, std::initializer_list<std::string_view> values);
// Prints the composed row as one line on standard error, after the program's name and ": ".
void Tell(LineId id, std::initializer_list<std::string_view> values);

// The row of a file that could not be read for the system's reason err: read permission (UnreadDenied), nothing or no
// regular file at its name (UnreadNoFile), the disc (UnreadDiscFault), anything else (Unread).
LineId UnreadLine(int err);
// Tells the file at path (as the person finds it) that could not be read for err, with what the run does without it,
// in its row of UnreadLine.
void TellUnread(std::string_view path, int err, std::string_view consequence);
// Whether the loader's reason a module did not load names a library the module needs that is not there, rather than
// a module that is damaged.
bool NamesMissingLibrary(std::string_view failure);
// Whether the loader's reason names memory the system would not map for the module or a library it needs (a limit of
// the run's address space, or a system short of memory), rather than a module that is damaged.
bool NamesNoMemory(std::string_view failure);
// The line Tell prints for the row (the program's name, ": ", the composed row and the line end), made now to be
// written later by WritePrepared, where nothing may be allocated.
std::string PrepareLine(LineId id, std::initializer_list<std::string_view> values);
// Writes a line made by PrepareLine on standard error with write(2) alone: safe in a signal handler.
void WritePrepared(const char* line, size_t size) noexcept;
// Writes the line Tell prints for the row as WritePrepared does, made in place of at most a few kilobytes on the
// stack (a longer line is cut): for an end told before any line could be made, where nothing may be allocated.
void WriteUnprepared(LineId id, std::initializer_list<std::string_view> values) noexcept;

// A report of the window toolkit itself, printed as it comes (a line end is added).
void PassToolkitReport(std::string_view text);
// A programming error no person can act on (a dialog without its template), printed as it comes for the developer.
void TellProgrammingError(std::string_view text);

}  // namespace platform
