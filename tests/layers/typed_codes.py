#!/usr/bin/env python3
"""The program states a typed family of stored codes in its home only.

    typed_codes.py <source root>

The source kinds (QuellArt, store/Quelle.h), the unit codes (Einheit, store/Einheit.h) and an input's type, measured
quantity and process quantity (EingangTyp, EingangGroesse, EingangProzess, store/EingangParam.h) are scoped enums: a record
field or a function of such a type takes no number, so the compiler refuses a bare code there. What the compiler
cannot see is a code read as a number and compared with a bare one, a second list of the family under other names,
or a count written out again. This check fails naming each of these in the program's sources (tests state stored
bytes on purpose and are not looked at):

- a source kind or a unit compared with a number (`q.kind == 98`, `kind >= 3`, `unit == 0`), or a case label that
  is a number in a switch over one; an input's type, measured or process quantity compared with a number
  (`input.type == 2`, `r.quantity == 5`, `processQuantity != 0`) or given one (`r.quantity = 1;`);
- a kind, a unit, an input type or a process quantity made from a bare number (`QuellArt{98}`,
  `static_cast<Einheit>(2)`, `Quelle{1, 5}`, `EingangTyp{2}`, `EingangGroesse{1}`);
- an enum outside the family's home naming members of the family (`kQuelleMeldung`, `kEinheitDruck`,
  `kEingangAnalog`, `kGroesseWind`, `kProzessDruck`), or a constant
  of its own for a member (`constexpr BYTE kMeldungKind = 98`, `constexpr long kTemperature = 1`);
- a code of the family compared with a number, or switched over with numbers as cases, after it was turned into a
  number: by a cast (`static_cast<int>(u) == 2`, `(int)unit`, `int(q.kind)`), by a call on it (`EinheitCode(u) == 4`,
  `ToByte(unit) == 4`), by reading its field as a number (`ReadField(r, kUnitField) == 1`,
  `ReadField(r, RECORD_FIELD(R, offResult.kind)) == 0`), or through a variable that holds such a number
  (`const int code = static_cast<int>(u); if (code == 2)`); a variable of the family's type counts as a code of it
  whatever its name (`Einheit u = r.unit;`);
- a kind or unit made from a bare number in any other way: a functional or C-style cast (`Einheit(3)`,
  `(Einheit)3`), a declaration (`Einheit u{3};`), a suffix or a cast inside (`static_cast<Einheit>(3u)`,
  `static_cast<Einheit>(BYTE{3})`), or the family's own maker (`EinheitOf(3)`, `QuellArtOf(98)`); the unit table
  indexed by a bare number (`kEinheitUnits[2]`);
- `2 * layout::kNetzNummern`, which is `kLastNetworkNumber` (store/NetzEingang.h);
- an object kind of the drawing told by its name: a string compared with a name of the kind table
  (drawing/ObjectKinds.cpp) (`art == "Ausgang"`, `"Meldung" != kind`), a kind name given to `IsParamOn`, or a line
  that lists two kind names again (a second list of the table's names). The kinds are `drawing::ObjektArt`
  (drawing/ObjektArt.h); a name becomes a kind where it is read.
"""
import glob
import os
import re
import sys

from cpp_scan import scan

PROGRAM = ["platform", "resources", "texttables", "store", "drawing", "texts", "requirements", "evaluation",
           "translate", "link", "forms", "production", "shell", "tools", "wxbackend"]
HOMES = {"store/Quelle.h", "store/Einheit.h", "store/NetzEingang.h", "store/EingangParam.h"}
# The one table of the object kinds' names: its rows are "k.push_back({"<name>", ...".
KIND_TABLE = "drawing/ObjectKinds.cpp"
KIND_ROW = re.compile(r'\bk\.push_back\(\{\s*"([^"]+)"')
# Other things called kind or unit: an entry kind of the function overview, the network forms' list item, a UTF-16
# code unit, a scroll unit.
OTHER = [re.compile(r"\bentry\.kind\b"), re.compile(r"\bitem\b")]
UNIT_FOLDERS = ("store/", "forms/", "production/", "texts/")

