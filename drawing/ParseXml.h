// Reads the drawing export into the exchange files of the folder "para" of the current directory.
#pragma once

#include <sys/resource.h>

namespace drawing {

enum ParseErgebnis {
    kParseOk = 0,
    kParseInitFehler = 1,  // the parser library could not be initialised
    kParseFehler = 4,      // the parser reported errors, or the document or the exchange files were unusable
    kParseAusnahme = -1,   // the parser raised an exception during the parse
    // Only between the XML import module's entry and the program: memory ran out in the parse, which the program
    // then ends the run for, as a lack of memory on its own thread ends it (platform/RunStep.h).
    kParseKeinSpeicher = -2,
};

// The cause the module's entry gives when the parser library could not start for want of memory.
constexpr const char* kParserOutOfMemory = "out of memory";

// Whether the run's address space is limited (ulimit -v): an allocation that fails then has met that limit, and the
// next one will too, where without it one failure can pass.
inline bool AddressSpaceLimited()
{
    rlimit limit{};
    return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

// Parses the XML file with the SAX parser and the import's handler. The parser's problems are shown as warning
// boxes. Only 0 means that every exchange file was written from a complete document whose root is "output"; a
// document with another root, one that does not end its root, one nested deeper than any drawing, or exchange files
// that cannot be created or written give 4 (with a box of their own when the parser itself reported nothing).
// Nothing outside the document is read: an external DTD or entity is refused (-1 or 4), a schema is not loaded.
// Only drawing_xml has it (for its tests, benchmarks and fuzz targets): the program, through its module, parses only a
// file it opened (ParseXmlOpened).
int ParseXml(const char* path);
// Parses, as ParseXml parses the file at path, the file the caller opened there for reading (and checked), read from
// its start through fd, which stays open: whatever the path names meanwhile is not read. path, taken as a local file's
// name, is what the parser's boxes name the file by, as a parse of the path names it.
int ParseXmlOpened(int fd, const char* path);

// Initialises the parser library on a thread of its own, for a run that has other work to do before its parse (the
// parse waits for it). The library then stays initialised until the process ends.
void PrepareParser();

}  // namespace drawing
