// The functions section of the parameter documentation and the value formats its kinds share.
#include "production/DocFunctions.h"

#include "production/DocReporter.h"
#include "production/DocTexts.h"
#include "resources/DialogTexts.h"
#include "resources/FormTexts.h"
#include "resources/OverviewTexts.h"
#include "resources/SharedTexts.h"
#include "store/CParaDaten.h"
#include "store/FunctionTypes.h"
#include "store/ImageLayout.h"
#include "store/RecordCodec.h"
#include "store/Zeitprogramm.h"
#include "texts/CTexte.h"

#include <algorithm>
#include <vector>

namespace doc {

// The rows of each function type's block, named after the type's row (production/Doc<Family>.cpp).
#define FUNCTION_DOC_ROWS(name, code, kind, head, outputCount) std::span<const DocRow> name##Rows();
// Expands to one declaration per function type. Adding a type to FUNCTION_TYPE_ROWS therefore also
// calls for a function of that name in one of the row files.
FUNCTION_TYPE_ROWS(FUNCTION_DOC_ROWS)
#undef FUNCTION_DOC_ROWS

namespace {

// Upper limit for the program count read from a record.
constexpr int kPrograms = 5;
constexpr int kWindows = 3;
// Seven day bytes and three windows of three bytes: 7 + 3 * 3 = 16. Changing kWindows alone would
// break this sum.
constexpr unsigned kProgramBytes = 16;
// The unit after a window's setpoint, written without a space.
constexpr const char* kSetpointUnit =
    record::UnitOf(*record::RowAt(record::kZeitfensterFields, offsetof(Zeitfenster, setpoint))).label;

}  // namespace

const char* ListedText(std::span<const char* const> texts, long value)
{
    // The sign is tested before the cast, since a negative value would turn into a huge index.
    // With two texts, 0 and 1 are found and 2 gives an empty text.
    return value >= 0 && static_cast<size_t>(value) < texts.size() ? texts[value] : "";
}

CString ListedText(const record::FieldInfo& row, const BYTE* record)
{
    // The word is null when no code matches; it is replaced by an empty text before the CString is
    // built.
    const char* word = record::ListedWord(row, record::ReadStored(record, row));
    return word ? word : "";
}

void WriteZeitfenster(DocText& text, int level, BYTE programCount, BYTE windowCount, BYTE setpoint,
                      const BYTE* programs)
{
    // Written before the count is looked at, so a caller that wants no heading for zero programs
    // must put a condition on its row.
    text.Heading(level, ui::overview_labels::kTimePrograms);
    const CString sep = ValueSep(text.Format());
    for (int p = 0; p < std::min<int>(programCount, kPrograms); ++p) {
        // Program 3 (p = 2) starts at byte 32 of the programs.
        const BYTE* program = programs + p * kProgramBytes;
        CString label;
        label.Format(kProgHead, p + 1);
        text.Heading(level + 1, label);
        CString days;
        // The days are seven separate flag bytes at the start of the program; the comma is added
        // only once a day is already in the list.
        for (int d = 0; d < 7; ++d)
            if (program[d])
                days += (days.IsEmpty() ? "" : ", ") + CString(ui::kZeitprogrammDays[d]);
        text.Separated(level + 2, kGiorno, days.IsEmpty() ? CString(ui::kNoneChosen) : days);
        for (int w = 0; w < std::min<int>(windowCount, kWindows); ++w) {
            // The windows follow the day bytes: the third one (w = 2) starts at 13 and ends at 15,
            // the last byte of the program.
            const BYTE* window = program + 7 + w * 3;
            CString line;
            line.Format(kWindowHead, w + 1);
            CString value = TimeOfDayText(window[0]) + " - " + TimeOfDayText(window[1]);
            // The third byte of a window is printed only when the record uses window setpoints.
            if (setpoint)
                value.AppendFormat("%s%d%s", sep.GetString(), window[2], kSetpointUnit);
            text.Separated(level + 2, line, value);
        }
    }
}

CString ParticipantName(int file, BYTE participant)
{
    CParaDaten para;
    // A participant of 5 means function number 4. Zero means none and skips the lookup, as
    // subtracting 1 would wrap to 255.
    const BYTE slot = participant != 0 ? para.FindFuncByNumber(file, static_cast<BYTE>(participant - 1)) : 0;
    return slot != 0 ? CTexte().GetFunktionsName(file, slot) : CString(ui::kNoDesignationList);
}

std::span<const FunctionDoc> FunctionDocs()
{
    // One block per function type, in the order of the type codes: a type without its rows does not link.
#define FUNCTION_DOC(name, code, kind, head, outputCount) {texts::kType##name, name##Rows()},
    // Built on the first call and kept, so the pointers that FindFunctionDoc returns stay valid.
    static const FunctionDoc docs[] = {FUNCTION_TYPE_ROWS(FUNCTION_DOC)};
#undef FUNCTION_DOC
    return docs;
}

const FunctionDoc* FindFunctionDoc(int code)
{
    // Searches by code and does not use the code as an index, so gaps between type codes do no
    // harm.
    for (const FunctionDoc& d : FunctionDocs())
        if (d.code == code)
            return &d;
    return nullptr;
}

namespace {

void WriteHead(DocText& text, const functypes::FunctionType& type, BYTE slot, const BYTE* record)
{
    // The first record byte tells the standard designation group (0) from the user's. The heading
    // written last stays open for the source rows that start each table.
    CTexte texte;
    text.Separated(0, kTipoFunzione, texte.GetObjektArtText(type.names.kind));
    text.Separated(0, ui::kDesignationGroupLabel,
                   record[0] == 0 ? ui::kDesignationGroupStandard : ui::kDesignationGroupUser);
    text.Separated(0, ui::kDesignationLabel, texte.GetFunktionsName(text.Opt().file, slot));
    text.Heading(0, ui::overview_labels::kDataInputs);
}

}  // namespace

void WriteFunktionen(DocText& text, DocReporter& reporter, DrawingReader& drawing, const records::Walk& walk)
{
    const Options& options = text.Opt();
    CParaDaten para;
    // Set before the loop, because PassFunc below may complete records from the drawing.
    para.UseDrawing(&drawing);
    text.Line(SectionRule());
    text.Line(kFunzioni);
    for (int n = 1; n <= static_cast<int>(layout::kFuncSlots); ++n) {
        CString status;
        status.Format(kStatusFunction, n);
        // Slot 1 reports 32, and each further slot adds 4.
        reporter.Status(4 * n + 28, status);
        const BYTE slot = static_cast<BYTE>(n);
        FuncEntry entry;
        // An unreadable entry ends the table as an empty one does; 0 and 255 both mark an empty slot.
        if (!para.GetFuncEntry(options.file, slot, entry) || entry.type == 0 || entry.type == 0xFF)
            break;
        text.Line(ItemRule(kFunctions));
        CString heading;
        heading.Format(kFunzioneHead, n);
        text.Line(heading);
        const functypes::FunctionType* type = functypes::FindFunctionType(entry.type);
        if (!type)
            break;
        std::vector<BYTE> record;
        // Fills the record that WriteHead and the rows then read, so it has to run first.
        records::PassFunc(*type, para, slot, record, walk);
        WriteHead(text, *type, slot, record.data());
        // A type without rows keeps its heading and common head and gets no further lines.
        if (const FunctionDoc* doc = FindFunctionDoc(entry.type))
            WriteRows(text, kFunctions, doc->rows, record.data(), {}, options.sections.functionsFilter != 0);
    }
}

}  // namespace doc
