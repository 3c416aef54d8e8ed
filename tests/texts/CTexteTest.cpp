// Display texts of object kinds, pins and function types, and the output variables of each function type.
#include "texts/CTexte.h"

#include "resources/FunctionPins.h"
#include "resources/KindTexts.h"
#include "texttables/StandardDesignations.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The internal names of the 9 plant kinds; the 23 function kinds are the function types' names.
const char* const kPlantKinds[] = {"Eingang",         "Sensorstatus",    "Ausgang",
                                   "Mischer_Ausgang", "Analog_Ausgang",  "Netzwerkeingang",
                                   "Netzwerkstatus",  "Netzwerkausgang", "Meldung"};

// Asks the text service for the name of each type code from 1 up. Two codes with the same name
// would fall together in the set, which the size check in EveryObjectKindHasItsDisplayName then
// catches.
std::set<std::string> FunctionKinds()
{
    std::set<std::string> kinds;
    for (int code = 1; code <= texts::kFunctionTypeCount; ++code)
        kinds.insert(CTexte().GetFunktionsArt(static_cast<BYTE>(code)).GetString());
    return kinds;
}

// A pin text with its kind: the message's, then each function type's, through the type's row.
struct KindPinText {
    // The three pointers refer to the strings of the catalog tables; nothing is copied.
    const char* kind;
    const char* pin;
    const char* text;
};

// Flattens the pin tables into one list, the message's rows first and then those of each function
// type in catalog order. The kind is repeated in each row, so a pin name can occur several times
// with different kinds.
std::vector<KindPinText> AllPinTexts()
{
    std::vector<KindPinText> rows;
    for (const ui::PinText& row : ui::pin_texts::kMeldung)
        rows.push_back({"Meldung", row.pin, row.text});
    for (const texts::FunctionTypeInfo& type : texts::kFunctionTypes) {
        for (int i = 0; i < type.pinTextCount; ++i)
            rows.push_back({type.kind, type.pinTexts[i].pin, type.pinTexts[i].text});
    }
    return rows;
}

// True when the text holds a UTF-8 sequence: the program's texts are Windows-1252, one byte a character.
bool HasUtf8(const std::string& text)
{
    // Looks for a lead byte directly followed by a continuation byte. An "ä" stored as C3 A4 is
    // found, while the single byte E4 followed by the letter r (72) is not. Writing the bound as i
    // + 1 < size keeps an empty text from wrapping around.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        // Plain char may be signed, and a byte such as E4 would then be negative and fail the
        // comparison with 0xC2.
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (lead >= 0xC2 && lead <= 0xF4 && next >= 0x80 && next <= 0xBF)
            return true;
    }
    return false;
}

struct OutputVariable {
    const char* name;
    const char* pin;  // null: no pin carries the variable
};
// The expected answers for one type code. A variable's number is its position in the list plus
// one, so the order of the rows is part of the expectation.
struct FunctionTypeCase {
    int code;
    const char* kind;
    // The number GetAusgangVariableAnzahl must give. It is kept apart from the list because the
    // two can differ: type 2 counts 1 variable, yet has names for numbers 1 and 2.
    int count;
    std::vector<OutputVariable> variables;
};

