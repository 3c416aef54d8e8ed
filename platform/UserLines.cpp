// The catalogue of the program's lines on standard error, and the one place that prints them.
#include "platform/UserLines.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace platform {

namespace {

using enum LineId;

// What a file that could not be written says first.
#define MORV_UNWRITTEN "%s could not be written (%s): %s"
// What every refusal of the program folder's locks says first.
#define MORV_LOCK "the %s %s %s; no run can work in this program folder"
// Where the program folder is to be moved: the drawing export is read from the program folder alone, so the folder
// named must be the one the drawing tool writes its export into.
#define MORV_OWN_FOLDER "a folder of the user's own into which the drawing tool writes its export (VORNA.xml)"
// What a file that could not be read says.
#define MORV_UNREAD "%s could not be read (%s): %s"
// The commands a command file may give.
#define MORV_COMMANDS                                                                                                  \
    "start, close, new, open, save, saveas, param, parser, paraimport, funcview, funcorder, msgorder, onlineschema "   \
    "or canlogging"
// What a set taken as it stands, in a format this program does not write, lets the person do.
#define MORV_CHECK_SET                                                                                                 \
    "check the parameters of the drawing's objects in their forms (param) and set again what is wrong before saving"
// A module the system could not map for want of memory: the module itself is whole.
#define MORV_MORE_MEMORY                                                                                               \
    "give the command again with more memory for the run (ulimit -v) or once other programs have freed some"

// What a run that ends at once leaves behind in its windows.
#define MORV_FORMS_LOST "what was typed into an open form and not saved is gone"

// Holds the wording of the program's messages as rows of a cause and a step, and turns a row with
// its values into one line on standard error. Compose and Tell build the line in a std::string,
// and Print writes it through stdio. PrepareLine builds the same line ahead of time for
// WritePrepared, which only calls write; WriteUnprepared builds it in a stack buffer instead. Both
// ways share ComposeInto and PutValues, so a row reads alike on either. LineOf finds a row by
// using its id as the index, which the compile-time check below makes valid.
constexpr UserLine kLines[] = {
    {ModuleNoFile, "the module %s is not loaded: %s; %s",
     "install the program again, so that the module is a regular file"},
    {ModuleOthersFile, "the module %s is not loaded: %s; %s",
     "let root own the module (chown root %s) or install the program again"},
    {ModuleOpenFile, "the module %s is not loaded: %s; %s", "narrow the module's mode (chmod go-w %s)"},
    {ModuleOpenFolder, "the module %s is not loaded: %s; %s", "narrow its folder's mode (chmod go-w %s)"},
    {ModuleSharedFolder, "the module %s is not loaded: %s; %s",
     "install the program into a folder that only root or this user can write, and leave %s as it is"},
    {ModuleFolderUnexamined, "the module %s is not loaded: %s; %s",
     "install the program into a folder this user can examine"},
    {BackendNotLoaded, "the window backend is not loaded (%s); running without windows",
     "install what the loader names as missing, or set %s=1 to run without windows"},
    {BackendBesideUnfound,
     "the window backend %s is looked for beside the program, whose folder cannot be found: %s; running without "
     "windows",
     "mount /proc (mount -t proc proc /proc) or start the program where it is mounted"},
    {BackendNotUsable,
     "the window backend %s is no module of this program (it has no entry point); running without "
     "windows",
     "install the program again"},
    {DisplayUnopened, "the display %s cannot be opened; running without windows",
     "let DISPLAY name a display this user may open, or set %s=1 to run without windows"},
    {ToolkitUnstarted, "the window toolkit cannot start; running without windows",
     "let DISPLAY name a display this user may open, or set %s=1 to run without windows"},
    {ParseEnded, "the parse of the drawing export %s ended at an exception: %s; the drawing is taken as unreadable",
     "export the drawing again from the drawing tool, then give the command again"},
    {ParserUnstarted,
     "the parser library of the XML import cannot start (%s), so the drawing export %s is not read; the drawing is "
     "taken as unreadable",
     "give the command again once more memory is free; should it fail again, install the parser library (libxerces-c) "
     "and the program again"},
    {ToolkitReported, "the window toolkit reports: %s; the run goes on",
     "give the command again should a window not have worked as it should; should it fail again, install the window "
     "toolkit (wxWidgets for GTK 3) and the program again"},
    {BackendMissing, "the window backend %s is missing (%s); running without windows",
     "install the program again with its window backend, or set %s=1 to run without windows"},
    {XmlModuleNotLoaded,
     "the XML import is not loaded (%s), so the drawing export %s is not read; the drawing is taken as unreadable",
     "install the program again, so that its XML import %s stands beside it, then give the command again"},
    {XmlModuleBesideUnfound,
     "the XML import %s is looked for beside the program, whose folder cannot be found: %s; the drawing export %s is "
     "not read, and the drawing is taken as unreadable",
     "mount /proc (mount -t proc proc /proc) or start the program where it is mounted, then give the command again"},
    {RefusedLink,
     "the symbolic link %s belongs to user %s, who is neither this user nor root nor the owner of the folder it stands "
     "in (user %s), so it is not followed and nothing is read or written through it",
     "remove it (rm %s) and put a %s or a link of the user's own in its place, then give the command again"},
    {OthersFile, "%s belongs to user %s, not to this user %s; this run neither reads nor writes it",
     "remove it (rm %s): it stands in the user's own folder; then open the drawing again, so that its set is loaded "
     "anew, and give the command again"},
    {RecordRefused, "the record of temporaries %s %s; what runs killed halfway leave stays until it is removed",
     "remove it (rm -r %s), so that the next run makes it anew"},
    {RecordRestarted,
     "the record of temporaries %s held more than %s bytes and is started afresh; the files it named stay",
     "remove the program's leftover temporaries (names beginning with %s) by hand"},
    {StoredTargetUnused, "the target %s stored in the set for %s is not used, as %s: this run takes %s instead",
     "set the target again with the form's choice if it is meant; it is used in this run (a later run takes a target "
     "from the set only where nobody but this user could change the set and the drawing's folder when the drawing "
     "was opened, nor can now)"},
    // A link this user cannot remove (in a sticky folder, or one this user may not write in): only its owner, the
    // folder's owner or root can.
    {RefusedLinkAsk,
     "the symbolic link %s belongs to user %s, who is neither this user nor root nor the owner of the folder it stands "
     "in (user %s), so it is not followed and nothing is read or written through it",
     "ask %s to remove it (rm %s), then put a %s or a link of the user's own in its place"},
    {UnwrittenNoRoom, MORV_UNWRITTEN, "free space on the disc that holds it, then give the command again"},
    {UnwrittenDenied, MORV_UNWRITTEN, "let this user write it and its folder, then give the command again"},
    {UnwrittenReadOnlyDisc, MORV_UNWRITTEN, "mount its file system for writing, then give the command again"},
    {UnwrittenFolderThere, MORV_UNWRITTEN,
     "remove or rename the folder that stands there, then give the command again"},
    {UnwrittenLinkThere, MORV_UNWRITTEN,
     "remove the symbolic link that stands there (rm %s), then give the command again"},
    {UnwrittenNoFile, MORV_UNWRITTEN, "remove what stands there (rm %s), then give the command again"},
    // A file whose access list cannot be kept, and shuts no one out: without its list, it is replaced as any other.
    {UnwrittenAccessList, MORV_UNWRITTEN,
     "move the file to a file system that keeps access control lists, or remove its list (setfacl -b %s), then "
     "give the command again"},
    // One whose list shuts someone out whom the file's group or others would let in: the list removed alone would let
    // them read the file, so their bits go first (chmod narrows the list's mask, which setfacl -b leaves as the
    // group's bits).
    {UnwrittenAccessListShutsOut, MORV_UNWRITTEN,
     "move the file to a file system that keeps access control lists; or take away the bits by which they would get "
     "in without the list, then remove the list (chmod %s %s; setfacl -b %s), then give the command again"},
    {UnwrittenReadOnly, MORV_UNWRITTEN, "make it writable (chmod u+w %s), then save again"},
    {UnwrittenReadOnlyAgain, MORV_UNWRITTEN, "make it writable (chmod u+w %s), then give the command again"},
    // Another user's read-only file: only its owner (or root) may make it writable.
    {UnwrittenReadOnlyOfOther, MORV_UNWRITTEN,
     "ask %s to make it writable (chmod u+w %s), then give the command again; or choose a folder of the user's own"},
    // An immutable or append-only file: only root removes the flag, whoever owns the file.
    {UnwrittenInodeFlag, MORV_UNWRITTEN,
     "let root remove the flag, which lsattr %s shows (chattr -%s %s), then give the command again"},
    {UnwrittenUnreadable, MORV_UNWRITTEN, "make it readable (chmod u+r %s), then save again"},
    // Another user's file this user cannot read to keep: its owner lets this user read it, or moves it.
    {UnwrittenUnreadableOfOther, MORV_UNWRITTEN,
     "ask %s to let this user read it (%s) or to move it out of the way (mv %s %s.old), then save again"},
    {UnwrittenFolderClosed, MORV_UNWRITTEN,
     "let this user write in that folder, or save the drawing into a folder of the user's own"},
    // Another user's folder whose group, this user's, may not write in it: its owner can let the group write.
    {UnwrittenFolderClosedToGroup, MORV_UNWRITTEN,
     "ask %s to let its group write in it (chmod g+w %s), then give the command again; or choose a folder of the "
     "user's own"},
    // Another user's file in a folder with the sticky bit: only its owner, the folder's owner or root may move it.
    {UnwrittenKeptBySticky, MORV_UNWRITTEN,
     "ask %s to move it out of the way (mv %s %s.old), then save again; or save the drawing into a folder of the "
     "user's own"},
    // Another user's file this user may move but not replace by one that keeps its owner.
    {UnwrittenOwnerNotKept, MORV_UNWRITTEN,
     "move it out of the way (mv %s %s.old), so that a file of this user's takes its place, or let its owner give "
     "the command, then give the command again"},
    // A set and its backup of one owner in such a folder: one request moves both.
    {UnwrittenKeptByStickyBoth, MORV_UNWRITTEN,
     "ask %s to move them out of the way (mv %s %s.old; mv %s %s.old), then save again; or save the drawing into a "
     "folder of the user's own"},
    // A set and its backup of two owners in such a folder: one line asks each.
    {UnwrittenKeptByStickyTwo, MORV_UNWRITTEN,
     "ask %s to move the first out of the way (mv %s %s.old) and %s the second (mv %s %s.old), then save again; or "
     "save the drawing into a folder of the user's own"},
    // Another user's file, link or folder in such a folder, where a file of the run's goes.
    {UnwrittenKeptByOwner, MORV_UNWRITTEN,
     "ask %s to move it out of the way (mv %s %s.old), then give the command again; or choose a folder of the "
     "user's own"},
    {UnwrittenFileWhereFolder, MORV_UNWRITTEN,
     "move that file out of the way (mv %s %s.old), so that the folder can be made there, then give the command "
     "again"},
    {UnwrittenTornSet, MORV_UNWRITTEN, "open the drawing again, so that its set is loaded anew, then save again"},
    {UnwrittenSourceChanged, MORV_UNWRITTEN,
     "give the command again once no other program writes the file it is copied from"},
    {UnwrittenAgain, MORV_UNWRITTEN, "remove the cause named, then give the command again"},
    {UnwrittenReplacedMeanwhile, MORV_UNWRITTEN,
     "open the drawing again to work on what stands there, or save again to store this run's set in its place "
     "(what stands there then becomes the backup)"},
    // A file written without a backup (the compile's, the documentation, the online page, a template, the run's own):
    // what the other run stored there stays until the command is given again.
    {UnwrittenReplacedMeanwhileAgain, MORV_UNWRITTEN,
     "check what stands there now, which stays as it is, then give the command again to write this run's file in its "
     "place"},
    {UnwrittenNoFolder, MORV_UNWRITTEN,
     "make the folder that is to hold it, or name a folder that exists, then give the command again"},
    {UnwrittenDanglingLink, MORV_UNWRITTEN,
     "remove the link and make the folder in its place (rm %s; mkdir %s), or make the folder it points to (mkdir -p "
     "%s), then give the command again"},
    {UnwrittenNoSet, MORV_UNWRITTEN, "open the drawing again, so that its set is loaded, then give the command again"},
    {Unread, MORV_UNREAD, "remove the cause named, then give the command again"},
    {CommandsNotHandedOver,
     "the commands of this run for the drawing tool are written into %s, but that path no longer leads to them (a "
     "folder on the way was renamed or replaced), so they cannot be handed over to the drawing tool",
     "give the folder on the way its name back, then give the command again"},
    {UnreadDenied, MORV_UNREAD, "let this user read it (chmod u+r %s), then give the command again"},
    {UnreadNoFile, MORV_UNREAD, "give the path of a regular file that stands there, then give the command again"},
    {SetNotWhole, "%s is no whole parameter set of this program (%s): %s",
     "put a whole set in its place (such as its backup %s.bak, which holds the set before the last save), then give "
     "the command again"},
    {CompileStopped, "the compile stopped: %s; nothing is compiled, so the function-data file %s is not made",
     "export the drawing again from the drawing tool, so that the program evaluates it anew, then compile again"},
    {RuntimePassedOver,
     "XDG_RUNTIME_DIR names %s, which %s; it is passed over for %s, where this run meets only the runs that pass it "
     "over too, the drawing tool's included",
     "let XDG_RUNTIME_DIR name a private folder of this user (mode 0700)%s"},
    {RuntimeFolderRefused, "the runtime folder %s", "set XDG_RUNTIME_DIR to a private folder of this user%s"},
    {ProgramFolderUnfound, "the program folder cannot be found: %s; no run can work without it",
     "mount /proc (mount -t proc proc /proc) or start the program where it is mounted"},
    {ProgramFolderMissing, "the program folder %s cannot be entered: %s; no run can work without it",
     "make it (mkdir -m 700 %s) or let %s name the folder the drawing tool writes its export into"},
    {ProgramFolderClosed, "the program folder %s cannot be entered: %s; no run can work without it",
     "let %s name " MORV_OWN_FOLDER},
    {ProgramFolderUnexamined, "the program folder %s cannot be examined: %s; no run works in it",
     "let %s name " MORV_OWN_FOLDER},
    {ProgramFolderNotOwn, "the program folder %s is not this user's alone (%s); no run works in it",
     "let %s name " MORV_OWN_FOLDER "%s"},
    {ProgramFolderShared, "the program folder %s is not this user's alone (%s); no run works in it",
     "let %s name " MORV_OWN_FOLDER ", and leave %s as it is: others share it"},
    {LockRemove, MORV_LOCK, "remove it (rm -r %s), then give the command again"},
    {LockOthers, MORV_LOCK, "ask %s to remove it, or let %s name " MORV_OWN_FOLDER},
    {LockMake, MORV_LOCK, "let this user write in the folder that holds it, or let %s name " MORV_OWN_FOLDER},
    {LockOpen, MORV_LOCK, "let this user read and write it, or let %s name " MORV_OWN_FOLDER},
    {LockNarrow, MORV_LOCK, "let %s name " MORV_OWN_FOLDER},
    {LockReadOnlyDisc, MORV_LOCK,
     "mount its file system for writing, or let %s name " MORV_OWN_FOLDER " on a disc that can be written"},
    {WorkingFolderLost,
     "%s is no longer the one this run locked (it was renamed, removed or replaced); this run writes nothing more in "
     "the working folder %s",
     "give the command again, so that a run works in the program folder as it stands now"},
    {RunGaveUp, "another run (%s) still works in the program folder %s; this run gave up waiting for it",
     "close that run's dialogs and main window, then give this command again"},
    {SaveUnread, "%s could not be read (%s): %s", "remove the cause named, then save again"},
    {SetUnread, "%s could not be read (%s): %s",
     "remove the cause named, then open the drawing again, so that its set is loaded"},
    {SetNoFileThere, "%s is not read (%s): %s", "remove what stands there (rm %s), then open the drawing again"},
    {SetFolderThere, "%s is not read (%s): %s",
     "remove or rename the folder that stands there, then open the drawing again"},
    {SetNotWholeNoBackup, "%s is no whole parameter set of this program (%s): %s",
     "put a whole set in its place (a copy of it kept elsewhere), then give the command again"},
    {WorkingSetTakenBack,
     "the working set %s %s; it is taken back from its working copy %s, which holds it whole as it was last stored, "
     "with every change",
     "let no other program cut or remove the files in %s (should the disc be at fault, the system's log names it: "
     "journalctl -k)"},
    {WorkingCopyPutBack,
     "the working set %s %s, and its working copy %s is whole but not known to be the set as it was last stored (it "
     "may hold a change that was not stored): %s",
     "put the working copy back in the working set's place (cp %s %s), then give the command again"},
    {CommandFileNoCommands, "%s is no command file of the drawing tool (%s), so the program has no command to serve",
     "give the path of the command file the drawing tool wrote (morv9274 --help tells more)"},
    {CommandUnknown,
     "the command file %s gives the command \"%s\", which this program does not know; no command is served",
     "give one of " MORV_COMMANDS " on the line after -cmd, then give the command again"},
    {CommandNoExport,
     "the command file %s names no drawing export (no path on the line after -xmlpath); no command is served",
     "give the path of the drawing export (VORNA.xml) on the line after -xmlpath, then give the command again"},
    {CommandNoDrawing,
     "the command file %s names no drawing file for \"%s\" (no file name on the line after -engpath); no command is "
     "served",
     "give the drawing's path with its file name (such as %s) on the line after -engpath, then give the command "
     "again"},
    {CommandKindNotSet,
     "the command file %s asks for the parameters of an object named \"%s\", a kind whose parameters this program "
     "does not set; no form is opened",
     "give param only for an object with forms of its own (a function, a message, an input or output, a signal "
     "transfer or takeover, a network input or output), with the name the drawing gives it (such as Vergleich$0) "
     "on the line after -name"},
    {CommandKindOtherInDrawing,
     "the command file %s names the object %s \"%s\", but the drawing gives that object the kind \"%s\"; no form "
     "is opened",
     "export the drawing again from the drawing tool and give the command again from the object itself, so that its "
     "name and id agree"},
    {UnreadDiscFault, MORV_UNREAD,
     "let the disc's fault be mended (the system's log names it: journalctl -k), or move the file onto a disc that "
     "reads, then give the command again"},
    {DrawingExportMissing, MORV_UNREAD,
     "let the drawing tool export the drawing into the program folder %s (as its VORNA.xml), then give the command "
     "again"},
    {DrawingToolUnreachable,
     "the drawing tool cannot be reached: no program of this user serves its service \"%s\", so the commands of "
     "this run in %s are not carried out",
     "start the drawing tool, then give the command again"},
    {ImportNotFunctionData, "%s is no function-data file of this program (%s); nothing is imported",
     "choose a function-data file (*.dat) this program compiled, then import again"},
    {WelcomeTemplateUnread, MORV_UNREAD,
     "choose a template this program saved (a regular file of at most %s bytes), then load it again"},
    {WelcomeTemplateTooLong, "%s is no welcome screen's template: it holds more than %s bytes; nothing is loaded",
     "choose a template this program saved, then load it again"},
    {BackendDamaged, "the window backend is not loaded (%s); running without windows",
     "install the program again, or set %s=1 to run without windows"},
    {XmlModuleLibraryMissing,
     "the XML import is not loaded (%s), so the drawing export %s is not read; the drawing is taken as unreadable",
     "install the library the loader names as missing (the parser library is libxerces-c), then give the command "
     "again"},
    {ProgramFolderOpenToAll, "the program folder %s is not this user's alone (%s); no run works in it",
     "let %s name " MORV_OWN_FOLDER "; narrow %s only where no one else keeps files in it, since anyone may write "
     "there"},
    {FatalSignal,
     "the run ended at signal %s (%s) while %s; the command is not carried out to its end and " MORV_FORMS_LOST,
     "give the command again; should the run end so again, export the drawing again from the drawing tool and "
     "install the program again"},
    {OutOfMemory, "not enough memory to go on %s; the command is not carried out to its end",
     "close other programs or let the run use more memory (ulimit -v), then give the command again"},
    {EndedFromOutside,
     "the run was ended by signal %s (%s) while %s; the command is not carried out to its end and " MORV_FORMS_LOST,
     "give the command again once the session or the person that ended the run lets it run to its end"},
    {DisplayLost,
     "the connection to the display %s ended (its X server stopped or the desktop session ended) while %s; the "
     "command is not carried out to its end and what its windows held unsaved is lost",
     "start the desktop session again, then give the command again"},
    {WaylandDisplayLost,
     "the connection to the Wayland display %s ended (its compositor stopped or the desktop session ended) while %s; "
     "the command is not carried out to its end and " MORV_FORMS_LOST,
     "start the desktop session again, then give the command again"},
    {CallWithoutCommandFile, "the call names no command file (%s), so nothing is done",
     "let the drawing tool start the program, or see \"%s --help\" for how to call it by hand"},
    {SetNoneYet,
     "no parameter set stands beside the drawing %s yet (%s is not there), so its parameters are set on an empty "
     "set",
     "set them in the forms, then save: the first save stores the new set as %s"},
    // A question: the line tells what each answer does.
    {SavePlaceholderAsked,
     "the set beside the drawing, %s, was not loaded by the last open, and the working set is an empty one in its "
     "place: yes stores the empty set there and keeps what stands there as %s.bak, no stores nothing and leaves it "
     "as it is",
     "open the drawing again once the cause its open named is mended, so that its set is loaded, then save; answer "
     "yes only to begin the drawing's parameters anew"},
    {SetOlderFormat,
     "the set %s is of the file format %s, older than this program's %s, and this program converts no format: its "
     "parameters are taken as they stand, and any that the older format keeps elsewhere are misread",
     MORV_CHECK_SET ", or keep working on the set with the program version that saved it"},
    {SetNewerFormat,
     "the set %s is of the file format %s, newer than this program's %s, and this program converts no format: its "
     "parameters are taken as they stand, and what the newer format keeps elsewhere is misread",
     MORV_CHECK_SET ", or keep working on the set with the newer program version that saved it"},
    {CompileTargetExists,
     "the function data is to be compiled into %s, which exists already: yes compiles into it in its place, no "
     "compiles nothing and leaves it as it is",
     "answer yes to replace it, or no and choose another target in the form"},
    {ExportTargetExists,
     "the documentation is to be exported into %s, which exists already: yes writes it in its place, no exports "
     "nothing and leaves it as it is",
     "answer yes to replace it, or no and choose another target in the form"},
    {DrawingToolNoAcknowledge,
     "the drawing tool took the commands of this run in %s but did not acknowledge them within %s s, so whether it "
     "carried them out is unknown",
     "give the command again once the drawing tool shows no dialog of its own; should it not acknowledge again, "
     "start the drawing tool anew"},
    {OnlineSchemaFrames,
     "the drawing holds %s frames of the online page, and the page takes exactly one, so no page is written",
     "give the drawing exactly one frame of the online page in the drawing tool and export it again, then give "
     "onlineschema again"},
    {AlreadyRunning,
     "another run of this program (%s) has kept the program folder %s for %s s: it is asked to close, and this run "
     "%s (what that run had not stored may be lost)",
     "give the drawing tool's commands one at a time, each once the run before it has ended; should this run give up "
     "waiting, close that run's dialogs and main window, then give the command again"},
    {ModuleNoMemory,
     "the window backend is not loaded (%s), as this run has too little memory for it; running "
     "without windows",
     MORV_MORE_MEMORY},
    {XmlModuleNoMemory,
     "the XML import is not loaded (%s), as this run has too little memory for it, so the drawing export %s is not "
     "read; the drawing is taken as unreadable",
     MORV_MORE_MEMORY},
    {DisplayBackendUnknown,
     "the window toolkit has no display backend named by GDK_BACKEND=%s, so it opens no display; running without "
     "windows",
     "let GDK_BACKEND name a backend the toolkit has (x11 or wayland), or leave it unset"},
    // The display DISPLAY names opens, but GDK_BACKEND keeps the toolkit from it.
    {DisplayBackendNotX11,
     "GDK_BACKEND=%s keeps the window toolkit from the X display %s that DISPLAY names, and no display of the backends "
     "it names opens; running without windows",
     "remove GDK_BACKEND from the environment (unset GDK_BACKEND) or let it name x11 (export GDK_BACKEND=x11), then "
     "give the command again"},
    {ToolkitStyleSheet,
     "the window toolkit reports a fault in the style sheet %s: %s; the run goes on without what the sheet says there",
     "remove the fault from the sheet, or move it away (mv %s %s.off)"},
    // Another user's sheet (a theme installed for every user): the person can choose another theme.
    {ToolkitThemeSheet,
     "the window toolkit reports a fault in the style sheet %s: %s; the run goes on without what the sheet says there",
     "let GTK_THEME name another theme for this program (export GTK_THEME=Adwaita) or choose another in the desktop's "
     "settings, or ask %s, who owns the sheet, to remove the fault"},
    // A set is read at "open" and replaced at the next "save": it needs both.
    {SetDenied, MORV_UNREAD, "let this user read and write it (chmod u+rw %s), then open the drawing again"},
    {SetDeniedOthers, MORV_UNREAD,
     "ask user %s, its owner, to let this user read and write it (chmod g+rw %s, in a team folder whose group this user "
     "is in), then open the drawing again"},
    {CommandMissing,
     "the command file %s gives no command (the line after -cmd is empty or missing); no command is "
     "served",
     "give one of " MORV_COMMANDS " on the line after -cmd, then give the command again"},
    {SetLoadUnfinished,
     "the last \"%s\" of the drawing %s ended before it loaded or made that drawing's set, so the working set %s is "
     "the set of no drawing known: %s",
     "give the command open again for the drawing %s, so that its set is loaded, then give the command again"},
    {SetNotWholeKept,
     "%s is no whole parameter set of this program (%s): the set the program last stored there (%s) is kept from its "
     "own copy and is the set opened; the file there and its backup stay as they are until a save",
     "remove the damaged file (rm %s), then save, so that the set kept is stored in its place"},
    {SetGoneKept,
     "%s %s: the set the program last stored there (%s) is kept from its own copy and is the set opened; its backup "
     "stays as it is until a save",
     "give the command save, so that the set kept is stored as %s again"},
    {SetNoFileKept,
     "%s %s: the set the program last stored there (%s) is kept from its own copy and is the set opened; what stands "
     "there and the backup stay as they are until a save",
     "move what stands there away (mv %s %s.away), then save, so that the set kept is stored in its place"},
    {SetNotLastStored,
     "%s holds a whole parameter set, but not the one the program last stored there (%s): the set there is the one "
     "opened, and the set stored then is not kept",
     "check the parameters of the drawing's objects in their forms (param) before the next save stores this set"},
    {SetStoredLost,
     "%s is not there, and the set the program last stored there (%s) is in no whole copy any more, so the "
     "parameters of the drawing %s are set on an empty set",
     "put a copy of the set kept elsewhere in its place (cp <copy> %s), then open the drawing again; or set the "
     "parameters in the forms, then save: the save stores the new set as %s"},
    {SetStoredLostBackup,
     "%s is not there, and the set the program last stored there (%s) is in no whole copy any more, so the "
     "parameters of the drawing %s are set on an empty set",
     "put the backup back in its place (cp %s.bak %s), then open the drawing again, so that the set before the last "
     "save is loaded"},
    {SetUnrecorded,
     "nothing records whose set the working set %s is (the record %s %s), so it is the set of no drawing known: %s",
     "give the command open for %s, so that its set is loaded, then give the command again"},
    {SetOfOtherDrawing,
     "the working set %s is the set of the drawing %s, not of the drawing %s: %s",
     "give the command open for the drawing %s, so that its set is loaded, then give the command again"},
    {SaveAsOverOthersSet,
     "the working set %s is the set of the drawing %s, and the drawing %s has a set of its own at %s: %s",
     "move that set away (mv %s %s.old), then give the command again, so that the working set is stored there; or "
     "give the command open for the drawing %s, so that its own set is loaded"},
    {SetLoadNotBegun,
     "the record of the working set %s could not be written (%s): a folder with files in it stands there: %s",
     "move that folder away (mv %s %s.away), then give the command again"},
    {SetUnrecordedAfter,
     "the record of the working set %s could not be written (%s): %s, but no command stores or edits the working set "
     "until it is recorded",
     "free space on the disc or remove what stands there, then give the command open for %s again"},
    {SetNoneYetBackup,
     "no parameter set stands beside the drawing %s (%s is not there, but its backup %s.bak is: the set before the "
     "last save), so its parameters are set on an empty set",
     "put the backup back in its place (cp %s.bak %s), then open the drawing again, so that its set is loaded"},
    // A question: the line tells what each answer does.
    {SavePlaceholderBackupAsked,
     "no set stands beside the drawing at %s, but its backup %s.bak does, and the working set is an empty one in the "
     "drawing's set's place: yes stores the empty set there and leaves the backup as it is, no stores nothing",
     "put the backup back in its place (cp %s.bak %s), then open the drawing again, so that its set is loaded; answer "
     "yes only to begin the drawing's parameters anew"},
    {SaveOverDamagedAsked,
     "%s is no whole parameter set of this program, and a save keeps what it replaces as its backup, %s.bak, which "
     "holds the set before the last save: yes stores the working set there and keeps the damaged file as the backup "
     "in that set's place, no stores nothing",
     "remove the damaged file (rm %s), then save, so that the backup stays; answer yes only where the backup is no "
     "longer wanted"},
    // Read permission alone would lead to the question of an empty set replacing the drawing's: the set must be
    // loaded first.
    {SaveUnreadableNotLoaded,
     MORV_UNWRITTEN ", and the working set is an empty one in its place, as the last open could not read it",
     "let this user read and write it (chmod u+rw %s), then open the drawing again, so that its set is loaded, then "
     "save again"},
    {WorkingCopyLink,
     "%s could not be written (the working set %s %s, and its working copy %s is a symbolic link, which the program "
     "neither follows nor takes for the working copy): %s, and what was changed since the last save went with the "
     "working set",
     "remove the link (rm %s), then open the drawing again, so that its set is loaded, then give the command again"},
    // Another user's file in the working set's place beside a working copy that holds the set as it was last stored:
    // once the file is gone, the command takes the working set back from it, with every change.
    {OthersWorkingSet, "%s belongs to user %s, not to this user %s; this run neither reads nor writes it",
     "remove it (rm %s): it stands in the user's own folder; then give the command again"},
    // The toolkit tries the Wayland display first and the X display after it: the line names both as they stand.
    {WaylandDisplayUnopened,
     "the Wayland display %s that WAYLAND_DISPLAY names cannot be opened, and DISPLAY is not set, so no X display "
     "takes its place; running without windows",
     "let WAYLAND_DISPLAY name the display of a compositor that runs for this user, or DISPLAY an X display this user "
     "may open, or set %s=1 to run without windows"},
    {DisplaysUnopened,
     "neither the Wayland display %s that WAYLAND_DISPLAY names nor the X display %s that DISPLAY names can be "
     "opened; running without windows",
     "let WAYLAND_DISPLAY or DISPLAY name a display this user may open, or set %s=1 to run without windows"},
    // A compositor without a seat (a headless one): its windows would take no key and no click.
    {WaylandSeatless,
     "the Wayland display %s that WAYLAND_DISPLAY names has no keyboard and no pointer (its compositor offers no "
     "seat), so nobody could use a window there; running without windows",
     "let WAYLAND_DISPLAY name the display of the desktop session's compositor, or set %s=1 to run without windows"},
    // Beside an X display that opens, the toolkit is sent there.
    {WaylandSeatlessX11,
     "the Wayland display %s that WAYLAND_DISPLAY names has no keyboard and no pointer (its compositor offers no "
     "seat), so nobody could use a window there; running without windows",
     "let the window toolkit open the X display %s that DISPLAY names instead (export GDK_BACKEND=x11), then give "
     "the command again"},
};

#undef MORV_UNWRITTEN
#undef MORV_LOCK
#undef MORV_OWN_FOLDER
#undef MORV_UNREAD
#undef MORV_COMMANDS
#undef MORV_CHECK_SET
#undef MORV_FORMS_LOST
#undef MORV_MORE_MEMORY

// Tells whether row i carries the id with the value i, for the whole table. LineOf relies on this
// and does no search, so one misplaced row would print another message's text. It is evaluated
// while compiling and costs nothing in a run.
constexpr bool InOrder()
{
    // Finds swapped, doubled and left-out rows, as each of these puts some id at an index other
    // than its own. If the first two rows changed places, index 0 would hold ModuleOthersFile,
    // whose value is 1, and the result would be false.
    for (size_t i = 0; i < std::size(kLines); ++i)
        if (static_cast<size_t>(kLines[i].id) != i)
            return false;
    // The loop alone cannot see rows missing at the end, as those that remain are still in place.
    // Comparing the last id plus one with the row count does. The name used here has to be the
    // last one of LineId: when an id is added behind it, its row goes to the end of the table and
    // its name goes here.
    return static_cast<size_t>(WaylandSeatlessX11) + 1 == std::size(kLines);
}
// Stops the build when the table and LineId differ, so a change to one has to be made in the other
// at the same place.
static_assert(InOrder(), "one row for each LineId, in its order");

// Text made in a buffer of a fixed size, for a line made where nothing may be allocated; what does not fit is cut.
class FixedText {
public:
    // Works on the caller's memory and owns none of it, so the buffer has to outlive the object.
    // The size is the number of characters that may be stored; no terminating null is written and
    // no room is kept for one.
    FixedText(char* buffer, size_t size) noexcept : m_at(buffer), m_end(buffer + size) {}
    // The two += operators match those of std::string, which lets PutValues and ComposeInto work
    // on either kind of text. This one stores a single character, or drops it without a sign once
    // the buffer is full.
    FixedText& operator+=(char c) noexcept
    {
        // Keeps m_at from ever passing m_end. With a size of 3, adding "abcd" stores a, b and c;
        // then m_at equals m_end and d is dropped.
        if (m_at < m_end)
            *m_at++ = c;
        return *this;
    }
    // Also takes C strings, such as the "; " between cause and step, as they convert to a
    // string_view without allocating. The pointer must not be null, since the conversion reads the
    // string to find its length.
    FixedText& operator+=(std::string_view text) noexcept
    {
        // Goes through the single-character operator, so the limit is tested in one place only. A
        // text that does not fit is cut where the room ends, which can be inside a character of
        // several bytes. Room never comes back, so later pieces are dropped too and the result is
        // the beginning of the full text.
        for (const char c : text)
            *this += c;
        return *this;
    }
    // Points just behind the last character stored, so the length is End() minus the buffer's
    // start. For a full buffer this is m_end, which lies outside the room this object may write
    // to.
    char* End() const noexcept { return m_at; }

private:
    // Where the next character goes. It starts at the buffer's start, only moves forward and is at
    // most m_end.
    char* m_at;
    // One past the last place that may be written; it stays as the constructor set it.
    char* m_end;
};

// Puts the values in for the format's "%s", from values[next] on.
template <class Text>
void PutValues(Text& out, const char* format, std::initializer_list<std::string_view> values, size_t& next)
{
    // Walks the format up to its terminating null. Looking at p[1] is within bounds even at the
    // last character, because the null stands there: a "%" at the very end is compared with it,
    // does not match and is copied.
    for (const char* p = format; *p; ++p) {
        // Only the pair "%s" is special. There is no escape and no other conversion, so "%%" comes
        // out as two signs and "%d" as it stands. The values are not scanned in turn: a path that
        // contains "%s" is printed with it and takes no further value.
        if (p[0] == '%' && p[1] == 's') {
            // With fewer values than places, the remaining places stay empty and nothing is read
            // behind the list. Values left over are ignored, which TellUnread makes use of.
            if (next < values.size())
                out += values.begin()[next];
            // Counts places, filled or not, and belongs to the caller, so that the step goes on
            // where the cause stopped. For DisplayUnopened the cause uses value 0 and leaves next
            // at 1, and the step then takes value 1.
            ++next;
            // Moves onto the "s"; the loop's own increment then moves past it. Without this the
            // letter would be printed behind the value.
            ++p;
        } else {
            out += *p;
        }
    }
}

// The common way out for lines made in normal running. It copies the text to add the line end, so
// it may allocate, which makes it unfit for a signal handler or a run out of memory; WritePrepared
// and WriteUnprepared serve there.
void Print(std::string_view text)
{
    // One write for the whole line, so that lines of two threads never mix.
    std::string line(text);
    // Added here for all callers, so the text passed in should not end with a line end of its own:
    // an empty line would follow it.
    line += '\n';
    // Writes by length, so a null character inside a value does not cut the line. The result is
    // not looked at, as a failure to write to standard error could not be reported there either.
    std::fwrite(line.data(), 1, line.size(), stderr);
    // Standard error is unbuffered by default, but a buffer may have been set on it. The flush
    // gets the line out at once, and so keeps it ahead of anything WritePrepared later writes
    // straight to the descriptor.
    std::fflush(stderr);
}

}  // namespace

