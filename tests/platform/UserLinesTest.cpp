// The catalogue of lines on standard error: every row names a cause and an action, and its values go in in order.
#include "platform/UserLines.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// The verbs a step may begin with: each asks the person to do something.
// A question's line may begin with the answer to give.
const std::set<std::string> kActions = {"answer", "ask",  "check",   "choose", "close",  "export", "free",
                                        "give",   "install", "let",  "make",   "mount",  "move",   "narrow",
                                        "open",   "put",  "remove",  "set",    "start"};

// What is wrong with a format: a "%" that is no "%s".
std::string BadPlaceholder(const char* format)
{
    // A "%" at the very end is found too, since the byte after it is the terminator and not an
    // "s"; "%%" counts as a fault as well. Looking one byte ahead stays within the string, because
    // the loop stops at the terminator.
    for (const char* p = format; *p; ++p)
        if (p[0] == '%' && p[1] != 's')
            return std::string("a placeholder other than %s in \"") + format + "\"";
    return {};
}

TEST(UserLinesTest, EveryRowNamesItsCauseAndAStepThatTellsAnAction)
{
    // Faults are gathered over the whole table and compared once at the end, so that one run tells
    // every bad row instead of the first alone.
    std::string faults;
    size_t index = 0;
    for (const platform::UserLine& row : platform::AllUserLines()) {
        // A null cause is turned into "" before it is joined, since a std::string cannot be built
        // from a null pointer. The text is made before the index moves on, so it names the row in
        // hand.
        const std::string where = "row " + std::to_string(index) + " (\"" + (row.cause ? row.cause : "") + "\"): ";
        // The number of a row's id has to be its position in the table: a row inserted or moved
        // without the same change in LineId shows up here, and so do the rows shifted by it.
        if (static_cast<size_t>(row.id) != index)
            faults += where + "out of the order of LineId\n";
        // Counted before the checks, because a row without a step leaves the loop body early and
        // would otherwise put the numbers of the rows after it out of step.
        ++index;
        const std::string cause = row.cause ? row.cause : "";
        const std::string step = row.step ? row.step : "";
        if (cause.empty())
            faults += where + "no cause\n";
        if (step.empty()) {
            faults += where + "no step\n";
            continue;
        }
        // The verb ends at the first space or comma: "let DISPLAY name a display" gives "let". A
        // step of one word has neither, and substr then takes the whole of it.
        const std::string verb = step.substr(0, step.find_first_of(" ,"));
        if (!kActions.count(verb))
            faults += where + "the step \"" + step + "\" begins with no action\n";
        // Cause and step are both formats, filled from one list of values, so both are held to
        // "%s".
        for (const char* format : {row.cause, row.step})
            if (std::string bad = format ? BadPlaceholder(format) : ""; !bad.empty())
                faults += where + bad + "\n";
    }
    // An empty table would have no faults either; this keeps it from passing.
    EXPECT_GT(index, 0u);
    EXPECT_EQ(faults, "");
}

