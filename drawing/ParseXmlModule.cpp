// The XML import as the program carries it: a module beside the program, loaded with the parser library it needs on
// a thread of its own when PrepareParser starts it, else by the first parse (drawing/CMakeLists.txt says why).
#include "drawing/ParseXml.h"
#include "drawing/ParserMessageBox.h"
#include "platform/ModuleLoader.h"
#include "platform/RunStep.h"
#include "platform/UserLines.h"
#include "platform/Win32File.h"
#include "platform/WindowBackend.h"

#include <dlfcn.h>
#include <new>
#include <string>
#include <system_error>
#include <thread>

namespace drawing {

namespace {

constexpr UINT kBoxFlags = MB_TASKMODAL | MB_ICONWARNING | MB_OK;

// The module's entries let no exception out (drawing/ParseXmlEntry.cpp).
using PrepareEntry = int (*)(char* why, size_t size) noexcept;
using ParseEntry = int (*)(int fd, const char* path) noexcept;

struct Module {
    bool tried = false;
    ParseEntry parse = nullptr;
    std::string failure;
    // The parser library's own cause when the module loaded but the library could not start.
    std::string unstarted;
    // Whether the module was refused for its owner or place, which its loader has told, or could not be looked for
    // (no /proc) where windows are wanted: the window backend, looked for first, has told that cause and its step.
    bool toldElsewhere = false;
    // Why the program's folder, where the module is looked for, cannot be found (no /proc); 0: it was found.
    int folderError = 0;
};

Module& TheModule()
{
    static Module module;
    return module;
}

std::thread& Loading()
{
    static std::thread loading;
    return loading;
}

// Loads the module and initialises the parser library in it, once.
void Load()
{
    Module& module = TheModule();
    if (module.tried)
        return;
    module.tried = true;
    // Functions are bound at their first call: of the libraries the parser brings, the parse calls few.
    const platform::ModuleLoad load =
        platform::LoadModuleBesideProgram(MORV_XML_MODULE, RTLD_LAZY | RTLD_LOCAL, "the drawing export cannot be read");
    if (!load.handle) {
        module.failure = load.failure;
        module.toldElsewhere = load.refused || (load.folderError != 0 && platform::WindowBackendWanted());
        module.folderError = load.folderError;
        return;
    }
    void* handle = load.handle;
    // The module stays loaded for the life of the process, as the parser library stays initialised.
    auto prepare = reinterpret_cast<PrepareEntry>(dlsym(handle, "morv9274_xml_prepare"));
    auto parse = reinterpret_cast<ParseEntry>(dlsym(handle, "morv9274_xml_parse_opened"));
    if (!prepare || !parse) {
        module.failure = load.path + " is no XML import";
        return;
    }
    char why[256] = {};
    if (!prepare(why, sizeof why)) {
        module.unstarted = why;
        module.failure = "the parser library could not start: " + module.unstarted;
        return;
    }
    module.parse = parse;
}

}  // namespace

void PrepareParser()
{
    if (Loading().joinable() || TheModule().tried)
        return;
    // Where memory is short, the thread cannot be made or the load runs out of it: the first parse then loads the
    // module itself, on the run's own thread, where a lack of memory ends the run told (platform/RunStep.h).
    try {
        Loading() = std::thread([] {
            try {
                Load();
            } catch (const std::bad_alloc&) {
                TheModule() = Module();
            }
        });
    } catch (const std::system_error&) {
    }
}

int ParseXmlOpened(int fd, const char* path)
{
    if (Loading().joinable())
        Loading().join();
    Load();
    // A path in the program folder is named by the program folder's name, as the person knows the file.
    const std::string shown =
        path[0] == '/' ? std::string(path) : std::string(platform::ProgramDirectory().GetString()) + "/" + path;
    if (!TheModule().parse) {
        // Memory ran out as the parser library started (on the loading thread, or here) under the run's memory
        // limit: the run has too little to go on with, and ends as a lack of memory on its own thread ends it, with
        // that one line. Without a limit one failed allocation is told as the start's failure, and the run goes on.
        if (TheModule().unstarted == kParserOutOfMemory && AddressSpaceLimited()) {
            const platform::RunStep step("reading the drawing export " + shown);
            throw std::bad_alloc();
        }
        if (!TheModule().unstarted.empty())
            platform::Tell(platform::LineId::ParserUnstarted, {TheModule().unstarted, path});
        else if (TheModule().folderError != 0 && !TheModule().toldElsewhere)
            platform::Tell(platform::LineId::XmlModuleBesideUnfound,
                           {MORV_XML_MODULE, platform::ExecutableUnreadable(TheModule().folderError), path});
        else if (!TheModule().toldElsewhere)
            platform::Tell(platform::NamesNoMemory(TheModule().failure) ? platform::LineId::XmlModuleNoMemory
                               : platform::NamesMissingLibrary(TheModule().failure)
                               ? platform::LineId::XmlModuleLibraryMissing
                               : platform::LineId::XmlModuleNotLoaded,
                           {TheModule().failure, path, MORV_XML_MODULE});
        const std::string message = "Fehler während der Initialisierung! :\n" + TheModule().failure;
        ShowParserMessage("XML-Parsing Error", message.c_str(), kBoxFlags);
        return kParseInitFehler;
    }
    // A fault in the parser library or the handler under it names the file it was reading.
    const platform::RunStep step("reading the drawing export " + shown);
    const int result = TheModule().parse(fd, path);
    if (result == kParseKeinSpeicher)
        throw std::bad_alloc();
    return result;
}

}  // namespace drawing
