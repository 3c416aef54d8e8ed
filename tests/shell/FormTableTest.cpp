// The form table against the catalogs it is derived from: every function type and every object kind with records
// has its "param" row, and the command accepts exactly those kinds; every form's template addresses each of its
// controls by an id of its own.
#include "shell/FormTable.h"
#include "drawing/ObjectKinds.h"
#include "forms/frame/FunctionParamForm.h"
#include "platform/ResourceRegistry.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "shell/CMorv9274App.h"
#include "store/FunctionTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

const FormEntry* Entry(const FormRow& row, FormSlot slot)
{
    const auto it = std::find_if(row.forms.begin(), row.forms.end(), [&](const FormEntry& e) { return e.slot == slot; });
    return it != row.forms.end() ? &*it : nullptr;
}

TEST(FormTableTest, EveryFunctionTypeHasItsFormsPointerAndSave)
{
    for (const functypes::FunctionType& type : functypes::AllFunctionTypes()) {
        const FormRow& row = FindFormRow("param", type.names.kind);
        ASSERT_STREQ(row.command, "param") << type.names.kind;
        EXPECT_EQ(row.start, FormSlot::Parameter) << type.names.kind;
        EXPECT_NE(row.save, nullptr) << type.names.kind;
        const FormEntry* parameters = Entry(row, FormSlot::Parameter);
        ASSERT_NE(parameters, nullptr) << type.names.kind;
        EXPECT_NE(parameters->create, nullptr) << type.names.kind;
        EXPECT_NE(parameters->publish, nullptr) << type.names.kind;
        // The forms are the type's own: the parameter form names the row's type code.
        const std::unique_ptr<CView> form(parameters->create());
        const auto* own = dynamic_cast<const FunctionParamForm*>(form.get());
        ASSERT_NE(own, nullptr) << type.names.kind;
        EXPECT_EQ(own->Kind().code, type.code) << type.names.kind;
        const FormEntry* inputs = Entry(row, FormSlot::VarIn);
        ASSERT_NE(inputs, nullptr) << type.names.kind;
        EXPECT_NE(inputs->create, nullptr) << type.names.kind;
        // The output-variable form exists exactly where the catalog names its template.
        const FormEntry* outputs = Entry(row, FormSlot::VarOut);
        EXPECT_EQ(outputs != nullptr, type.forms.outputs != 0) << type.names.kind;
        if (outputs) {
            EXPECT_NE(outputs->create, nullptr) << type.names.kind;
        }
    }
}

TEST(FormTableTest, ParamAcceptsExactlyTheDrawingKindsWithRecords)
{
    int accepted = 0;
    for (const drawing::KindInfo& kind : drawing::AllKinds()) {
        EXPECT_EQ(CMorv9274App::IsParamKind(kind.name), kind.WritesRecords()) << kind.name;
        accepted += CMorv9274App::IsParamKind(kind.name) ? 1 : 0;
    }
    EXPECT_EQ(accepted, 11 + static_cast<int>(functypes::AllFunctionTypes().size()))
        << "the plant, message and network kinds and the function kinds";
    for (const char* other : {"zähler", "", "Zähler$1", "Knotenpunkt", "param"})
        EXPECT_FALSE(CMorv9274App::IsParamKind(other)) << other;
}

// Two controls of one template under one id: the form would find, fill and enable only the first of them. The
// templates are built with their forms, so every form of the table is made once; group boxes and labels no code
// addresses share IDC_STATIC_ITEM.
TEST(FormTableTest, EveryFormTemplateGivesEachControlAnIdOfItsOwn)
{
    resources::RegisterResources();
    const auto make = [&](const FormEntry& entry) {
        if (!entry.create)
            return;
        const std::unique_ptr<CView> form(entry.create());
    };
    make(ProtocolFormEntry());
    for (const FormRow& row : FormRows())
        for (const FormEntry& entry : row.forms)
            make(entry);
    const platform::ResourceRegistry& registry = platform::ResourceRegistry::Instance();
    int checked = 0;
    for (UINT id = 1; id < 1000; ++id) {
        const platform::DialogTemplate* dialog = registry.Dialog(id);
        if (!dialog)
            continue;
        ++checked;
        std::map<UINT, int> seen;
        for (const platform::ControlTemplate& control : dialog->controls)
            if (control.id != IDC_STATIC_ITEM && ++seen[control.id] == 2)
                ADD_FAILURE() << "template " << id << ": control " << control.id << " twice";
    }
    // The function types' three forms, the plant, message, list and production forms.
    EXPECT_GT(checked, 3 * static_cast<int>(functypes::AllFunctionTypes().size()));
}

}  // namespace
