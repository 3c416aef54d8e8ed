// The functions section of the parameter documentation: one block per occupied function slot, each block the
// rows of its kind after the common head, and the value formats the kinds share (the degrees, the time programs;
// a value with a unit kind is written by DocRows).
#pragma once

#include "production/DocRows.h"

#include "resources/Units.h"
#include "store/FieldUnits.h"
#include "store/RecordFamilies.h"

#include <array>
#include <cstddef>
#include <span>

class DocReporter;
class DrawingReader;

namespace doc {

inline constexpr auto kDegreesTightText = record::unit::Joined("%ld", ui::kUnitDegrees);
// A value in degrees ("%ld °C", the unit row's), and the same without the space where the documentation writes it
// so.
inline constexpr const char* kDegrees = record::unit::kDegrees.pattern;
inline constexpr const char* kDegreesTight = kDegreesTightText.data();

// The text of a value in a list of texts; empty for a value the list does not name.
const char* ListedText(std::span<const char* const> texts, long value);
// The word of the row's value list for the field's value in the record; empty for a value no code has.
CString ListedText(const record::FieldInfo& row, const BYTE* record);

// The time programs of a record: "PROG.ORA:", then per program in use its days and windows (with the set
// temperature when setpoint is set). The counts are bounded by the five programs and three windows a record holds.
void WriteZeitfenster(DocText& text, int level, BYTE programCount, BYTE windowCount, BYTE setpoint,
                      const BYTE* programs);

// A Lines row's time programs of a record whose programs follow its three control bytes (programs in use, windows
// per program, window setpoints).
template <class Record>
void TimePrograms(DocText& text, const DocRow& row, const CString&, const BYTE* r, bool)
{
    WriteZeitfenster(text, row.level, record::ReadField(r, RECORD_FIELD(Record, programsInUse)),
                     record::ReadField(r, RECORD_FIELD(Record, windowsPerProgram)),
                     record::ReadField(r, RECORD_FIELD(Record, windowSetpoints)), r + offsetof(Record, programs));
}

// The designation of the function a participant byte of a record names (function number + 1) in the file; dashes
// for none and for a number no function holds.
CString ParticipantName(int file, BYTE participant);

// The documentation of one function kind: its rows after the common head.
struct FunctionDoc {
    int code;
    std::span<const DocRow> rows;
};
// The documented kinds, and the one of a type code (null while a kind has no rows).
std::span<const FunctionDoc> FunctionDocs();
const FunctionDoc* FindFunctionDoc(int code);

// The whole section: the rule, "FUNZIONI:", and the blocks of the slots up to the first empty one, each record
// read, repaired and written back as the run's walk says (DocRun::RecordWalk). The records that the walk completes
// are completed from the drawing.
void WriteFunktionen(DocText& text, DocReporter& reporter, DrawingReader& drawing, const records::Walk& walk);

}  // namespace doc
