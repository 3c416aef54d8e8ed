// vorna-standin: the command line of the drawing-tool stand-in.
#include "Standin.h"
#include "TimeScale.h"

#include "platform/Cp1252.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The defaults named here repeat those of Standin::Options and have to change with them.
const char kUsage[] =
    "usage: vorna-standin [options]\n"
    "Plays the drawing tool in a transfer: serves DDE service \"vorna\" (topic \"set\", item \"object\"), records\n"
    "the lines of each command file poked as \"sendtcl§<path>\" and every other text poked, then pokes \"ack\"\n"
    "to \"morv9274\" and disconnects. Prints \"vorna-standin ready <service>\" once registered.\n"
    "  --service NAME        serve NAME instead of \"vorna\"\n"
    "  --reply-service NAME  acknowledge to NAME instead of \"morv9274\"\n"
    "  --record FILE         append recorded lines to FILE (default: standard output)\n"
    "  --ready-file FILE     also write FILE once registered\n"
    "  --no-ack              never acknowledge\n"
    "  --keep-open           acknowledge, but keep that conversation open\n"
    "  --ack-text TEXT       poke TEXT instead of \"ack\"\n"
    "  --wrong-case          poke \"Ack\"\n"
    "  --ack-delay MS        acknowledge MS milliseconds late\n"
    "  --exit-after N        end after N transfers\n"
    "  --run-for MS          end after MS milliseconds\n";

// The usage as the terminal reads it: UTF-8 (the texts are Windows-1252 inside, as the program's, "§" among them).
void PrintUsage(FILE* stream)
{
    std::fputs(platform::Cp1252ToUtf8(kUsage).c_str(), stream);
}

// Accepts a whole decimal number from 0 up: "250" gives 250, while "" (nothing read), "12x" (text
// left over) and "-1" are refused.
bool ParseCount(const char* text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Writing to a pipe or socket whose reader has gone then fails with an error instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Checked before anything else because Standin stretches its timeouts by this factor. Exit
    // code 2 marks a wrong call or setting; failures inside Run give 1.
    if (const std::string problem = testsupport::TimeScaleProblem(); !problem.empty()) {
        std::fprintf(stderr, "vorna-standin: %s\n", problem.c_str());
        return 2;
    }
    Standin::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long number = 0;
        // An option that takes a value has to be listed here as well as in the chain below.
        // Otherwise its value may be null there and would next be read as an option itself.
        bool takesValue = arg == "--service" || arg == "--reply-service" || arg == "--record" ||
                          arg == "--ready-file" || arg == "--ack-text" || arg == "--ack-delay" ||
                          arg == "--exit-after" || arg == "--run-for";
        // Only a missing argument is caught. Whatever follows is taken as the value, so "--record
        // --no-ack" records to a file named "--no-ack".
        if (takesValue && !value) {
            std::fprintf(stderr, "vorna-standin: %s needs a value\n", arg.c_str());
            PrintUsage(stderr);
            return 2;
        }
        // These options have to be in takesValue too, since that check keeps a null value away
        // from ParseCount.
        bool numeric = arg == "--ack-delay" || arg == "--exit-after" || arg == "--run-for";
        if (numeric && !ParseCount(value, number)) {
            std::fprintf(stderr, "vorna-standin: %s needs a number\n", arg.c_str());
            return 2;
        }
        // Options apply in order and a later one overwrites an earlier one. --ack-text and
        // --wrong-case set the same field, so the last of them wins.
        if (arg == "--service")
            options.service = value;
        else if (arg == "--reply-service")
            options.replyService = value;
        else if (arg == "--record")
            options.recordPath = value;
        else if (arg == "--ready-file")
            options.readyPath = value;
        else if (arg == "--ack-text")
            options.ackText = value;
        else if (arg == "--ack-delay")
            options.ackDelay = std::chrono::milliseconds(number);
        else if (arg == "--exit-after")
            options.exitAfter = static_cast<int>(number);
        else if (arg == "--run-for")
            options.runFor = std::chrono::milliseconds(number);
        else if (arg == "--no-ack")
            options.ack = false;
        else if (arg == "--keep-open")
            options.keepOpen = true;
        else if (arg == "--wrong-case")
            options.ackText = "Ack";
        else if (arg == "--help" || arg == "-h") {
            // Help that was asked for goes to standard output with exit code 0; after a mistake
            // the usage goes to standard error.
            PrintUsage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "vorna-standin: unknown option %s\n", arg.c_str());
            PrintUsage(stderr);
            return 2;
        }
        // Steps over the value just used: with "--exit-after 2 --no-ack", i goes from 1 to 2 here
        // and the loop moves it on to 3.
        if (takesValue)
            ++i;
    }
    Standin standin(options);
    return standin.Run();
}
