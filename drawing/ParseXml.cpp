// The parse of the drawing export: parser set-up, result codes and the boxes of the parse as a whole.
#include "drawing/ParseXml.h"

#include "drawing/CSaxHandler.h"
#include "drawing/DrawingServices.h"
#include "drawing/ParserMessageBox.h"
#include "drawing/XmlText.h"
#include "platform/UserLines.h"
#include "platform/Win32File.h"

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLExceptMsgs.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cerrno>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

namespace drawing {

namespace {

constexpr UINT kBoxFlags = MB_TASKMODAL | MB_ICONWARNING | MB_OK;

// The most expansions of declared entities one document may ask for. The drawing tool declares no entities (its
// exports use character references, which do not count), so this only ends documents built to expand without end.
constexpr XMLSize_t kEntityExpansionLimit = 10000;

// What the evaluation does with a drawing export whose parse failed.
constexpr char kUnreadable[] = "the drawing is taken as unreadable";

// A file of the parse as the person finds it: a relative path lies in the program folder.
std::string Shown(const std::string& path)
{
    return !path.empty() && path[0] == '/' ? path : platform::ProgramDirectory().str() + "/" + path;
}

std::string ExceptionText(const xercesc::XMLException& e) { return XmlToCp1252(e.getMessage()); }

// The parser's messages past the first of each kind, which showed no box, as one protocol line per kind.
void LogUnshownMessages(const CSaxHandler& handler)
{
    for (const auto kind : {CSaxHandler::kError, CSaxHandler::kFatalError, CSaxHandler::kWarning}) {
        const int unshown = handler.MessageCount(kind) - 1;
        if (unshown <= 0) continue;
        WriteFinding(protocol::kParserMessagesUnshown, unshown, CSaxHandler::MessageCaption(kind));
    }
}

// What a document beyond one of the handler's bounds is told.
std::string BeyondText(CSaxHandler::Grenze grenze)
{
    switch (grenze) {
    case CSaxHandler::kAttributeJeElement:
        return "Ein Element des Dokuments trägt mehr als " + std::to_string(CSaxHandler::kMaxAttributeJeElement) +
            " Attribute; das Dokument ist kein Zeichnungsexport.";
    case CSaxHandler::kDeklarationen:
        return "Das Dokument deklariert mehr als " + std::to_string(CSaxHandler::kMaxDeklarationen) +
            " Namensräume und ist kein Zeichnungsexport.";
    case CSaxHandler::kAttribute:
        return "Das Dokument trägt mehr als " + std::to_string(CSaxHandler::kMaxAttribute) +
            " Attribute und ist kein Zeichnungsexport.";
    default:
        return "Das Dokument ist tiefer als " + std::to_string(CSaxHandler::kMaxTiefe) +
            " Ebenen verschachtelt und kein Zeichnungsexport.";
    }
}

// The bytes of a file the caller opened, read from its start through its descriptor (which stays the caller's): what
// the file's name leads to meanwhile is never read.
class OpenedFileStream final : public xercesc::BinInputStream {
public:
    OpenedFileStream(int fd, std::string path, xercesc::MemoryManager* manager)
        : m_fd(fd), m_path(std::move(path)), m_manager(manager)
    {}

    XMLFilePos curPos() const override { return m_position; }
    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override
    {
        for (;;) {
            const ssize_t n = pread(m_fd, toFill, maxToRead, static_cast<off_t>(m_position));
            if (n >= 0) {
                m_position += static_cast<XMLFilePos>(n);
                return static_cast<XMLSize_t>(n);
            }
            // A read that failed ends the parse as the library's own file stream ends it; the box names no cause,
            // the line does.
            if (errno != EINTR) {
                if (!m_told)
                    platform::TellUnread(Shown(m_path), errno, kUnreadable);
                m_told = true;
                ThrowXMLwithMemMgr(xercesc::XMLPlatformUtilsException, xercesc::XMLExcepts::File_CouldNotReadFromFile,
                                   m_manager);
            }
        }
    }
    const XMLCh* getContentType() const override { return nullptr; }

private:
    int m_fd;
    std::string m_path;
    xercesc::MemoryManager* m_manager;
    bool m_told = false;
    XMLFilePos m_position = 0;
};

// A local file opened before the parse: named as the library names the file at its path (a relative path completed
// from the current folder), so that every box of the parse names it as a parse of the path does, and read through
// its descriptor.
class OpenedFileSource final : public xercesc::LocalFileInputSource {
public:
    OpenedFileSource(int fd, const XMLCh* path, std::string shown)
        : LocalFileInputSource(path), m_fd(fd), m_shown(std::move(shown))
    {}