// Gives a view of the table itself, not a copy. It stays valid for the whole run, and an element's
// position equals the value of its id.
std::span<const UserLine> AllUserLines()
{
    return kLines;
}

// Needs an id that LineId names. The index is not tested, so a number cast to LineId from outside
// that range would lead outside the table. The reference is to constant static data and may be
// kept.
const UserLine& LineOf(LineId id)
{
    return kLines[static_cast<size_t>(id)];
}

namespace {

// The row's cause and step with the values in, "; " between them, put on the end of `out`.
template <class Text>
void ComposeInto(Text& out, LineId id, std::initializer_list<std::string_view> values)
{
    const UserLine& line = LineOf(id);
    // One counter for both calls below. Starting again at 0 for the step would fill its places
    // with the cause's values, so the step's command would name the wrong thing.
    size_t next = 0;
    // The cause has to be filled before the step, as this order decides which values belong to
    // which. In LockOthers the cause takes the first three values, and the step takes the fourth
    // for whom to ask and the fifth for the name that is to be set.
    PutValues(out, line.cause, values, next);
    out += "; ";
    // A step cannot refer back to a value the cause has used; a path that appears in both is
    // passed twice. Steps without a "%s" are copied as they are.
    PutValues(out, line.step, values, next);
}

}  // namespace

