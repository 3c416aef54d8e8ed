// The resource tables the program registers when it first needs one.
//
// Each dialog template of this folder (one file per dialog) is made by a function declared in ResourceTables.h and
// listed once in kDialogTemplates. Resources of other kinds (toolbars, string tables) add a registration function to
// kRegistrars.
#include "resources/Resources.h"
#include "resources/ResourceTables.h"

#include "platform/ResourceRegistry.h"

#include <initializer_list>

namespace resources {

namespace {

// Dialog templates: one row per dialog.
platform::DialogTemplate (*const kDialogTemplates[])() = {
    BezeichnungenTemplate,
    DatentransferTemplate,
    ExportParaTemplate,
    ImportTemplate,
    ZeichnungAuswertenTemplate,
    ZeitprogrammTemplate,
    FuncViewTemplate,
    CanLoggingTemplate,
    FuncOrderTemplate,
    MeldungOrderTemplate,
};

using Registrar = void (*)();

// Resources that are no dialog template of the table above add their registration function here.
constexpr std::initializer_list<Registrar> kRegistrars = {
    RegisterAboutTemplate,
    RegisterKesselServiceTemplate,
    RegisterMainFrameResources,
    RegisterProductionTemplates,
    RegisterProtokollTemplate,
    RegisterStartViewTemplate,
    RegisterToolBars,
};

}  // namespace

void RegisterResources()
{
    platform::ResourceRegistry& registry = platform::ResourceRegistry::Instance();
    for (platform::DialogTemplate (*make)() : kDialogTemplates)
        registry.AddDialog(make());
    for (Registrar registrar : kRegistrars)
        registrar();
}

}  // namespace resources