// The output variables expected of each function type, in code order; the tests walk the catalog and look each type
// up here, so a type without its row fails instead of being skipped.
const FunctionTypeCase kTypes[] = {
    {1, "Heizkreisregler", 6, {{"Temp.Teor.Mand", "Vorlaufsolltemperatur"}, {"Status Pompa", "Heizkreispumpe"},
        {"Stat.Miscelat", "Mischer"}, {"T.Amb.TEOR.efc", "eff. Raumsolltemperatur"},
        {"In Manutenz.", "Wartungsbetrieb"}, {"Fz.Antigelo", "Frostschutzbetrieb"}}},
    {2, "Anforderung Heizung", 1, {{"Rich.ON", "Anforderung"}, {"Rich.OFF", nullptr}}},
    {3, "Anforderung Warmwasser", 5, {{"Temp.Teor.Efc", "effektive Solltemperatur"}, {"Rich.ON", "Anforderung"},
        {"Rich.OFF", nullptr}, {"Prest.Br.", "Brennerleistung"}, {"Temp.Teor.", "akt Solltemperatur"}}},
    {4, "Ladepumpe", 1, {{"Stat.Pompa.Ca.", "Ladepumpe"}}},
    {5, "Zirkulation", 2, {{"Status Circo", "Status Zirkulation"}, {"T.ZRL.eff", "eff_ZRLSollTemp"}}},
    {6, "Solarregelung", 2, {{"Circ.S.ON", "Solarkreis EIN"}, {"Limit.MAX", "Max_Begrenzung"}}},
    {7, "Solarvorrang", 1, {{"Lavaggio", "Spülvorgang"}}},
    {8, "PID-Regelung", 1, {{"Grandezza", "Stellgrösse"}}},
    {9, "Vergleich", 2, {{"Va > Vb + diff", "Ergebnis"}, {"Va < Vb + diff", "Ergebnis invers"}}},
    {10, "Logikfunktion", 2, {{"Risultato", "Ergebnis"}, {"Risultato Inv.", "Ergebnis invers"}}},
    {11, "Analogfunktion", 1, {{"Risultato", "Ergebnis"}}},
    {12, "Wärmemengenzähler", 3, {{"Resa", "Leistung"}, {"kWh", "kWh"}, {"MWh", "MWh"}}},
    {13, "Wartungsfunktion", 2, {{"Iniz. Bruciat.", "Brenneranforderung"}, {"Prest.Br.", "Brennerleistung"}}},
    {14, "Timerfunktion", 2, {{"Uscita TIMER", "Timerausgang"}, {"Inv.Uscita", "Timerausgang invers"}}},
    {15, "Schaltuhr", 2, {{"Start", "Status Zeitbedingung"}, {"Val.Teoretico", "Sollwert"}}},
    {16, "Startfunktion", 1, {{"Lavaggio", "Spülvorgang"}}},
    {17, "Zähler", 1, {{"Pos.Contatore", "Zählerstand"}}},
    {18, "Kühlfunktion", 2, {{"Grandezza", "Stellgrösse"}, {"Stat.Fz.Raffr", "Status Kühlung"}}},
    {19, "Mischerregelfunktion", 2, {{"Temp.Reg.efc", "Regelsolltemperatur"}, {"Stat.Miscelat", "Mischer"}}},
    {20, "Funktionskontrolle", 2, {{"Errore Valore", "Fehler Wert"}, {"Errore Diff", "Fehler Differenz"}}},
    {21, "Synchronisation", 3, {{"Stato Sinc.", "Status Sync"}, {"Periodo Estivo", "Sommerzeit"},
        {"Start Regol.", "Reglerstart"}}},
    {22, "Profilfunktion", 3, {{"Profilo Att", "Status Profil"}, {"Val.Teoretico", "Sollwert"},
        {"Grad. Attuale", "aktuelle Stufe"}}},
    {23, "Kesselkaskade", 10, {{"Val.Teoretico", "Sollwert"}, {"Stat.Cald.A", "Anforderung Kessel A"},
        {"Funz.Ore C.A", "Betriebsstd Kessel A"}, {"Stat.Cald.1", "Status Kessel 1"},
        {"Stat.Cald.B", "Anforderung Kessel B"}, {"Funz.Ore C.B", "Betriebsstd Kessel B"},
        {"Stat.Cald.2", "Status Kessel 2"}, {"Stat.Cald.C", "Anforderung Kessel C"},
        {"Funz.Ore C.C", "Betriebsstd Kessel C"}, {"Stat.Cald.3", "Status Kessel 3"}}},
};

// The expected row of a type code of the catalog; null, with a failure, for a code without one.
const FunctionTypeCase* ExpectedType(int code)
{
    for (const FunctionTypeCase& type : kTypes)
        if (type.code == code)
            return &type;
    // ADD_FAILURE does not stop the test, so callers have to deal with the null pointer
    // themselves.
    ADD_FAILURE() << "type code " << code << " of the catalog has no expected output variables";
    return nullptr;
}

