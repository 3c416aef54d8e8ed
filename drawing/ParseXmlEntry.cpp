// The entry points of the XML import module (morv9274-xml.so), which the program's ParseXmlModule.cpp looks up.
//
// No exception leaves them (docs/ARCHITECTURE.md, "The module boundary"). The parse runs the program's code under
// the parser library's frames and its own (the handler writes the exchange files and shows the parser's boxes
// through the program): what that code, the handler or the library throws beyond what the parse handles itself ends
// the parse here, told in one line that names the exception, as a parse the parser ended with an exception.
#include "drawing/ParseXml.h"
#include "platform/UserLines.h"

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PanicHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cstdio>
#include <cstring>
#include <exception>
#include <new>

namespace {

void TellParseEnded(const char* path, const char* what)
{
    platform::Tell(platform::LineId::ParseEnded, {path ? path : "", what});
}

// What the library's panic handler throws: the library panics where it cannot go on (no transcoder, no message
// catalogue, a mutex it cannot make), and its own handler would end the process with exit() from whatever thread
// panicked, the loader thread included, while the program's other threads go on using what the exit handlers end.
class LibraryPanic final : public std::exception {
public:
    explicit LibraryPanic(xercesc::PanicHandler::PanicReasons reason)
    {
        std::snprintf(m_text, sizeof m_text, "the library gave up, panic %d: %s", static_cast<int>(reason),
                      xercesc::PanicHandler::getPanicReasonString(reason));
    }
    const char* what() const noexcept override { return m_text; }

private:
    char m_text[96];
};

class ThrowingPanicHandler final : public xercesc::PanicHandler {
public:
    void panic(const PanicReasons reason) override { throw LibraryPanic(reason); }
};

// Copies the text into the caller's buffer of `size` bytes, cut to fit and ended by a zero.
void Put(char* out, size_t size, const char* text)
{
    if (size == 0)
        return;
    std::snprintf(out, size, "%s", text);
}

// Whether the library was started whole. It counts its starts before it starts: after a start that failed halfway,
// a second Initialize would return at once and leave the library half made, so a failed start is final.
bool g_started = false;
bool g_failed = false;
// Why it failed, given again to every later call: the first caller may not have kept it (memory ran out on its way).
char g_failure[256] = {};

}  // namespace

// Starts the parser library for the life of the process. Returns 1 when it is started; 0 when it could not start,
// with the cause in `why` (of `size` bytes): the parse is then not run and the drawing is taken as unreadable.
extern "C" __attribute__((visibility("default"))) int morv9274_xml_prepare(char* why, size_t size) noexcept
{
    if (g_started)
        return 1;
    if (g_failed) {
        Put(why, size, g_failure);
        return 0;
    }
    static ThrowingPanicHandler panicHandler;
    try {
        xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale, nullptr, &panicHandler);
        g_started = true;
        return 1;
    } catch (const LibraryPanic& e) {
        // The library makes its static objects at its start and gives up with a panic when one cannot be made, the
        // allocation that failed unnamed: where the run's address space is limited, that limit is what it met.
        Put(why, size, drawing::AddressSpaceLimited() ? drawing::kParserOutOfMemory : e.what());
    } catch (const xercesc::OutOfMemoryException&) {
        Put(why, size, drawing::kParserOutOfMemory);
    } catch (const xercesc::XMLException& e) {
        // Not through the library's transcoder, which a failed start may not have made; nothing allocated here.
        Put(why, size, "an error of the parser library");
        size_t at = 0;
        for (const XMLCh* c = e.getMessage(); c && *c && at + 1 < size; ++c)
            why[at++] = *c < 0x80 ? static_cast<char>(*c) : '?';
        if (at > 0)
            why[at] = '\0';
    } catch (const std::bad_alloc&) {
        Put(why, size, drawing::kParserOutOfMemory);
    } catch (const std::exception& e) {
        Put(why, size, e.what());
    } catch (...) {
        Put(why, size, "an exception of no standard type");
    }
    g_failed = true;
    Put(g_failure, sizeof g_failure, size > 0 ? why : "");
    return 0;
}

// Parses the drawing export the program opened at path and checked, read through fd (which stays the program's).
extern "C" __attribute__((visibility("default"))) int morv9274_xml_parse_opened(int fd, const char* path) noexcept
{
    if (!g_started)
        return drawing::kParseInitFehler;
    try {
        return drawing::ParseXmlOpened(fd, path);
    } catch (const std::bad_alloc&) {
        return drawing::kParseKeinSpeicher;
    } catch (const std::exception& e) {
        TellParseEnded(path, e.what());
    } catch (...) {
        TellParseEnded(path, "an exception of no standard type");
    }
    return drawing::kParseAusnahme;
}
