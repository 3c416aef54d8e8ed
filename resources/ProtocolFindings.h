// The protocol of the drawing evaluation ("para/Protokoll.tmp"): the kinds of its entries and every finding the
// evaluation writes into it, each stated once.
//
// An entry is stored with the code of its kind. The kinds are one row per code, in the order of the codes: what the
// protocol form shows before the text and whether it counts the entry as an error or a warning. The codes are stored
// in the file, so a row's code never changes. A finding is one row too: its kind and its text, a printf format where
// the place supplies values (a function number, an object's name). A place writes its row with its values,
//
//     Protokoll(protocol::kTooManyFunctions, kMaxFunktionen, gesamt - kMaxFunktionen);
//
// and tests build the entries and lines they expect from the same rows, so a changed text is changed in one place.
// The texts stand in resources/EvaluationTexts.h beside the evaluation's other texts (the dialog shows the step titles as its
// status too); the few that only the drawing reader's checks wrote stand here.
#pragma once

#include "platform/CString.h"
#include "resources/EvaluationTexts.h"
#include "resources/Messages.h"

#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>

namespace protocol {

// The code an entry is stored with.
enum class Code : int {
    Restart = 0,  // no entry: the protocol is emptied (the start of an evaluation)
    Error = 1,
    Detail = 2,  // a line that belongs to the error before it
    Warning = 3,
    Other = 4,   // read and shown, never written
    Title = 5,   // the heading of an evaluation step
    Result = 6,  // what a step found out (counts, memory use)
    Abort = 7,   // the note that the evaluation stopped
};

// What the protocol form's result line counts an entry as.
enum class Severity : unsigned char { None, Error, Warning };

struct Kind {
    Code code;
    Severity severity;
    bool indented;       // shown after ui::kProtokollIndent
    const char* prefix;  // shown before the text (after the indentation)
};

// clang-format off
inline constexpr Kind kKinds[] = {
    {Code::Restart, Severity::None,    false, ""},
    {Code::Error,   Severity::Error,   true,  ui::kProtokollError},
    {Code::Detail,  Severity::None,    true,  ""},
    {Code::Warning, Severity::Warning, true,  ui::kProtokollWarning},
    {Code::Other,   Severity::None,    true,  ""},
    {Code::Title,   Severity::None,    false, ""},
    {Code::Result,  Severity::None,    true,  ""},
    {Code::Abort,   Severity::None,    false, ""},
};
// clang-format on

// One row per code, in the order of the codes, so that a code read from the file finds its row by its number.
consteval bool KindsAreDense()
{
    for (std::size_t i = 0; i < std::size(kKinds); ++i) {
        if (static_cast<std::size_t>(kKinds[i].code) != i)
            return false;
        // Every kind has a prefix, empty or not: measuring a null one fails when the program is compiled.
        [[maybe_unused]] const std::string_view prefix(kKinds[i].prefix);
    }
    return true;
}
static_assert(KindsAreDense(), "the kinds are one row per code, in the order of the codes");

// The row of a stored code; null for a code no kind has (the form shows such an entry as it stands).
constexpr const Kind* KindOf(int code)
{
    return code >= 0 && code < static_cast<int>(std::size(kKinds)) ? &kKinds[code] : nullptr;
}

struct Finding {
    // A row is checked when the program is compiled: a kind that writes an entry, and a text.
    consteval Finding(Code c, const char* t) : code(c), text(t)
    {
        if (c == Code::Restart || c == Code::Other)
            throw "a finding is written with the code of an entry the evaluation writes";
        // A null text cannot be measured when the program is compiled, so it fails here as well.
        if (std::string_view(t).empty())
            throw "a finding has a text";
    }
    Code code;
    const char* text;
};

// The code a finding is stored with.
constexpr int Number(Code code)
{
    return static_cast<int>(code);
}
constexpr int Number(const Finding& finding)
{
    return Number(finding.code);
}

// The row's text, with the values put into its format; without values the text as it stands.
template <typename... Values>
CString Text(const Finding& finding, Values... values)
{
    return messages::FormatRowText(finding.text, values...);
}

namespace part {
inline constexpr char kParserMessagesUnshown[] = "Altri %d messaggi \"%s\" del parser XML non mostrati.";
inline constexpr char kUnknownLibraryObject[] = "Oggetto della libreria sconosciuto: \"%s\"";
inline constexpr char kLibraryObjectTooNew[] =
    "È incompatibile l’oggetto della libreria \"%s\" (\"%s\") a questa versione di VORNA più vecchia. "
    "(Versione dell‘oggetto = %2.1f / Versione supportata = %2.1f)";
inline constexpr auto kVariablesExceed = messages::Join(ui::kEvalVariablesExceed, "%d", ui::kEvalExceedEnd);
inline constexpr auto kParametersExceed = messages::Join(ui::kEvalParametersExceed, "%d", ui::kEvalExceedEnd);
}  // namespace part

// ---- The findings, by the step that writes them ----

inline constexpr Finding kAborted{Code::Abort, ui::kEvalAborted};

// The parse of the drawing export.
inline constexpr Finding kParsing{Code::Title, ui::kEvalParsing};
inline constexpr Finding kParseError{Code::Error, ui::kEvalParseError};
// The parser's messages past the first of a kind (the kind's caption), which showed no box.
inline constexpr Finding kParserMessagesUnshown{Code::Result, part::kParserMessagesUnshown};

// The library versions of the objects, of the whole drawing or of the run's object.
inline constexpr Finding kLibraryTitle{Code::Title, ui::kEvalLibraryTitle};
inline constexpr Finding kObjectLibraryTitle{Code::Title, ui::kEvalObjectLibraryTitle};
inline constexpr Finding kObjectNotFound{Code::Error, ui::kEvalObjectNotFound};
inline constexpr Finding kUnknownLibraryObject{Code::Error, part::kUnknownLibraryObject};
inline constexpr Finding kLibraryObjectTooNew{Code::Error, part::kLibraryObjectTooNew};

// The function and message slots.
inline constexpr Finding kFunctionsTitle{Code::Title, ui::kEvalFunctionsTitle};
inline constexpr Finding kMessagesTitle{Code::Title, ui::kEvalMessagesTitle};
inline constexpr Finding kSameIdDigits{Code::Error, ui::kEvalSameIdDigits};
inline constexpr Finding kNoUsableId{Code::Warning, ui::kEvalNoUsableId};
inline constexpr Finding kFunctionCount{Code::Result, ui::kEvalFunctionCount};
inline constexpr Finding kTooManyFunctions{Code::Error, ui::kEvalTooManyFunctions};
inline constexpr Finding kMessageCount{Code::Result, ui::kEvalMessageCount};
inline constexpr Finding kTooManyMessages{Code::Error, ui::kEvalTooManyMessages};
inline constexpr Finding kCreateFailed{Code::Error, ui::kEvalCreateFailed};

// The connections, for the whole drawing or for the run's object.
inline constexpr Finding kVariablesTitle{Code::Title, ui::kEvalVariablesTitle};
inline constexpr Finding kMessageVariablesTitle{Code::Title, ui::kEvalMessageVariablesTitle};
inline constexpr Finding kOutputVariableTitle{Code::Title, ui::kEvalOutputVariableTitle};
inline constexpr Finding kNetOutputVariableTitle{Code::Title, ui::kEvalNetOutputVariableTitle};
inline constexpr Finding kFunctionVariablesTitle{Code::Title, ui::kEvalFunctionVariablesTitle};
inline constexpr Finding kConnectionsFailed{Code::Error, ui::kEvalConnectionsFailed};
inline constexpr Finding kMissingLink{Code::Error, ui::kEvalMissingLink};
inline constexpr Finding kWrongLink{Code::Error, ui::kEvalWrongLink};
inline constexpr Finding kLinkDetails{Code::Detail, ui::kEvalLinkDetails};

// The memory need: an error where the drawing is compiled, else a warning.
inline constexpr Finding kMemoryTitle{Code::Title, ui::kEvalMemoryTitle};
inline constexpr Finding kVariableBytes{Code::Result, ui::kEvalVariableBytes};
inline constexpr Finding kParameterBytes{Code::Result, ui::kEvalParameterBytes};
inline constexpr Finding kVariablesExceed{Code::Error, part::kVariablesExceed.data()};
inline constexpr Finding kVariablesExceedWarning{Code::Warning, part::kVariablesExceed.data()};
inline constexpr Finding kParametersExceed{Code::Error, part::kParametersExceed.data()};
inline constexpr Finding kParametersExceedWarning{Code::Warning, part::kParametersExceed.data()};

// The network inputs and outputs.
inline constexpr Finding kNetInputsTitle{Code::Title, ui::kEvalNetInputsTitle};
inline constexpr Finding kNetInputAnalogTwice{Code::Error, ui::kEvalNetInputAnalogTwice};
inline constexpr Finding kNetInputDigitalTwice{Code::Error, ui::kEvalNetInputDigitalTwice};
inline constexpr Finding kNetOutputsTitle{Code::Title, ui::kEvalNetOutputsTitle};
inline constexpr Finding kNetOutputAnalogTwice{Code::Error, ui::kEvalNetOutputAnalogTwice};
inline constexpr Finding kNetOutputDigitalTwice{Code::Error, ui::kEvalNetOutputDigitalTwice};

// The controller requirements.
inline constexpr Finding kRequirementsTitle{Code::Title, ui::kEvalRequirementsTitle};

}  // namespace protocol