// Writes each byte as two hex digits and a blank, so byte n of the text starts at position 3 * n
// of the result. The tests use this to check the encoding of single characters.
std::string Hex(const CString& text)
{
    std::string out;
    char buffer[4];
    for (int i = 0; i < text.GetLength(); ++i) {
        // Two digits, the blank and the terminator fill the four bytes of the buffer exactly.
        // Without the cast a negative char would be widened and print as FFFFFFE4 in place of E4.
        std::snprintf(buffer, sizeof buffer, "%02X ", static_cast<unsigned char>(text[i]));
        out += buffer;
    }
    return out;
}

}  // namespace

TEST(CTexteTest, EveryObjectKindHasItsDisplayName)
{
    CTexte texte;
    std::set<std::string> expected = FunctionKinds();
    expected.insert(std::begin(kPlantKinds), std::end(kPlantKinds));
    // 9 plant kinds and 23 function kinds must make 32 different names. A smaller set means that a
    // name occurs twice, either among the function kinds or in both groups.
    ASSERT_EQ(expected.size(), std::size(kPlantKinds) + static_cast<size_t>(texts::kFunctionTypeCount));
    std::set<std::string> named;
    // Checks one row of a table against the service and notes its kind in the set of named kinds,
    // so a kind listed in both tables fails at the insert.
    auto check = [&](const char* kind, const char* text) {
        EXPECT_TRUE(named.insert(kind).second) << kind << " named twice";
        EXPECT_STRNE(text, "") << kind;
        EXPECT_FALSE(HasUtf8(text)) << kind;
        EXPECT_STREQ(texte.GetObjektArtText(kind), text) << kind;
    };
    for (const ui::KindText& row : ui::kObjectKindTexts)
        check(row.kind, row.text);
    for (const texts::FunctionTypeInfo& type : texts::kFunctionTypes)
        check(type.kind, type.kindText);
    // Comparing the whole sets finds both a kind without a display name and a display name for a
    // kind that does not exist.
    EXPECT_EQ(named, expected);
    // Names compare exactly: no case folding, no trimming.
    for (const char* other : {"eingang", "Eingang ", " Eingang", "", "Knotenpunkt", "Signal", "EINGANG"})
        EXPECT_STREQ(texte.GetObjektArtText(other), "") << "[" << other << "]";
    // Position 3 * 21 is the start of the 22nd byte. Since the rest must equal "E0 ", the text
    // also has to end there, with one byte for the last letter.
    EXPECT_EQ(Hex(texte.GetObjektArtText("Funktionskontrolle")).substr(3 * 21), "E0 ") << "à is one byte";
}

TEST(CTexteTest, TheFunctionKindsAreExactlyTheFunctionTypes)
{
    std::set<std::string> kinds;
    for (const texts::FunctionTypeInfo& type : texts::kFunctionTypes)
        kinds.insert(type.kind);
    // The names come by two routes, the rows of the catalog and the service's answer to each type
    // code, and both must give the same set.
    EXPECT_EQ(kinds, FunctionKinds());
}

