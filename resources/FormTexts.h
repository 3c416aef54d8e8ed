// The texts of the function form frame (Italian): the headings and boxes every function type's three forms share,
// and the labels that forms of more than one family show.
//
// Sources are UTF-8 compiled to Windows-1252, so "à" and "’" are single bytes in the program. Trailing blanks are
// part of a text where they appear.
#pragma once

namespace ui {

// ==== The frame every function type's three forms share ====

inline constexpr char kFormTitle[] = "%s  -  %s";  // the type's spaced title and the form's
inline constexpr char kFormParameters[] = "P A R A M E T R I";
inline constexpr char kFormInputs[] = "V A R I A B I L E  D I  I N G R E S S O";
inline constexpr char kFormOutputs[] = "V A R I A B I L E  D I  U S C I T A";
inline constexpr char kDesignationGroupLabel[] = "GRUPPO DENOM.:";
inline constexpr char kDesignationGroupStandard[] = "Generale";
inline constexpr char kDesignationGroupUser[] = "Def. Utente";
inline constexpr char kDesignationManage[] = "...";
inline constexpr char kInputHeading[] = "\n%s:";
inline constexpr char kInputHeadingNumbered[] = "\n%s %d:";
inline constexpr char kInputHeadingTwoLines[] = "%s:";  // a name on lines of its own
inline constexpr char kParticipatingFunctions[] = "utiliz. FUNZION:";  // the participant lists' label
inline constexpr char kInputSource[] = "Fonte:";
inline constexpr char kOutputGroupTitle[] = "%s - %s";  // the output's name and the kind of outputs it drives
inline constexpr char kOutputPageTab[] = "<%s>";      // a page of output flags on its tab
inline constexpr char kOutputKind[] = "Uscita";
inline constexpr char kOutputPrefix[] = "U ";
inline constexpr char kOutputBox[] = "%s%d";
inline constexpr char kOutputBoxAnalog[] = "%s%d (=%s)";
inline constexpr char kOutputAnalog[] = "analog";
inline constexpr char kOutputBoxPair[] = "%s%d, %d";
inline constexpr char kNoneChosen[] = "nessuno";  // no output, no day

// ==== Labels that forms of more than one family show ====

inline constexpr char kDiffOn[] = "DIFF.ON:";
inline constexpr char kDiffOff[] = "DIFF.OFF:";
inline constexpr char kOutputKindSpeed[] = "Uscita Reg.Giri Var.";
inline constexpr const char* kNoYes[] = {"no", "sì"};

}  // namespace ui