NUMBER = r"(?:0x[0-9A-Fa-f]+|\d+)"
KIND = r"(?:\b[A-Za-z_]\w*\.)?\b(?:kind|sourceKind|quellArt)\b"
UNIT = r"\bunit\b"
# An input's type (other records' type fields are not typed yet: only an input record named input is looked at) and
# its process quantity.
EINGANG = r"(?:\binput\.type\b|\bprocessQuantity\b|\b(?:[A-Za-z_]\w*\.)?quantity\b)"
TYPED = r"(?:QuellArt|Einheit|EingangTyp|EingangGroesse|EingangProzess)"
RULES = [
    (re.compile(rf"{EINGANG}\s*(?:==|!=|<=|>=|<|>)\s*{NUMBER}\b"), "compares an input type or quantity with a number"),
    (re.compile(rf"\b{NUMBER}\s*(?:==|!=|<=|>=|<|>)\s*{EINGANG}"), "compares an input type or quantity with a number"),
    (re.compile(rf"{EINGANG}\s*=\s*{NUMBER}\s*;"), "gives an input type or quantity a bare number"),
    (re.compile(r"\bk(?:Eingang(?:Unbenutzt|Digital|Analog|Impuls)|Groesse(?:Temperatur|Strahlung|Spannung|Strom|"
                r"Widerstand|Wind|Durchfluss|Impulse)|Prozess(?:Ohne|Temperatur|Strahlung|Spannung|Strom|"
                r"Widerstand|Durchfluss|Druck))\s*="), "lists a member of a typed family again"),
    (re.compile(rf"(?:{KIND}|{UNIT})\s*(?:==|!=|<=|>=|<|>)\s*{NUMBER}\b"), "compares a source kind or unit with a number"),
    (re.compile(rf"\b{NUMBER}\s*(?:==|!=|<=|>=|<|>)\s*(?:{KIND}|{UNIT})\b"), "compares a source kind or unit with a number"),
    (re.compile(rf"\b{TYPED}\s*\{{\s*{NUMBER}\s*\}}"), "makes a kind or unit of a bare number"),
    (re.compile(rf"static_cast<{TYPED}>\(\s*{NUMBER}\s*\)"), "makes a kind or unit of a bare number"),
    (re.compile(rf"\b(?:Digital)?Quelle\s*\{{\s*{NUMBER}\s*,"), "makes a source of a bare kind"),
    (re.compile(r"\bk(?:Quelle|Einheit)[A-Z]\w*\s*="), "lists a member of a typed family again"),
    (re.compile(rf"constexpr\s+(?:const\s+)?(?:BYTE|int|long|unsigned|char)\s+k\w*(?:Kind|Quelle|QuellArt|Einheit)\w*\s*=\s*{NUMBER}\b"),
     "names a member of a typed family again"),
    (re.compile(rf"constexpr\s+(?:const\s+)?(?:BYTE|int|long|unsigned|char)\s+k(?:NoDimension|Temperature|Temperatur|"
                rf"Radiation|Strahlung|Humidity|Feuchte|Pressure|Druck)\s*=\s*{NUMBER}\b"),
     "names a unit code again"),
    (re.compile(r"\b2\s*\*\s*layout::kNetzNummern\b"), "is kLastNetworkNumber"),
]
SWITCH = re.compile(rf"\bswitch\s*\(\s*(?:{KIND}|{UNIT})\s*\)")

# A kind or unit made from a bare number by a cast of another form, a declaration or the family's maker.
TYPED_NAME = rf"(?:\b[A-Za-z_]\w*::)?{TYPED}"
LITERAL = rf"{NUMBER}[uUlL]*"
MADE = [
    re.compile(rf"(?<![\w:]){TYPED_NAME}\s*[({{]\s*{LITERAL}\s*[)}}]"),
    re.compile(rf"\(\s*{TYPED_NAME}\s*\)\s*\(?\s*{LITERAL}\b"),
    re.compile(rf"static_cast<\s*{TYPED_NAME}\s*>\s*\(\s*(?:(?:static_cast<[^>]*>|[A-Za-z_][\w:]*)\s*[({{]\s*)*"
               rf"{LITERAL}\s*[)}}]"),
    re.compile(rf"\b{TYPED_NAME}\s+[A-Za-z_]\w*\s*[({{]\s*{LITERAL}\s*[)}}]"),
    re.compile(rf"\b(?:EinheitOf|QuellArtOf)\s*\(\s*{LITERAL}\s*\)"),
]
INDEXED = re.compile(rf"\b(?:kEinheitUnits|kEinheitCodes|kQuantityUnits|kQuantities)\s*\[\s*{NUMBER}\s*\]")