// Gives the message alone, without program name or line end. For UnreadDenied with "a.dat",
// "Permission denied", "nothing is imported" and "a.dat" the result is "a.dat could not be read
// (Permission denied): nothing is imported; let this user read it (chmod u+r a.dat), then give the
// command again".
std::string Compose(LineId id, std::initializer_list<std::string_view> values)
{
    std::string out;
    ComposeInto(out, id, values);
    return out;
}

// Prints the message at once with the program's name before it. The values are only viewed, and
// are used up before the call returns, so temporaries made in the call are good enough. It
// allocates, so it belongs in normal running only.
void Tell(LineId id, std::initializer_list<std::string_view> values)
{
    // The name comes from the C library, which takes it from the call's own name without the
    // folders. PrepareLine and WriteUnprepared put the same name and ": " first, so a line looks
    // the same whichever of the three made it.
    Print(std::string(program_invocation_short_name) + ": " + Compose(id, values));
}

// Chooses the row, and with it the advice, by the error number. The rows it can return share one
// cause text with three places and have at most one more in the step, for the path. TellUnread
// passes its values to fit this, so a row added here has to keep to the same order.
LineId UnreadLine(int err)
{
    switch (err) {
    // Permission errors lead to the row whose step names the path again in a chmod command, the
    // only one of the four that uses a fourth value.
    case EACCES:
    case EPERM: return UnreadDenied;
    // These share one answer because in each case the path does not lead to a file that can be
    // read as such: nothing is there, a part of the way is no folder, it is a folder itself, its
    // links could not be followed, or it is something that cannot be opened like a regular file.
    // Another path helps here, not other permissions.
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case ELOOP:
    case ENXIO:
    case EINVAL: return UnreadNoFile;
    // Kept apart from the default because a read error of the device is not cured by giving the
    // command again; its row points to the system's log.
    case EIO: return UnreadDiscFault;
    // Other numbers, 0 included, get the general row. Its cause still carries the system's own
    // text for the error, so the reason is not lost.
    default: return Unread;
    }
}

