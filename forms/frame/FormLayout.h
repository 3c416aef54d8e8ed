// The templates of the function forms, generated from their tables: every parameter form has the same head (title,
// designation group, name and digit, the "..." button) above its groups of rows (caption, control, unit); every
// input-variable form one block per input; every output-variable form one group box of check boxes per output.
// So all function forms look alike, and a kind places no control by hand.
//
// Captions and words are set at run time; the templates carry the number lists, the unit texts and the "..." of
// the designations button. Generated templates are registered once, when the first form of the kind is built.
#pragma once

#include "forms/frame/FunctionFormTables.h"
#include "platform/DialogTemplate.h"

#include <functional>
#include <span>
#include <vector>

namespace forms {

// With a head of its own, the head (and the rows above it) in place of the function head.
platform::DialogTemplate ParamTemplate(UINT id, std::span<const LayoutGroup> groups,
                                       std::span<const ValueControl> values, const DesignationHead* head = nullptr);
// With participants, a block of the count list and the place lists (places of them) follows the inputs.
platform::DialogTemplate VarInTemplate(UINT id, std::span<const InputRow> inputs,
                                       const ParticipantLists* participants = nullptr, int places = 0);
// A modal dialog of rows as a parameter form has them (without the designation head), OK and Cancel below.
platform::DialogTemplate DialogTemplateOf(UINT id, std::span<const LayoutGroup> groups,
                                          std::span<const ValueControl> values);
// With pages, their tab control above the groups, whose boxes are enabled.
platform::DialogTemplate VarOutTemplate(UINT id, std::span<const OutputGroup> groups,
                                        const OutputPages* pages = nullptr);

// Registers the template that make() builds unless one of that id is registered already.
void EnsureTemplate(UINT id, const std::function<platform::DialogTemplate()>& make);

// The lines of a generated template, so that a form can close a line it hides whole (LineCloser): where each line
// of rows stands, which of the template's controls (by their index) stand on it, and the boxes around lines.
struct TemplateLine {
    int top = 0;
    int height = 0;  // dialog units to the next line's top
    std::vector<size_t> controls;
};
struct TemplateBox {
    size_t control = 0;
    int height = 0;             // the box with the room after it, which it leaves when it closes whole
    std::vector<size_t> lines;  // the lines it holds
    int captionRoom = 0;        // what its caption adds above its first line, which a box shown without one leaves
};
struct TemplateLines {
    std::vector<TemplateLine> lines;
    std::vector<TemplateBox> boxes;
};

// The lines of the template of that id, as its generator laid them out; null for a template no generator built.
const TemplateLines* LinesOf(UINT id);

}  // namespace forms
