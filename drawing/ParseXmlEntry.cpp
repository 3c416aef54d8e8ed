// The entry points of the XML import module (morv9274-xml.so), which the program's ParseXmlModule.cpp looks up.
//
// No exception leaves them (docs/ARCHITECTURE.md, "The module boundary"). The parse runs the program's code under
// the parser library's frames and its own (the handler writes the exchange files and shows the parser's boxes
// through the program): what that code, the handler or the library throws beyond what the parse handles itself ends
// the parse here, told in one line that names the exception, as a parse the parser ended with an exception.
#include "drawing/ParseXml.h"
#include "platform/UserLines.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <exception>

namespace {

void TellParseEnded(const char* path, const char* what)
{
    platform::Tell(platform::LineId::ParseEnded, {path ? path : "", what});
}

}  // namespace

// Initialises the parser library for the life of the process; a failure is met again, and reported, by the parse.
extern "C" __attribute__((visibility("default"))) void morv9274_xml_prepare() noexcept
{
    try {
        xercesc::XMLPlatformUtils::Initialize();
    } catch (...) {
    }
}

extern "C" __attribute__((visibility("default"))) int morv9274_xml_parse(const char* path) noexcept
{
    try {
        return drawing::ParseXml(path);
    } catch (const std::exception& e) {
        TellParseEnded(path, e.what());
    } catch (...) {
        TellParseEnded(path, "an exception of no standard type");
    }
    return drawing::kParseAusnahme;
}