// Takes the error number as a value, so the caller has to save errno right after the call that
// failed, before another call changes it. The consequence is put in behind the colon and should
// say what the run does without the file.
void TellUnread(std::string_view path, int err, std::string_view consequence)
{
    // The path is passed first for the cause and last for the step. Only UnreadDenied has a fourth
    // place; for the other rows the last value is left over and ignored. The text from strerror
    // may be overwritten by a later call, so it is used within this one statement and not kept.
    Tell(UnreadLine(err), {path, std::strerror(err), consequence, path});
}

// Judges by the loader's message, since a failed dlopen gives a text and no error number. The
// loader uses the same words when the module itself is not there, so a true answer tells a missing
// library from a missing module only where the module is known to exist.
bool NamesMissingLibrary(std::string_view failure)
{
    return failure.find("cannot open shared object file") != std::string_view::npos;
}

// Looks for the texts that a failed load for want of memory contains; one of them is enough. A
// text may also hold the words NamesMissingLibrary looks for, as in "cannot open shared object
// file: Cannot allocate memory". Both functions then answer true, and a caller that asks both
// decides by the order in which it asks.
bool NamesNoMemory(std::string_view failure)
{
    // Two of the patterns leave out the first letter, so that "Cannot" and "cannot" both match in
    // a search that tells capitals apart. An empty text matches none of the three.
    return failure.find("failed to map segment") != std::string_view::npos ||
        failure.find("annot allocate memory") != std::string_view::npos ||
        failure.find("annot map zero-fill pages") != std::string_view::npos;
}

