// The dialog templates of the resource files of this folder, each made when it is registered; Resources.cpp registers
// each one listed in its table. A new dialog adds its template here and one row there.
#pragma once

#include "platform/DialogTemplate.h"

namespace resources {

void RegisterAboutTemplate();
void RegisterKesselServiceTemplate();
void RegisterMainFrameResources();
void RegisterProductionTemplates();
void RegisterProtokollTemplate();
void RegisterStartViewTemplate();
void RegisterToolBars();
platform::DialogTemplate BezeichnungenTemplate();
platform::DialogTemplate DatentransferTemplate();
platform::DialogTemplate ExportParaTemplate();
platform::DialogTemplate ImportTemplate();
platform::DialogTemplate ZeichnungAuswertenTemplate();
platform::DialogTemplate ZeitprogrammTemplate();
platform::DialogTemplate FuncViewTemplate();
platform::DialogTemplate CanLoggingTemplate();
platform::DialogTemplate FuncOrderTemplate();
platform::DialogTemplate MeldungOrderTemplate();

}  // namespace resources
