// The texts of the dialogs many forms open (Italian): the buttons, the user-defined designations and the time
// programs.
//
// Sources are UTF-8 compiled to Windows-1252, so "à" and "’" are single bytes in the program. Trailing blanks are
// part of a text where they appear.
#pragma once

namespace ui {

// ==== User-designations and time-program dialogs ====

inline constexpr char kButtonOk[] = "OK";
inline constexpr char kButtonCancel[] = "Annullare";

inline constexpr char kDesignationsTitle[] = "gestire le descrizioni personalizzate";
inline constexpr char kDesignationLabel[] = "DEN.:";
inline constexpr char kDesignationsReplaceWith[] = "sostituire con (max 12 caratteri):";
inline constexpr char kDesignationsReplace[] = "Sostituire";

inline constexpr char kZeitprogrammTitle[] = "Progr. temporali";
inline constexpr char kZeitprogrammOptions[] = "Opzioni programmi temporali";
inline constexpr char kZeitprogrammCount[] = "Numero Progr.:";
inline constexpr char kZeitprogrammWindows[] = "Numero Finest.:";
inline constexpr char kZeitprogrammSetpoints[] = "con Val.Nom.?";
inline constexpr char kZeitprogrammNo[] = "no";
inline constexpr char kZeitprogrammYes[] = "sì";
inline constexpr char kZeitprogrammTab[] = "Prog.Temp.%d";                  // with the program number 1..5
inline constexpr const char* kZeitprogrammDays[] = {"Lu", "Ma", "Me", "Gi", "Ve", "Sa", "Do"};  // Monday first

}  // namespace ui