    xercesc::BinInputStream* makeStream() const override
    {
        return new (getMemoryManager()) OpenedFileStream(m_fd, m_shown, getMemoryManager());
    }

private:
    int m_fd;
    std::string m_shown;
};

// A text of the library's for the time of a parse.
class LibraryText {
public:
    explicit LibraryText(const char* text) : m_text(xercesc::XMLString::transcode(text)) {}
    ~LibraryText() { xercesc::XMLString::release(&m_text); }
    LibraryText(const LibraryText&) = delete;
    LibraryText& operator=(const LibraryText&) = delete;
    const XMLCh* get() const { return m_text; }

private:
    XMLCh* m_text;
};

// The initialisation PrepareParser started; a failed one is met again, and reported, by the parse's own.
std::thread& Preparation()
{
    static std::thread preparation;
    return preparation;
}

}  // namespace

void PrepareParser()
{
    if (Preparation().joinable())
        return;
    Preparation() = std::thread([] {
        try {
            xercesc::XMLPlatformUtils::Initialize();
        } catch (...) {
        }
    });
}

namespace {

// The parse of the file at path; with fd (not -1), of the file opened there, named by path.
int Parse(const char* path, int fd)
{
    if (Preparation().joinable())
        Preparation().join();
    try {
        xercesc::XMLPlatformUtils::Initialize();
    } catch (const xercesc::XMLException& e) {
        std::string message = "Fehler während der Initialisierung! :\n" + ExceptionText(e);
        ShowParserMessage("XML-Parsing Error", message.c_str(), kBoxFlags);
        return kParseInitFehler;
    }

    int result = kParseOk;
    {
        xercesc::SecurityManager security;  // outlives the parser
        security.setEntityExpansionLimit(kEntityExpansionLimit);
        auto parser = std::make_unique<xercesc::SAXParser>();
        parser->setValidationScheme(xercesc::SAXParser::Val_Auto);
        // Namespaces are processed, so a document that is not namespace-well-formed (a prefix bound nowhere) is
        // reported. Its cost per element grows with the depth it stands at and the declarations in scope, which the
        // handler's limits bound (CSaxHandler::kMaxTiefe, kMaxDeklarationen, kMaxAttributeJeElement).
        parser->setDoNamespaces(true);
        parser->setDoSchema(true);
        parser->setValidationSchemaFullChecking(true);
        // Nothing outside the export is loaded: no schema named in it, no external DTD or entity (the handler
        // resolves none and the parser's own resolution is off, so an export that needs one fails to parse), and
        // declared entities expand only a bounded number of times.
        parser->setLoadSchema(false);
        parser->setLoadExternalDTD(false);
        parser->setDisableDefaultEntityResolution(true);
        parser->setSecurityManager(&security);

        auto handler = std::make_unique<CSaxHandler>();
        parser->setDocumentHandler(handler.get());
        parser->setErrorHandler(handler.get());
        parser->setEntityResolver(handler.get());
        try {
            // Parsed piece by piece, so that the handler can end the parse of a document beyond its bounds at the
            // element that goes beyond them.
            xercesc::XMLPScanToken token;
            std::unique_ptr<LibraryText> name;
            std::unique_ptr<OpenedFileSource> opened;
            if (fd >= 0) {
                name = std::make_unique<LibraryText>(path);
                opened = std::make_unique<OpenedFileSource>(fd, name->get(), path);
            }
            if (opened ? parser->parseFirst(*opened, token) : parser->parseFirst(path, token)) {
                while (handler->Ueberschritten() == CSaxHandler::kInnerhalb && parser->parseNext(token)) {
                }
            }
            // Taken before the reset, which clears it; the reset frees what a parse that stopped early, on its own
            // or at an error, still holds.
            const XMLSize_t errors = parser->getErrorCount();
            parser->parseReset(token);
            LogUnshownMessages(*handler);
            if (handler->Ueberschritten() != CSaxHandler::kInnerhalb) {
                const std::string message = "Ein Fehler ist aufgetreten! :\n" + BeyondText(handler->Ueberschritten());
                ShowParserMessage("XML-Parsing Error", message.c_str(), kBoxFlags);
                result = kParseFehler;
            } else if (handler->Failed()) {
                platform::ReportUnwrittenFile(Shown(handler->FailedFile()).c_str(), handler->FailedError(),
                                              kUnreadable);
                std::string message = "Ein Fehler ist aufgetreten! :\nDie Austauschdatei <" + handler->FailedFile() +
                                      "> kann nicht geschrieben werden.";
                ShowParserMessage("XML-Parsing Error", message.c_str(), kBoxFlags);
                result = kParseFehler;
            } else if (errors > 0) {
                result = kParseFehler;
            } else if (!handler->Complete()) {
                ShowParserMessage("XML-Parsing Error",
                                  "Ein Fehler ist aufgetreten! :\nDas Dokument ist kein vollständiger "
                                  "Zeichnungsexport (Wurzelelement <output> fehlt oder ist nicht abgeschlossen).",
                                  kBoxFlags);
                result = kParseFehler;
            }
            handler.reset();
        } catch (const xercesc::XMLException& e) {
            LogUnshownMessages(*handler);
            handler.reset();
            std::string message = "Ein Fehler ist aufgetreten! :\n" + ExceptionText(e);
            ShowParserMessage("XML-Parsing Error", message.c_str(), kBoxFlags);
            result = kParseAusnahme;
        } catch (const xercesc::OutOfMemoryException&) {
            LogUnshownMessages(*handler);
            handler.reset();
            ShowParserMessage("XML-Parsing Error", "Ein Fehler ist aufgetreten! :\nOut of memory", kBoxFlags);
            result = kParseAusnahme;
        }
        parser.reset();
    }
    xercesc::XMLPlatformUtils::Terminate();
    return result;
}

}  // namespace

int ParseXml(const char* path)
{
    return Parse(path, -1);
}

int ParseXmlOpened(int fd, const char* path)
{
    return Parse(path, fd);
}

}  // namespace drawing
