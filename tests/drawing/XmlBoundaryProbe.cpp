// A program linked as morv9274 is (morv_program_link, the libraries the modules bind exported), which loads the
// real XML import module beside it and parses a document the parser reports an error of. The parser's box goes
// through the program's prompts, which this program replaces: the first box throws, from the program's own code
// ("program") or from the parser library's ("library", an empty number given to it), so that an exception crosses
// the module boundary in the process's first throw. Every box after the first is written to standard output as
// "box <text>"; the parse's result ends it as "parse <result>".
//   xml-boundary-probe program|library DOCUMENT
#include "drawing/ParseXml.h"
#include "platform/Prompts.h"

#include <xercesc/util/XMLString.hpp>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

class FirstBoxThrows final : public platform::Prompts {
public:
    explicit FirstBoxThrows(bool fromLibrary) : m_fromLibrary(fromLibrary) {}

    int ShowMessageBox(const platform::MessageBoxRequest& request) override
    {
        if (m_boxes++ == 0) {
            if (m_fromLibrary)
                return xercesc::XMLString::parseInt(u"");
            throw std::runtime_error("the probe's first box cannot be shown");
        }
        std::string text = request.text.str();
        for (char& c : text)
            if (c == '\n')
                c = ' ';
        std::printf("box %s\n", text.c_str());
        return IDOK;
    }
    platform::FileDialogAnswer ShowFileDialog(const platform::FileDialogRequest&) override { return {}; }

private:
    bool m_fromLibrary;
    int m_boxes = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "program") != 0 && std::strcmp(argv[1], "library") != 0)) {
        std::fprintf(stderr, "usage: xml-boundary-probe program|library DOCUMENT\n");
        return 2;
    }
    FirstBoxThrows prompts(std::strcmp(argv[1], "library") == 0);
    platform::SetPrompts(&prompts);
    const int result = drawing::ParseXml(argv[2]);
    std::printf("parse %d\n", result);
    std::fflush(stdout);
    platform::SetPrompts(nullptr);
    return 0;
}