// Builds the finished line, name and line end included, while memory can still be allocated. The
// caller keeps the string and later hands its data and size to WritePrepared. The values are
// copied in now, so a later change to what they named does not show in the line.
std::string PrepareLine(LineId id, std::initializer_list<std::string_view> values)
{
    return std::string(program_invocation_short_name) + ": " + Compose(id, values) + "\n";
}

// Sends finished bytes straight to the descriptor with write, which may be called from a signal
// handler. It takes no stdio lock and allocates nothing, so it works even if the run stopped in
// the middle of a print or an allocation. It adds no line end and does not put errno back.
void WritePrepared(const char* line, size_t size) noexcept
{
    // One write may take only part of the bytes, for example into a pipe that is nearly full. With
    // 100 bytes and 60 taken, the next round starts 60 further on with 40 left. A size of 0 writes
    // nothing.
    while (size > 0) {
        const ssize_t n = write(STDERR_FILENO, line, size);
        // A signal that arrives before any byte is taken is no failure, so the same bytes are
        // tried again. This test has to come before the next one, which would also match the -1
        // and give up the line.
        if (n < 0 && errno == EINTR)
            continue;
        // Other errors end the attempt, as there is nowhere left to report them. Stopping at 0 as
        // well keeps the loop from going round for ever when nothing is taken.
        if (n <= 0)
            return;
        // Pointer and size change together by the same amount, so that line + size stays at the
        // end of the text. Here n is above 0, so the cast to an unsigned type loses nothing.
        line += n;
        size -= static_cast<size_t>(n);
    }
}

