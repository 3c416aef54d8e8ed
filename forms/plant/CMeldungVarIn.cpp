// The message's input-variable form: three inputs, each with a fixed state while nothing is connected.
#include "forms/plant/CMeldungVarIn.h"

#include "forms/plant/CMeldung.h"
#include "resources/PlantIds.h"
#include "resources/PlantTexts.h"
#include "store/MeldungParam.h"

#include <cstddef>
#include <vector>

// Describes the release, activate and cancel inputs as table rows of control ids and byte offsets
// into MeldungParam, which the constructor hands to the shared input-variable form together with
// the message's kind and instance accessor.
FUNCTION_INPUT_FORM(Meldung)

namespace {

using namespace forms;

InputRow Input(const char* name, size_t field, const MeldungInputIds& ids)
{
    // The row addresses three consecutive bytes starting at the input's field: a field at offset
    // 10 gives 10, 11 and 12. Changing the layout of the source structure therefore breaks these
    // rows.
    const auto kind = static_cast<unsigned>(field);
    return {name,
            0,
            ids.heading,
            ids.source,
            InputKind::Digital,
            kind,
            kind + 1,
            kind + 2,
            0,
            ids.kind,
            ids.number,
            ids.variable,
            ids.modeLabel,
            ids.mode,
            ModeRule::FixedState};
}

const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = {
        Input(ui::kMeldungRelease, offsetof(MeldungParam, release), kMeldungInputIds[0]),
        Input(ui::kMeldungActivate, offsetof(MeldungParam, activate), kMeldungInputIds[1]),
        Input(ui::kMeldungCancel, offsetof(MeldungParam, cancel), kMeldungInputIds[2]),
    };
    return table;
}

}  // namespace

CMeldungVarIn::CMeldungVarIn() : FunctionVarInForm(CMeldung::kKind, InputRows(), &CMeldung::Instance)
{}