TEST(CTexteTest, EveryPinOfEveryKindHasItsTextAndOnlyInItsKind)
{
    CTexte texte;
    const std::set<std::string> functionKinds = FunctionKinds();
    std::set<std::string> kindsWithPins;
    // Holds pairs of kind and pin, because the same pin name may occur in several kinds but only
    // once within a kind.
    std::set<std::pair<std::string, std::string>> pins;
    int trailingBlanks = 0;
    for (const KindPinText& row : AllPinTexts()) {
        EXPECT_TRUE(pins.insert({row.kind, row.pin}).second) << row.kind << " / " << row.pin << " named twice";
        EXPECT_TRUE(functionKinds.count(row.kind) || std::string(row.kind) == "Meldung") << row.kind;
        EXPECT_STRNE(row.text, "") << row.kind << " / " << row.pin;
        EXPECT_FALSE(HasUtf8(row.text)) << row.kind << " / " << row.pin;
        EXPECT_STREQ(texte.GetPinText(row.kind, row.pin), row.text) << row.kind << " / " << row.pin;
        kindsWithPins.insert(row.kind);
        // Counts the texts that end in a blank. The total of 5 checked below fails if a table or
        // the service starts trimming them.
        trailingBlanks += std::string(row.text).back() == ' ';
    }
    // The expected number of pins is summed from the table sizes alone. It equals the size of the
    // set only if no pair was lost as a duplicate.
    size_t catalogPins = std::size(ui::pin_texts::kMeldung);
    for (const texts::FunctionTypeInfo& type : texts::kFunctionTypes)
        catalogPins += type.pinTextCount;
    EXPECT_EQ(pins.size(), catalogPins);
    EXPECT_EQ(trailingBlanks, 5);
    std::set<std::string> expectedKinds = functionKinds;
    expectedKinds.insert("Meldung");
    EXPECT_EQ(kindsWithPins, expectedKinds) << "the message kind and every function kind have pins";

    // A pin name asked of any other kind gives that kind's own text for it, or nothing: the kind matches first.
    for (const std::string& asked : kindsWithPins) {
        // Asks each kind for the pin names of all kinds. The answer must be empty for a name the
        // asked kind does not have, even where another kind has a text for it.
        for (const KindPinText& row : AllPinTexts()) {
            const bool own = pins.count({asked, row.pin}) > 0;
            if (!own) {
                EXPECT_STREQ(texte.GetPinText(asked.c_str(), row.pin), "") << asked << " / " << row.pin;
            } else if (asked != row.kind) {
                // It is enough here that the text is not empty, since the exact text of this pair
                // was already compared in the first loop.
                EXPECT_STRNE(texte.GetPinText(asked.c_str(), row.pin), "") << asked << " / " << row.pin;
            }
        }
    }
    // Plant kinds have no pin texts at all.
    for (const char* plant : kPlantKinds) {
        if (std::string(plant) == "Meldung")
            continue;
        for (const KindPinText& row : AllPinTexts())
            EXPECT_STREQ(texte.GetPinText(plant, row.pin), "") << plant << " / " << row.pin;
    }
    // Pin names compare exactly as well: a small first letter or a trailing blank is enough to
    // find nothing.
    EXPECT_STREQ(texte.GetPinText("Ladepumpe", "freigabe Funktion"), "");
    EXPECT_STREQ(texte.GetPinText("Ladepumpe", "Freigabe Funktion "), "");
    // Each byte in the hex string ends with a blank, so "92 " can only match a whole byte and not
    // the halves of two neighbours.
    EXPECT_NE(Hex(texte.GetPinText("Kesselkaskade", "Energiekennzahl")).find("92 "), std::string::npos)
        << "the apostrophe is the single byte 92";
}

TEST(CTexteTest, EveryTypeCodeToItsNameAndBack)
{
    CTexte texte;
    // Runs through each value a BYTE can hold. Code 0 and the codes above the last type must give
    // an empty name, and they do not go through ExpectedType, which would report them as missing
    // rows.
    for (int code = 0; code <= 255; ++code) {
        const FunctionTypeCase* type = code >= 1 && code <= texts::kFunctionTypeCount ? ExpectedType(code) : nullptr;
        const char* expected = type ? type->kind : "";
        EXPECT_STREQ(texte.GetFunktionsArt(static_cast<BYTE>(code)), expected) << code;
        EXPECT_STREQ(texte.GetFunktionsArtText(static_cast<BYTE>(code)), expected) << code;
        if (*expected) {
            // The way back is checked only for real names, because the codes without a type share
            // the empty one.
            EXPECT_EQ(texts::TypeCodeOfKind(expected), code) << expected;
        }
    }
    // A plant kind has no type code, the lookup does not fold case, and a null pointer is
    // accepted; all three give 0.
    EXPECT_EQ(texts::TypeCodeOfKind("Eingang"), 0);
    EXPECT_EQ(texts::TypeCodeOfKind("zähler"), 0);
    EXPECT_EQ(texts::TypeCodeOfKind(nullptr), 0);
    EXPECT_EQ(Hex(texte.GetFunktionsArt(12)), "57 E4 72 6D 65 6D 65 6E 67 65 6E 7A E4 68 6C 65 72 ");
}