COMPARE = r"(?:==|!=|<=|>=|<(?!<)|>(?!>))"
# The names a code of a family goes by: its fields and, per function, the variables declared of its type.
CODE_FIELDS = ["kind", "sourceKind", "quellArt", "quantity", "processQuantity"]
# The calls that turn a code into a number: the family's own (EinheitCode) and any helper named so (ToByte, AsInt,
# std::to_underlying).
TO_NUMBER = r"(?:[A-Za-z_][\w:]*::)?(?:(?:To|As|to_)[A-Za-z_]\w*|[A-Za-z_]\w*(?:Code|Byte|Int|underlying))"
TYPED_VARIABLE = re.compile(rf"\b{TYPED_NAME}\s*&?\s+([A-Za-z_]\w*)\s*(?:[=;,){{]|\[)")
NUMBER_VARIABLE = re.compile(r"\b(?:const\s+|constexpr\s+)*(?:int|long|unsigned|short|char|BYTE|WORD|DWORD|auto|size_t|"
                             r"std::size_t|std::u?int\d+_t)\s+([A-Za-z_]\w*)\s*=\s*([^;]*)")
NUMBER_TYPE = r"(?:int|long|unsigned|short|char|BYTE|WORD|DWORD|std::u?int\d+_t|std::size_t|size_t)"


def code_pattern(names, units):
    """An expression that turns a code of a family (one of its fields or typed variables) into a number; the fields
    named unit count only where units are the program's (units true)."""
    codes = "|".join(CODE_FIELDS + (["unit"] if units else []) + sorted(names))
    typed = rf"(?:(?:[A-Za-z_]\w*(?:\.|->))*\b(?:{codes})\b|\binput\.type\b)"
    read = r"(?:[Uu]nit|[Kk]ind)" if units else r"[Kk]ind"
    return (rf"(?:static_cast<\s*{NUMBER_TYPE}\s*>\s*\(\s*{typed}\s*\)"
            rf"|\(\s*{NUMBER_TYPE}\s*\)\s*{typed}"
            rf"|\b(?:int|long|unsigned|short|BYTE|WORD|DWORD)\s*\(\s*{typed}\s*\)"
            rf"|\b{TO_NUMBER}\s*\(\s*{typed}\s*\)"
            rf"|\b(?:record::)?Read(?:Field|Stored)\s*\((?:[^;]*?)\b\w*{read}\w*\b[^;]*?\))")


def compared_with_number(expression, code):
    """Whether the code compares the expression with a number, on either side."""
    return re.search(rf"(?:{expression})\s*{COMPARE}\s*{LITERAL}\b", code) or \
        re.search(rf"(?<![\w.])\b{LITERAL}\s*{COMPARE}\s*(?:{expression})", code)


CASE_NUMBER = re.compile(rf"\bcase\s+{NUMBER}\s*:")


def code_lines(path):
    """(line number, code) of a file with comments and the contents of string and character literals removed."""
    return [(number, code) for number, code, _ in scan(path)]


def kind_names(root):
    """The names of the kind table's rows, as the scan reads them."""
    with open(os.path.join(root, KIND_TABLE), encoding="latin-1") as f:
        return {match.group(1) for match in KIND_ROW.finditer(f.read())}


def shown(name):
    """A name as the source spells it (the scan reads bytes as Latin-1)."""
    return name.encode("latin-1").decode("utf-8", "replace")


COMPARED_BEFORE = re.compile(r"(?:==|!=)\s*$")
COMPARED_AFTER = re.compile(r"^\s*(?:==|!=)")


