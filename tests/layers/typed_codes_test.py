#!/usr/bin/env python3
"""The typed-code check on a small source tree of its own: a kind table and two sources whose lines the check must
name or leave alone.

    typed_codes_test.py <typed_codes.py>
"""
import os
import subprocess
import sys
import tempfile

TABLE = """\
std::vector<KindInfo> BuildKinds()
{
    k.push_back({"Eingang", ObjektArt::Eingang, 0});
    k.push_back({"Sensorstatus", ObjektArt::Sensorstatus, 0});
    k.push_back({"Ausgang", ObjektArt::Ausgang, 0});
    k.push_back({"Meldung",
                 ObjektArt::Meldung, 0});
    k.push_back({"Signal_\u00dcbergabe", ObjektArt::SignalUebergabe, 0});
    k.push_back({"Netzwerkausgang", ObjektArt::Netzwerkausgang, 0});
    if (name == "Eingang") return;
}
"""

# A line of evaluation/Kinds.cpp, and whether the check must name it.
LINES = [
    ('if (info.art == "Ausgang") return;', True),
    ('if ("Meldung" != kind) return;', True),
    ('if (name == "Signal_\u00dcbergabe") return;', True),
    ('ok = r.IsParamOn({"Netzwerkausgang"});', True),
    ('static const char* const kKinds[] = {"Eingang", "Sensorstatus"};', True),
    ("if (q.kind == 98) return;", True),
    ("if (info.kind == ObjektArt::Ausgang) return;", False),
    ('Protokoll(kFinding, "Meldung", 3);', False),
    ('if (pin == "AusgangIn") return;', False),
    ('if (name == "Ausgang2") return;', False),
    ('if (role == "Type") return;  // not art == "Ausgang"', False),
    ('const char* name = "Eingang";', False),
]

# A line of forms/Codes.cpp, and whether the check must name it: codes of a family turned into numbers and compared
# with numbers, kinds and units made of numbers, and the lines around them that are sound. The lines are read in
# order, as one function: a variable declared on one line is known on the next ones.
CODE_LINES = [
    ("if (static_cast<int>(r.unit) == 2) return;", True),
    ("if (static_cast<BYTE>(source.kind) != 98) return;", True),
    ("if (EinheitCode(unit) == 4) return;", True),
    ("if (ToByte(unit) == 4) return;", True),
    ("if ((int)unit == 2) return;", True),
    ("if (int(q.kind) >= 3) return;", True),
    ("if (2 == static_cast<int>(unit)) return;", True),
    ("if (std::to_underlying(unit) == 2) return;", True),
    ("const Einheit u = r.unit;", False),
    ("if (static_cast<int>(u) == 2) return;", True),
    ("const int code = static_cast<int>(u);", False),
    ("if (code == 2) return;", True),
    ("const BYTE k = EinheitCode(u);", False),
    ("if (k > 7) return;", True),
    ("const long stored = ReadField(r, kUnitField);", False),
    ("if (stored == 1) return;", True),
    ("if (ReadField(r, kUnitField) == 1) return;", True),
    ("if (record::ReadField(r, RECORD_FIELD(R, offResult.kind)) == 0) return;", True),
    ("if (record::ReadStored(r, kUnit) == 11) return;", True),
    ("if (static_cast<int>(input.type) == 2) return;", True),
    ("if (EingangProzessCode(r.processQuantity) == 7) return;", True),
    ("if (static_cast<int>(m_param.quantity) == 5) return;", True),
    ("e = Einheit(3);", True),
    ("e = (Einheit)3;", True),
    ("Einheit other{3};", True),
    ("e = static_cast<Einheit>(3u);", True),
    ("e = static_cast< Einheit >(BYTE{3});", True),
    ("e = EinheitOf(3);", True),
    ("q.kind = QuellArtOf(98);", True),
    ("if (q.kind == QuellArt(98)) return;", True),
    ("q = Quelle{static_cast<QuellArt>(1), 5};", True),
    ("label = record::kEinheitUnits[2].label;", True),
    ("if (r.unit == Einheit::Ohne) return;", False),
    ("if (EinheitCode(unit) < std::size(kProfilRegeln)) return;", False),
    ("const BYTE at = EinheitCode(unit);", False),
    ("table[at] = 1;", False),
    ("if (FunktionsNummer(kind) >= 0) return;", False),
    ("const int picked = m_valueB.GetCurSel();", False),
    ("if (picked < 0) return;", False),
    ("const int unshown = handler.MessageCount(kind) - 1;", False),
    ("if (unshown <= 0) return;", False),
    ("if (QuellArtOf(ReadField(r, kValueBKind)) == QuellArt::Keine) return;", False),
    ("e = EinheitOf(ReadField(r, kUnitField));", False),
    ("if (ReadField(r, kOnField) == 0) return;", False),
    ("r.demandSetpoint = Quelle{FunktionsQuelle(13), 1};", False),
    ("if (static_cast<int>(count) == 2) return;", False),
    ("extern const char* const kQuantities[12];", False),
    ("switch (static_cast<int>(unit)) {", False),
    ("case 1: break;", True),
    ("}", False),
    ("switch (unit) {", False),
    ("case Einheit::Ohne: break;", False),
    ("}", False),
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    script = sys.argv[1]
    with tempfile.TemporaryDirectory() as root:
        write(os.path.join(root, "drawing", "ObjectKinds.cpp"), TABLE)
        files = {"evaluation/Kinds.cpp": LINES, "forms/Codes.cpp": CODE_LINES}
        for name, lines in files.items():
            write(os.path.join(root, name), "".join(line + "\n" for line, _ in lines))
        run = subprocess.run([sys.executable, script, root], capture_output=True, text=True, encoding="utf-8")
    failed = False
    for name, lines in files.items():
        named = {int(line.split(":")[1]) for line in run.stdout.splitlines() if line.startswith(name + ":")}
        for number, (line, expected) in enumerate(lines, 1):
            if (number in named) != expected:
                print(f"{name} line {number} {'not named' if expected else 'named'}: {line}")
                failed = True
    if any(line.startswith("drawing/") for line in run.stdout.splitlines()):
        print("the kind table itself was named")
        failed = True
    if run.returncode == 0:
        print("the check passed a tree with kind names compared")
        failed = True
    if failed:
        print(run.stdout + run.stderr)
        return 1
    print(f"{len(LINES) + len(CODE_LINES)} lines judged as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
