// The command words of the drawing tool and the plant kinds.
#include "evaluation/EvaluationRequest.h"

namespace drawing {

namespace {

// Turns a command word into its Command by a linear search through one table, and separates a
// "param" on a plant object from one on anything else.
struct CommandName {
    const char* name;
    Command command;
};

constexpr CommandName kCommandNames[] = {
    {"start", Command::Start},         {"close", Command::Close},         {"new", Command::New},
    {"open", Command::Open},           {"save", Command::Save},           {"saveas", Command::SaveAs},
    {"param", Command::Param},         {"parser", Command::Parser},       {"paraimport", Command::ParaImport},
    {"funcview", Command::FuncView},   {"funcorder", Command::FuncOrder}, {"msgorder", Command::MsgOrder},
    {"onlineschema", Command::OnlineSchema}, {"canlogging", Command::CanLogging},
};

}  // namespace

Command CommandFromName(const CString& name)
{
    // The whole word must match: "save" does not catch "saveas", and an empty text runs through to
    // Unknown.
    for (const CommandName& entry : kCommandNames)
        if (name == entry.name) return entry.command;
    return Command::Unknown;
}

bool IsPlantKind(ObjektArt kind)
{
    switch (kind) {
    case ObjektArt::Eingang:
    case ObjektArt::Sensorstatus:
    case ObjektArt::Ausgang:
    case ObjektArt::MischerAusgang:
    case ObjektArt::AnalogAusgang:
    case ObjektArt::SignalUebergabe:
    case ObjektArt::SignalUebernahme:
    case ObjektArt::Netzwerkeingang:
    case ObjektArt::Netzwerkstatus: return true;
    default: return false;
    }
}

// Every kind that IsPlantKind does not list counts here, the default Unbekannt included: a "param"
// whose kind was never set gives true.
bool EvaluationRequest::IsParamOnFunction() const { return command == Command::Param && !IsPlantKind(kind); }

}  // namespace drawing
