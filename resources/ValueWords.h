// The words of the stored codes' value lists (the words a person picks, word i for code i): declared here with their
// number, defined in ValueWords.cpp. A record's field row names its list's words (store/FieldInfo.h, record::Listed)
// and the forms and the documentation read them from the row, so the store sees how many words a list has and where
// they are, never the words; an edited word recompiles ValueWords.cpp alone.
#pragma once

namespace ui {

extern const char* const kMischerOffActions[3];
extern const char* const kZirkModes[3];
extern const char* const kHzkrModes[4];
extern const char* const kHzkrMixerActions[4];
extern const char* const kLogikFunctions[4];
extern const char* const kPidModes[3];
extern const char* const kQuantities[12];
extern const char* const kTimerModes[6];
extern const char* const kTimerEdges[3];
extern const char* const kZaehlerModes[2];
extern const char* const kSyncModes[4];
extern const char* const kAnalogFunctions[6];
extern const char* const kEingangTypes[4];
extern const char* const kEingangQuantities[8];
extern const char* const kEingangProcesses[8];
extern const char* const kAusgangTypes[5];
extern const char* const kAusgangModes[2];
extern const char* const kMeldungTypes[5];
extern const char* const kMeldungGroups[2];

}  // namespace ui