def kind_name_findings(relative, lines, names):
    """The lines that tell an object kind by its name."""
    found = []
    for number, code, strings in lines:
        parts = code.split('""')
        if len(parts) - 1 != len(strings):
            continue  # a literal the scan could not pair with its text
        compared = [text for i, text in enumerate(strings) if text in names and
                    (COMPARED_BEFORE.search(parts[i]) or COMPARED_AFTER.search(parts[i + 1]))]
        listed = [text for text in strings if text in names]
        if compared:
            found.append(f"{relative}:{number}: compares a string with the kind name {shown(compared[0])}: "
                         f"{code.strip()}")
        elif listed and re.search(r"\bIsParamOn\b", code):
            found.append(f"{relative}:{number}: gives IsParamOn the kind name {shown(listed[0])}: {code.strip()}")
        elif len(listed) >= 2:
            found.append(f"{relative}:{number}: lists kind names again ({', '.join(map(shown, listed))}): "
                         f"{code.strip()}")
    return found


def findings(root, relative, names=frozenset()):
    found = []
    if relative != KIND_TABLE:
        found += kind_name_findings(relative, scan(os.path.join(root, relative)), names)
    depth = None  # brace depth at which a switch over a kind or unit ends
    level = 0
    typed = set()  # the variables of a family's type in the function read now
    numbers = set()  # the variables holding a code of a family as a number
    for number, code in code_lines(os.path.join(root, relative)):
        if any(other.search(code) for other in OTHER):
            continue
        typed |= set(TYPED_VARIABLE.findall(code))
        as_number = code_pattern(typed, relative.startswith(UNIT_FOLDERS))
        for name, value in NUMBER_VARIABLE.findall(code):
            if re.search(as_number, value) or (numbers and re.search(rf"\b(?:{'|'.join(numbers)})\b", value)):
                numbers.add(name)
        held = rf"\b(?:{'|'.join(sorted(numbers))})\b(?!\s*[.(\[])" if numbers else None
        if compared_with_number(as_number, code) or (held and compared_with_number(held, code)):
            found.append(f"{relative}:{number}: compares a code of a typed family, made a number, with a number: "
                         f"{code.strip()}")
        elif any(rule.search(code) for rule in MADE) and not any(rule.search(code) for rule, _ in RULES):
            found.append(f"{relative}:{number}: makes a kind or unit of a bare number: {code.strip()}")
        if INDEXED.search(code) and not re.match(r"\s*(?:extern|inline|static|constexpr|const)\b", code):
            found.append(f"{relative}:{number}: indexes the units by a bare code: {code.strip()}")
        if depth is None and (re.search(rf"\bswitch\s*\(\s*(?:{as_number})\s*\)", code) or
                              (held and re.search(rf"\bswitch\s*\(\s*{held}\s*\)", code))):
            depth = level
        for rule, what in RULES:
            if "unit" in rule.pattern and "kind" not in rule.pattern and not relative.startswith(UNIT_FOLDERS):
                continue
            if rule.search(code) and not (not relative.startswith(UNIT_FOLDERS) and
                                          not re.search(KIND, code) and re.search(UNIT, code) and
                                          "compares" in what):
                found.append(f"{relative}:{number}: {what}: {code.strip()}")
        if depth is None and SWITCH.search(code):
            depth = level
        elif depth is not None and CASE_NUMBER.search(code):
            found.append(f"{relative}:{number}: a case of a switch over a source kind or unit is a number: "
                         f"{code.strip()}")
        level += code.count("{") - code.count("}")
        if depth is not None and level <= depth and "}" in code:
            depth = None
        if level == 0 and "}" in code:
            typed, numbers = set(), set()  # a function ended: its variables with it
    return found


def main(root):
    problems = []
    names = kind_names(root)
    if not names:
        print(f"no kind names found in {KIND_TABLE}")
        return 1
    for folder in PROGRAM:
        for path in sorted(glob.glob(os.path.join(root, folder, "**", "*.[ch]*"), recursive=True)):
            relative = os.path.relpath(path, root)
            if relative in HOMES or not relative.endswith((".h", ".cpp")):
                continue
            problems += findings(root, relative, names)
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} bare code(s) of a typed family: use the family's type and its names "
              "(store/Quelle.h, store/Einheit.h, store/NetzEingang.h, store/EingangParam.h, drawing/ObjektArt.h)")
        return 1
    print("no bare code of a typed family")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