TEST(UserLinesTest, ALineIsItsCauseAndItsStepWithTheValuesInOrder)
{
    using enum platform::LineId;
    const struct {
        // The values fill the cause first and then go on into the step. A path named in both is
        // therefore given twice: the read-only row takes path, reason, consequence and then the
        // path again for its chmod.
        platform::LineId id;
        // The array behind each list lives as long as the cases only because the struct is an
        // aggregate filled with braces. With a constructor in between, the list would point to an
        // array already gone.
        std::initializer_list<std::string_view> values;
        // The whole line is written out, so a change of wording in the catalogue has to be made
        // here too. The missing third value of the program folder's row shows as the two spaces in
        // "let  name", and "more" in the toolkit's row appears nowhere.
        std::string composed;
    } cases[] = {
        {RunGaveUp,
         {"process 12", "/home/p"},
         "another run (process 12) still works in the program folder /home/p; this run gave up waiting for it; close "
         "that run's dialogs and main window, then give this command again"},
        {UnwrittenReadOnly,
         {"/d/plant.pvl", "it is read-only", "the set is not stored beside the drawing", "/d/plant.pvl"},
         "/d/plant.pvl could not be written (it is read-only): the set is not stored beside the drawing; make it "
         "writable (chmod u+w /d/plant.pvl), then save again"},
        {UnwrittenInodeFlag,
         {"/d/plant.pvl",
          "it is immutable (its inode flag i), so no one may change, replace or remove it, not even root",
          "the set is not stored beside the drawing", "/d/plant.pvl", "i", "/d/plant.pvl"},
         "/d/plant.pvl could not be written (it is immutable (its inode flag i), so no one may change, replace or "
         "remove it, not even root): the set is not stored beside the drawing; let root remove the flag, which lsattr "
         "/d/plant.pvl shows (chattr -i /d/plant.pvl), then give the command again"},
        {UnwrittenAccessListShutsOut,
         {"/d/plant.pvl",
          "its access control list, which shuts out user nobody (65534), cannot be given to the file that would take "
          "its place: Operation not supported",
          "the set is not stored beside the drawing", "o-r", "/d/plant.pvl", "/d/plant.pvl"},
         "/d/plant.pvl could not be written (its access control list, which shuts out user nobody (65534), cannot be "
         "given to the file that would take its place: Operation not supported): the set is not stored beside the "
         "drawing; move the file to a file system that keeps access control lists; or take away the bits by which "
         "they would get in without the list, then remove the list (chmod o-r /d/plant.pvl; setfacl -b "
         "/d/plant.pvl), then give the command again"},
        {UnwrittenReplacedMeanwhileAgain,
         {"/d/KRX9274_Doku/plant.txt",
          "another run or program replaced it while this run wrote the file that was to take its place",
          "the documentation is not written"},
         "/d/KRX9274_Doku/plant.txt could not be written (another run or program replaced it while this run wrote the "
         "file that was to take its place): the documentation is not written; check what stands there now, which "
         "stays as it is, then give the command again to write this run's file in its place"},
        // A value missing is left empty, one too many left out.
        {ProgramFolderUnexamined,
         {"/p", "Permission denied"},
         "the program folder /p cannot be examined: Permission denied; no run works in it; let  name a folder of the "
         "user's own into which the drawing tool writes its export (VORNA.xml)"},
        {ToolkitUnstarted,
         {"MORV9274_HEADLESS", "more"},
         "the window toolkit cannot start; running without windows; let DISPLAY name a display this user may open, "
         "or set MORV9274_HEADLESS=1 to run without windows"},
        // The Wayland display and the X display, each named by its variable as it stands.
        {WaylandDisplayUnopened,
         {"wayland-1", "MORV9274_HEADLESS"},
         "the Wayland display wayland-1 that WAYLAND_DISPLAY names cannot be opened, and DISPLAY is not set, so no X "
         "display takes its place; running without windows; let WAYLAND_DISPLAY name the display of a compositor that "
         "runs for this user, or DISPLAY an X display this user may open, or set MORV9274_HEADLESS=1 to run without "
         "windows"},
        {DisplaysUnopened,
         {"wayland-1", ":3", "MORV9274_HEADLESS"},
         "neither the Wayland display wayland-1 that WAYLAND_DISPLAY names nor the X display :3 that DISPLAY names can "
         "be opened; running without windows; let WAYLAND_DISPLAY or DISPLAY name a display this user may open, or "
         "set MORV9274_HEADLESS=1 to run without windows"},
        {WaylandSeatless,
         {"wayland-1", "MORV9274_HEADLESS"},
         "the Wayland display wayland-1 that WAYLAND_DISPLAY names has no keyboard and no pointer (its compositor "
         "offers no seat), so nobody could use a window there; running without windows; let WAYLAND_DISPLAY name the "
         "display of the desktop session's compositor, or set MORV9274_HEADLESS=1 to run without windows"},
        {WaylandSeatlessX11,
         {"wayland-1", ":3"},
         "the Wayland display wayland-1 that WAYLAND_DISPLAY names has no keyboard and no pointer (its compositor "
         "offers no seat), so nobody could use a window there; running without windows; let the window toolkit open "
         "the X display :3 that DISPLAY names instead (export GDK_BACKEND=x11), then give the command again"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::Compose(c.id, c.values), c.composed);
}

// A file that could not be read is told by the row whose step fits its reason: a read the disc failed asks for the
// disc, never to "remove the cause named"; a path where no regular file stands asks for one that does.
TEST(UserLinesTest, AnUnreadFileIsToldByTheRowOfItsReason)
{
    using enum platform::LineId;
    // Several reasons share a row where the person has the same thing to do: EACCES and EPERM are
    // both a denial, and four different errors all mean that no regular file stands at the path.
    // ENOMEM, which has no row of its own here, falls to the general one.
    const struct {
        int err;
        platform::LineId id;
    } cases[] = {{EIO, UnreadDiscFault},  {EACCES, UnreadDenied}, {EPERM, UnreadDenied},  {ENOENT, UnreadNoFile},
                 {ENOTDIR, UnreadNoFile}, {EISDIR, UnreadNoFile}, {EINVAL, UnreadNoFile}, {ENOMEM, Unread}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::UnreadLine(c.err), c.id) << std::strerror(c.err);
    // All three values go into the cause; the step of this row takes none. The reason is passed in
    // as text, so this compare does not depend on how the system words EIO.
    EXPECT_EQ(platform::Compose(UnreadDiscFault, {"/p/para/morv9274.par", "Input/output error", "nothing is compiled"}),
              "/p/para/morv9274.par could not be read (Input/output error): nothing is compiled; let the disc's fault "
              "be mended (the system's log names it: journalctl -k), or move the file onto a disc that reads, then "
              "give the command again");
}

// A module the loader could not load because a library it needs is missing is told apart from a damaged module.
TEST(UserLinesTest, ALoaderReasonNamingAMissingLibraryIsToldApart)
{
    // The loader names the library it looked for and says that it cannot open it.
    EXPECT_TRUE(platform::NamesMissingLibrary(
        "libwx_gtk3u_core-3.2.so.0: cannot open shared object file: No such file or directory"));
    // In these two the file named is the module itself, which was found but is damaged, so
    // installing a library would not help.
    EXPECT_FALSE(platform::NamesMissingLibrary("/opt/morv9274/lib/morv9274/morv9274-wx.so: invalid ELF header"));
    EXPECT_FALSE(platform::NamesMissingLibrary("/opt/morv9274/lib/morv9274/morv9274-wx.so: file too short"));
}

// The line an end made before any line could be prepared writes is, byte for byte, the line prepared for it; one
// longer than its room is cut, and still ends its line.
TEST(UserLinesTest, AnUnpreparedLineIsThePreparedOneAndALongOneIsCutAtItsRoom)
{
    using enum platform::LineId;
    // 6028 bytes, meant to be more than the room of an unprepared line. The size of that room is
    // not fixed here; the checks only ask that the line comes out shorter than the prepared one.
    const std::string longStep = "reading the drawing export /" + std::string(6000, 'p');
    const struct {
        platform::LineId id;
        std::initializer_list<std::string_view> values;
        bool cut;
    } cases[] = {
        {OutOfMemory, {"starting"}, false},
        {FatalSignal, {"11", "SIGSEGV, an access to memory the run may not use", "starting"}, false},
        {DisplayLost, {":7", longStep}, true},
    };
    for (const auto& c : cases) {
        // The last value names the case. It is cut to 40 characters, since the long step would
        // otherwise fill every message.
        SCOPED_TRACE(std::string(c.values.begin()[c.values.size() - 1].substr(0, 40)));
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        // WriteUnprepared is given no stream to write to, so descriptor 2 itself is pointed at the
        // pipe for the call and put back from this copy.
        const int saved = dup(STDERR_FILENO);
        ASSERT_EQ(dup2(ends[1], STDERR_FILENO), STDERR_FILENO);
        // Nobody reads the pipe while this writes, so the line has to fit into the pipe's own
        // buffer; one that did not would block the test here.
        platform::WriteUnprepared(c.id, c.values);
        dup2(saved, STDERR_FILENO);
        close(saved);
        // Standard error was put back above, so this closes the last write end. While one stays
        // open, the read loop below would wait for more instead of meeting the end of the pipe.
        close(ends[1]);
        std::string written;
        char buffer[1024];
        // Reads in pieces until the end of the pipe (0) or an error (-1), as a line may be longer
        // than the buffer.
        for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
            written.append(buffer, static_cast<size_t>(n));
        close(ends[0]);
        // The same id and values by the ordinary way, uncut, serve as the measure for both kinds
        // of case.
        const std::string prepared = platform::PrepareLine(c.id, c.values);
        if (!c.cut) {
            EXPECT_EQ(written, prepared);
            continue;
        }
        // Stops the test on an empty result, because back() needs a byte and size() - 1 would wrap
        // round to a huge length.
        ASSERT_FALSE(written.empty());
        EXPECT_LT(written.size(), prepared.size());
        EXPECT_EQ(written.back(), '\n');
        // All but the last byte must be the beginning of the prepared line. The last is left out,
        // since there the cut line has its line end where the prepared one goes on with text.
        EXPECT_EQ(written.substr(0, written.size() - 1), prepared.substr(0, written.size() - 1));
    }
}

}  // namespace