TEST(CTexteTest, OutputVariablesOfEveryTypeByNumberAndByPin)
{
    CTexte texte;
    // The loop below walks the catalog, so a row of kTypes for a type that is not in the catalog
    // would go unnoticed without this comparison of sizes.
    ASSERT_EQ(std::size(kTypes), static_cast<size_t>(texts::kFunctionTypeCount)) << "a row for every type, no more";
    for (const texts::FunctionTypeInfo& info : texts::kFunctionTypes) {
        const FunctionTypeCase* expectedType = ExpectedType(info.typeCode);
        // ExpectedType has already recorded the failure; skipping lets the remaining types still
        // be checked.
        if (!expectedType)
            continue;
        const FunctionTypeCase& type = *expectedType;
        const BYTE code = static_cast<BYTE>(type.code);
        EXPECT_EQ(texte.GetAusgangVariableAnzahl(type.code), type.count) << type.kind;
        for (size_t i = 0; i < type.variables.size(); ++i) {
            // Variable numbers start at 1, so that 0 is free to mean that a pin carries no
            // variable.
            const BYTE nr = static_cast<BYTE>(i + 1);
            EXPECT_STREQ(texte.GetAusgangVariableText(code, nr), type.variables[i].name) << type.kind << " " << i + 1;
            // A variable without a pin, such as "Rich.OFF", can be reached by its number only.
            if (type.variables[i].pin) {
                EXPECT_EQ(texte.GetAusgangVariableNr(type.kind, type.variables[i].pin), nr) << type.kind;
            }
        }
        // Number 0 and the first number after the list both give the dashes. For type 2 that is
        // number 3, because the names go by the list and not by the count of 1.
        EXPECT_STREQ(texte.GetAusgangVariableText(code, 0), "--------") << type.kind;
        EXPECT_STREQ(texte.GetAusgangVariableText(code, static_cast<BYTE>(type.variables.size() + 1)), "--------")
            << type.kind;
        // Every pin of the kind that carries no output variable gives 0.
        for (const KindPinText& pin : AllPinTexts()) {
            if (std::string(pin.kind) != type.kind)
                continue;
            bool carries = false;
            // The pin names are compared by content, since the expected rows and the catalog hold
            // separate strings.
            for (const OutputVariable& v : type.variables)
                carries = carries || (v.pin && std::string(v.pin) == pin.pin);
            if (!carries) {
                EXPECT_EQ(texte.GetAusgangVariableNr(type.kind, pin.pin), 0) << type.kind << " / " << pin.pin;
            }
        }
    }
    const int pastTheLast = texts::kFunctionTypeCount + 1;
    EXPECT_EQ(texte.GetAusgangVariableAnzahl(0), 0);
    EXPECT_EQ(texte.GetAusgangVariableAnzahl(pastTheLast), 0);
    EXPECT_EQ(texte.GetAusgangVariableAnzahl(-1), 0);
    EXPECT_STREQ(texte.GetAusgangVariableText(0, 1), "--------");
    EXPECT_STREQ(texte.GetAusgangVariableText(static_cast<BYTE>(pastTheLast), 1), "--------");
    // The same pin name carries different numbers in different kinds, and none in a plant kind.
    EXPECT_EQ(texte.GetAusgangVariableNr("Heizkreisregler", "Mischer"), 3);
    EXPECT_EQ(texte.GetAusgangVariableNr("Mischerregelfunktion", "Mischer"), 2);
    EXPECT_EQ(texte.GetAusgangVariableNr("Kesselkaskade", "Sollwert"), 1);
    EXPECT_EQ(texte.GetAusgangVariableNr("Schaltuhr", "Sollwert"), 2);
    EXPECT_EQ(texte.GetAusgangVariableNr("Ausgang", "Mischer"), 0);
    EXPECT_EQ(texte.GetAusgangVariableNr("Meldung", "Meldung aktiv"), 0);
    // This name is not among the pins listed for the heating circuit's output variables, so the
    // known kind alone is not enough for a number.
    EXPECT_EQ(texte.GetAusgangVariableNr("Heizkreisregler", "Raumtemperatur"), 0);
}