// For a line whose values are known only at a moment when nothing may be allocated. Where the
// values are known earlier, PrepareLine with WritePrepared does the same without a limit on the
// length. The text is built from the same row and with the same prefix as Tell's; only what goes
// beyond the buffer is missing.
void WriteUnprepared(LineId id, std::initializer_list<std::string_view> values) noexcept
{
    // On the stack, so that no heap is needed; the caller's stack must have room for it. The text
    // may use 4095 of the 4096 bytes and the last is left for the line end.
    char buffer[4096];
    // The line end always fits.
    FixedText out(buffer, sizeof buffer - 1);
    out += program_invocation_short_name;
    out += ": ";
    // Uses the same template as Compose, here with FixedText in place of std::string. An overlong
    // line loses its end first, so the program name and the cause are kept before the step is.
    ComposeInto(out, id, values);
    // At most buffer + 4095, as the text was given one byte less than the buffer has. The line end
    // stored there is thus still inside, and a line that was cut ends properly too.
    char* end = out.End();
    *end++ = '\n';
    // The buffer holds no terminating null, so the length is worked out from the two pointers; it
    // is at most 4096.
    WritePrepared(buffer, static_cast<size_t>(end - buffer));
}

// Prints the text as it stands, without the program name, a step or a row of the table. A "%s" in
// it is not replaced, because it does not pass through PutValues. ToolkitReported is the row for a
// report that is to carry advice to the user.
void PassToolkitReport(std::string_view text)
{
    Print(text);
}

// Takes free text instead of a LineId, so such a message needs no row and does not appear in
// AllUserLines. The caller supplies the whole wording apart from the line end. It goes through
// Print and may allocate, so it is not for signal handlers.
void TellProgrammingError(std::string_view text)
{
    Print(text);
}

}  // namespace platform
