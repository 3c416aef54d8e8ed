// The layout check's rules on small reports of their own: each fault a person would see is found once, with its two
// rectangles, and a tidy window has none. Controls stand apart by the classic spacing, measured in the report's dialog
// base units.
#include "LayoutCheck.h"

#include <gtest/gtest.h>

namespace {

// This base report has no finding of its own, so a row that adds controls to it sees only what
// they cause. The form's rectangle equals the client area's, 109,0 640x585, which ends at 109 +
// 640 = 749, the frame's own width. Control positions in such reports count from the frame's
// corner, so a control at 115 stands 6 pixels inside the form. It has no "units" line: rows that
// measure spacing append their own. The closing line break matters, since rows join further lines
// directly onto it.
const std::string kFrame = "top Frame 0 0 0 749 603\nscreen 0 0 1280 1024\nclient 109 0 640 585\n"
                           "form 100 109 0 640 585\n";
// The top line holds the dialog's place on the screen, 400,300, while the client area and the
// controls count from 0,0 inside it. The width of 353 leaves a tab row at 10 with a width of 333
// exactly 10 pixels on both sides (10 + 333 = 343, and 353 - 343 = 10). That is within the 9 to 39
// pixels asked of a dialog's edges, so the tab rows' cases get findings about their tabs alone.
const std::string kDialog = "top Dialog 159 400 300 353 300\nscreen 0 0 1280 1024\nclient 0 0 353 300\n";
// A dialog of the switch-off conditions at a larger text size on a small screen.
const std::string kTall = "top Dialog 229 300 30 420 700\nscreen 0 0 1024 768\nclient 0 0 420 700\nunits 9 19\n"
                          "control 1389 group 15 10 375 200 0 19 15 10 0 19 \"\"\n";
// A control line gives the id, the class, the rectangle, the size its contents need, the rectangle
// where the contents stand, and the text. Here the box is 300x100 at 120,160 and its 88x13 caption
// stands at 124,160, 4 pixels right of the border; the same caption at 120 is a fault. The area
// inside the border is reported as 122,173 296x85: 2 pixels in at the left, right and bottom, and
// 13 down for the caption. A list at 185 is clear of it, while one from 165 to 184 crosses the
// line at 173.
const std::string kBox = "control 1345 group 120 160 300 100 88 13 124 160 88 13 \"TEMP.AMBIENTE:\"\n";

// Each row is a complete report paired with the exact text expected from it, so no program, window
// or display is needed. Many rows add an element that belongs to a neighbouring rule and must stay
// silent, so a rule made stricter shows up as an unexpected finding and one made looser as a
// missing finding. A new rule therefore has to leave all the rows with an empty finding empty, or
// those rows must be changed along with it.
TEST(LayoutCheckRulesTest, EachFaultIsFoundWithItsRectangles)
{
    // The limits in these rows follow from the "units" line: a horizontal dialog unit is a quarter
    // of its first number, a vertical one an eighth of its second. With "units 6 13", 3 units
    // across are 4.5 pixels, so a caption 4 pixels before its list is found and one 5 pixels
    // before is not; 6 units are the 9 pixels kept inside a box's line; 2 units down are 3.25, the
    // 3 pixels between two lists. With "units 9.51 19", 6 units are 14.3 pixels, so 14 passes and
    // 13 is found.
    const struct {
        // This text only names the row in a failure message and takes no part in the comparison.
        // It often states the measure that decides the row, so it has to change with the report's
        // numbers. In the row about room above the buttons, for example, the row starts at 630,
        // its line is 2 pixels thick and the buttons start at 650, which leaves 650 - 632 = 18
        // pixels; the row after it moves them to 638, which leaves the least room of 6 and no
        // finding.
        const char* what;
        // Some lines add to a control by its id: "shown" gives the part of it in view, "tab" a
        // tab's index and place, "selected" a list's line, and "onrow" puts a button on the row. A
        // "hidden" line has a rectangle but no contents. "scrollbars" holds the horizontal bar,
        // the vertical bar and a bar's width, so 640 - 15 = 625 pixels remain beside one. The last
        // two numbers of "pane" are how far it scrolls across and down: a canvas of 760 in a pane
        // of 630 allows 130, and 136 is found. Line breaks within a text are written as a
        // backslash and an n, which keeps each control on one line.
        std::string report;
        std::string finding;  // Describe's text, "" for none
    } cases[] = {
        {"a tidy box and list", kFrame + kBox + "control 1160 combo 140 185 105 19 105 19 140 185 105 19 \"\"\n", ""},
        {"a list narrower than its longest item",
         kFrame + "control 1150 combo 259 126 66 19 88 19 259 126 66 19 \"\"\n",
         "w control 1150 \"\": its contents are cut: 259,126 66x19 / 259,126 88x19"},
        {"a list across a box's top line",
         kFrame + kBox + "control 1160 combo 140 165 105 19 105 19 140 165 105 19 \"\"\n",
         "w control 1160 \"\": it lies across the border of group box 1345 \"TEMP.AMBIENTE:\": 140,165 105x19 / "
         "122,173 296x85"},
        {"a caption on the box's left border",
         kFrame + "control 1345 group 120 160 300 100 88 13 120 160 88 13 \"T:\"\n",
         "w control 1345 \"T:\": its caption stands on the box's border: 120,160 88x13 / 120,160 300x100"},
        {"a form taller than the client area",
         "top Frame 0 0 0 749 603\nclient 109 0 640 585\nform 100 109 0 640 620\n",
         "w control 0 \"\": the form is larger than the frame's client area (it scrolls): 109,0 640x620 / 109,0 "
         "640x585"},
        {"a form wider than the pane beside a vertical scroll bar, though it has none",
         kFrame + "units 6 13\nscrollbars 0 0 15\ncontrol 1001 group 115 4 621 30 0 13 115 4 0 13 \"\"\n",
         "w control 0 \"\": its controls reach 627 pixels, wider than the 625 the pane leaves beside a vertical "
         "scroll bar: 109,0 627x585 / 109,0 625x585"},
        {"a form that scrolls sideways beside its vertical scroll bar",
         "top Frame 0 0 0 749 603\nclient 109 0 623 570\nscrollbars 1 1 15\nform 100 109 0 627 700\n",
         "w control 0 \"\": the form is larger than the frame's client area (it scrolls): 109,0 627x700 / 109,0 "
         "623x570\nw control 0 \"\": the form scrolls sideways: a horizontal scroll bar: 109,0 627x700 / 109,0 "
         "623x570"},
        {"a form that fits beside a vertical scroll bar",
         kFrame + "units 6 13\nscrollbars 0 0 15\ncontrol 1001 group 115 4 615 30 0 13 115 4 0 13 \"\"\n", ""},
        {"at larger units, a form larger than the pane at its top left",
         "top Frame 0 0 0 749 603\nunits 9 19\nclient 109 0 625 570\nscrollbars 1 1 15\nform 147 109 0 700 900\n",
         ""},
        {"at larger units, a form larger than the pane, scrolled 24 pixels sideways",
         "top Frame 0 0 0 749 603\nunits 9 19\nclient 109 0 625 570\nscrollbars 1 1 15\nform 147 85 0 700 900\n",
         "w control 0 \"\": the form stands scrolled in the frame's client area: 85,0 700x900 / 109,0 625x570"},
        {"at larger units, a form scrolled down",
         "top Frame 0 0 0 749 603\nunits 9 19\nclient 109 0 625 570\nscrollbars 0 1 15\nform 147 109 -40 600 900\n",
         "w control 0 \"\": the form stands scrolled in the frame's client area: 109,-40 600x900 / 109,0 625x570"},
        {"a dialog beyond the screen", "top Dialog 5 1200 10 200 100\nscreen 0 0 1280 1024\nclient 0 0 200 100\n",
         "w control 0 \"\": the dialog reaches beyond the screen: 1200,10 200x100 / 0,0 1280x1024"},
        {"a text's empty first line over the line of a box without caption",
         kFrame +
             "control 65535 group 120 100 300 60 0 13 124 100 0 13 \"\"\n"
             "control 1353 static 130 103 200 28 120 26 130 103 120 26 \"\\nTEMP.MANDATA:\"\n",
         ""},
        {"two lists one below the other, 3 pixels apart (2 dialog units)",
         kFrame + "units 6 13\ncontrol 1134 combo 191 230 60 19 60 19 191 230 60 19 \"\"\n"
                  "control 1135 combo 191 252 60 19 60 19 191 252 60 19 \"\"\n",
         ""},
        {"two lists one below the other without room between them",
         kFrame + "units 6 13\ncontrol 1134 combo 191 230 60 19 60 19 191 230 60 19 \"\"\n"
                  "control 1135 combo 191 250 60 19 60 19 191 250 60 19 \"\"\n",
         "w control 1134 \"\": it touches control 1135 \"\": 191,230 60x19 / 191,250 60x19"},
        {"a unit 3 pixels after its list, closer than 3 dialog units",
         kFrame + "units 6 13\ncontrol 1246 combo 583 160 96 19 96 19 583 160 96 19 \"\"\n"
                  "control 1247 static 680 160 40 13 12 13 682 165 12 13 \"C\"\n",
         "w control 1246 \"\": it touches control 1247 \"C\": 583,160 96x19 / 682,165 12x13"},
        {"a unit 7 pixels before the next column's caption",
         kFrame + "units 6 13\ncontrol 1134 combo 168 220 60 19 60 19 168 220 60 19 \"\"\n"
                  "control 1198 static 236 223 32 13 28 13 236 223 28 13 \"W/m\xc2\xb2\"\n"
                  "control 1604 static 271 223 44 13 44 13 271 223 44 13 \"Grado 17:\"\n",
         "w control 1604 \"Grado 17:\": it stands closer than 10 pixels after control 1198 \"W/m\xc2\xb2\" of the "
         "item before it: 271,223 44x13 / 236,223 28x13"},
        {"a list 8 pixels before the next column's caption",
         kFrame + "units 6 13\ncontrol 1134 combo 168 220 60 19 60 19 168 220 60 19 \"\"\n"
                  "control 1604 static 236 223 44 13 44 13 236 223 44 13 \"Grado 17:\"\n",
         "w control 1604 \"Grado 17:\": it stands closer than 10 pixels after control 1134 \"\" of the item before "
         "it: 236,223 44x13 / 168,220 60x19"},
        {"a unit 10 pixels before the next column's caption, which its list stands 5 pixels after",
         kFrame + "units 6 13\ncontrol 1134 combo 168 220 60 19 60 19 168 220 60 19 \"\"\n"
                  "control 1198 static 233 223 32 13 28 13 233 223 28 13 \"W/m\xc2\xb2\"\n"
                  "control 1604 static 271 223 44 13 44 13 271 223 44 13 \"Grado 17:\"\n"
                  "control 1167 combo 320 220 60 19 60 19 320 220 60 19 \"\"\n",
         ""},
        {"a caption 4 pixels before its list, closer than 3 dialog units (4.5 pixels)",
         kFrame + "units 6 13\ncontrol 1370 static 140 223 80 13 67 13 140 223 67 13 \"CORR. SONDE:\"\n"
                  "control 1371 combo 211 220 60 19 60 19 211 220 60 19 \"\"\n",
         "w control 1370 \"CORR. SONDE:\": it stands 4 pixels before control 1371 \"\", which it labels, closer "
         "than 5: 140,223 67x13 / 211,220 60x19"},
        {"a caption 5 pixels before its list, a short one far before its own, and a caption alone on its row",
         kFrame + "units 6 13\ncontrol 1370 static 140 223 80 13 67 13 140 223 67 13 \"CORR. SONDE:\"\n"
                  "control 1371 combo 212 220 60 19 60 19 212 220 60 19 \"\"\n"
                  "control 1372 static 140 253 80 13 20 13 140 253 20 13 \"T:\"\n"
                  "control 1373 combo 212 250 60 19 60 19 212 250 60 19 \"\"\n"
                  "control 1374 static 140 283 80 13 40 13 140 283 40 13 \"Fonte:\"\n",
         ""},
        {"a caption 4 pixels inside its box's left line, a unit 7 pixels inside the right one",
         kFrame + "units 6 13\ncontrol 1345 group 120 160 300 100 0 13 120 160 0 13 \"\"\n"
                  "control 1604 static 124 183 48 13 46 13 124 183 46 13 \"Grado 10:\"\n"
                  "control 1198 static 385 183 30 13 28 13 385 183 28 13 \"W/m\xc2\xb2\"\n",
         "w control 1604 \"Grado 10:\": it stands 4 pixels inside the left line of group box 1345 \"\", closer than "
         "9: 124,183 46x13 / 120,160 300x100\n"
         "w control 1198 \"W/m\xc2\xb2\": it stands 7 pixels inside the right line of group box 1345 \"\", closer "
         "than 9: 385,183 28x13 / 120,160 300x100"},
        {"a box inside another 6 pixels from its line, and a list in the inner box 9 pixels from its lines",
         kFrame + "units 6 13\ncontrol 1345 group 120 160 300 100 0 13 120 160 0 13 \"\"\n"
                  "control 1346 group 126 180 100 60 0 13 126 180 0 13 \"\"\n"
                  "control 1160 combo 135 200 82 19 80 19 135 200 82 19 \"\"\n",
         "w control 1346 \"\": it stands 6 pixels inside the left line of group box 1345 \"\", closer than 9: "
         "126,180 100x60 / 120,160 300x100"},
        {"a caption 3 pixels after a box's right line, another 4 pixels before the next box's left line",
         kFrame + "units 6 13\ncontrol 1290 group 120 255 300 90 78 13 128 255 78 13 \"GRUPPO DENOM.\"\n"
                  "control 1291 group 600 255 140 90 0 13 600 255 0 13 \"\"\n"
                  "control 1370 static 423 274 75 13 49 13 423 274 49 13 \"VAL.MED.:\"\n"
                  "control 1371 combo 504 271 60 19 60 19 504 271 60 19 \"\"\n"
                  "control 1372 static 525 300 72 13 71 13 525 300 71 13 \"CORR. SONDE:\"\n",
         "w control 1370 \"VAL.MED.:\": it stands 3 pixels after the right line of group box 1290 \"GRUPPO DENOM.\", "
         "closer than 5: 423,274 49x13 / 120,255 300x90\n"
         "w control 1372 \"CORR. SONDE:\": it stands 4 pixels before the left line of group box 1291 \"\", closer "
         "than 5: 525,300 71x13 / 600,255 140x90"},
        {"a caption 9 pixels after a box's right line, and one below the box 2 pixels after its line",
         kFrame + "units 6 13\ncontrol 1290 group 120 255 300 90 78 13 128 255 78 13 \"GRUPPO DENOM.\"\n"
                  "control 1370 static 429 274 75 13 49 13 429 274 49 13 \"VAL.MED.:\"\n"
                  "control 1371 combo 504 271 60 19 60 19 504 271 60 19 \"\"\n"
                  "control 1372 static 422 350 20 13 12 13 422 350 12 13 \"T:\"\n",
         ""},
        {"a tab row whose first tab has scrolled out of sight, the last beyond its end",
         kDialog + "units 6 13\ncontrol 1381 tab 10 80 333 30 0 0 10 80 333 30 \"\"\n"
                   "tab 1381 0 0 0 0 0 \"Prog.Temp.1\"\ntab 1381 1 40 86 76 18 \"Prog.Temp.2\"\n"
                   "tab 1381 2 276 86 76 18 \"Prog.Temp.3\"\n",
         "w control 1381 \"Prog.Temp.1\": its tab 1 is out of sight in the tab row: 0,0 0x0 / 10,80 333x30\n"
         "w control 1381 \"Prog.Temp.3\": its tab 3 is out of sight in the tab row: 276,86 76x18 / 10,80 333x30"},
        {"a tab row with every tab in sight",
         kDialog + "units 6 13\ncontrol 1381 tab 10 80 333 30 0 0 10 80 333 30 \"\"\n"
                   "tab 1381 0 14 86 76 18 \"Prog.Temp.1\"\ntab 1381 1 90 86 76 18 \"Prog.Temp.2\"\n",
         ""},
        {"a list showing its empty line selected",
         kFrame + "units 6 13\ncontrol 1336 list 169 73 510 423 0 0 169 73 510 423 \"\"\n"
                  "selected 1336 7 \"\"\n",
         "w control 1336 \"\": it shows line 7, which has no text, selected: 169,73 510x423 / 0,0 0x0"},
        {"a list showing a line of blanks selected, and one showing a line with text selected",
         kFrame + "units 6 13\ncontrol 1336 list 169 73 510 200 0 0 169 73 510 200 \"\"\n"
                  "selected 1336 2 \"   \"\n"
                  "control 1337 list 169 300 510 100 0 0 169 300 510 100 \"\"\n"
                  "selected 1337 8 \"Risultato - 0 errori, 0 avviso/i\"\n",
         "w control 1336 \"   \": it shows line 2, which has no text, selected: 169,73 510x200 / 0,0 0x0"},
        {"a tab row over the list of its page",
         kFrame + "units 6 13\ncontrol 1772 tab 362 32 261 27 0 0 362 32 261 27 \"\"\n"
                  "control 1775 listview 362 55 261 335 0 0 362 55 261 335 \"\"\n",
         "w control 1772 \"\": it overlaps control 1775 \"\": 362,32 261x27 / 362,55 261x335"},
        {"a tab row right on top of the list of its page, and a list inside a group box",
         kFrame + kBox + "units 6 13\ncontrol 1772 tab 430 32 261 23 0 0 430 32 261 23 \"\"\n"
                  "control 1775 listview 430 55 261 335 0 0 430 55 261 335 \"\"\n"
                  "control 1160 combo 140 185 105 19 105 19 140 185 105 19 \"\"\n",
         ""},
        {"a list hidden whole between two rows, which stayed where they were",
         kFrame + "units 6 13\ncontrol 1160 combo 259 185 105 19 105 19 259 185 105 19 \"\"\n"
                  "hidden 1161 combo 259 211 105 195\n"
                  "control 1162 combo 259 237 105 19 105 19 259 237 105 19 \"\"\n",
         "w control 1161 \"\": it is hidden in an empty band 33 pixels high: 259,211 105x195 / 109,204 640x33"},
        {"a row of an empty caption and a hidden list between a box's caption and its bottom line",
         kFrame + kBox + "units 6 13\ncontrol 1160 combo 259 185 105 19 105 19 259 185 105 19 \"\"\n"
                  "control 1212 static 140 214 80 13 0 13 140 214 0 13 \"\"\n"
                  "hidden 1231 combo 259 211 105 195\n",
         "w control 1212 \"\": it is hidden in an empty band 54 pixels high: 140,214 80x13 / 109,204 640x54"},
        {"the rows moved up over the hidden one, and a list hidden beside a shown row",
         kFrame + "units 6 13\ncontrol 1160 combo 259 185 105 19 105 19 259 185 105 19 \"\"\n"
                  "hidden 1161 combo 400 211 105 195\n"
                  "control 1162 combo 259 211 105 19 105 19 259 211 105 19 \"\"\n",
         ""},
        {"a row left where its group box is hidden",
         kFrame + "units 6 13\nhidden 1283 group 120 240 480 60\n"
                  "control 1285 static 140 262 80 13 70 13 140 262 70 13 \"TEMPO IMP.:\"\n"
                  "control 1347 combo 259 259 105 19 105 19 259 259 105 19 \"\"\n",
         "w control 1285 \"TEMPO IMP.:\": it stands without its frame, in the place of hidden group box 1283: "
         "140,262 70x13 / 120,240 480x60\n"
         "w control 1347 \"\": it stands without its frame, in the place of hidden group box 1283: 259,259 105x19 / "
         "120,240 480x60"},
        {"a group box hidden with everything it frames",
         kFrame + "units 6 13\nhidden 1283 group 120 240 480 60\nhidden 1347 combo 259 259 105 195\n"
                  "control 1720 static 140 320 80 13 70 13 140 320 70 13 \"TAST.PROP.:\"\n",
         ""},
        {"a form taller and wider than the frame's pane at a larger text size, which makes every form larger",
         "top Frame 0 0 0 749 603\nclient 109 0 623 570\nunits 9 19\nscrollbars 1 1 15\nform 100 109 0 940 900\n"
         "control 1001 group 118 6 922 30 0 13 118 6 0 13 \"\"\n",
         ""},
        {"a dialog whose box lines stand 6 pixels from its edges (4 dialog units)",
         "top Dialog 1144 400 300 330 200\nscreen 0 0 1280 1024\nclient 0 0 330 200\nunits 6 13\n"
         "control 65535 group 6 10 318 150 0 13 6 10 0 13 \"\"\n"
         "control 1 button 90 170 75 23 40 20 90 170 75 23 \"OK\"\n",
         "w control 0 \"\": its controls stand 6 pixels from its left edge, not 9 to 39: 6,0 318x200 / 0,0 330x200\n"
         "w control 0 \"\": its controls stand 6 pixels from its right edge, not 9 to 39: 6,0 318x200 / 0,0 "
         "330x200"},
        {"a dialog with its box 10 pixels from its left edge and its button 12 from its right",
         "top Dialog 1144 400 300 339 200\nscreen 0 0 1280 1024\nclient 0 0 339 200\nunits 6 13\n"
         "control 65535 group 10 10 300 150 0 13 10 10 0 13 \"\"\n"
         "control 1 button 252 170 75 23 40 20 252 170 75 23 \"OK\"\n",
         ""},
        {"a dialog whose controls leave 40 pixels empty at its right",
         "top Dialog 1144 400 300 360 200\nscreen 0 0 1280 1024\nclient 0 0 360 200\nunits 6 13\n"
         "control 65535 group 10 10 310 150 0 13 10 10 0 13 \"\"\n",
         "w control 0 \"\": its controls stand 40 pixels from its right edge, not 9 to 39: 10,0 310x200 / 0,0 "
         "360x200"},
        {"a dialog that centres its controls 39 pixels in",
         "top Dialog 1144 400 300 360 200\nscreen 0 0 1280 1024\nclient 0 0 360 200\nunits 6 13\n"
         "control 65535 group 39 10 282 150 0 13 39 10 0 13 \"\"\n",
         ""},
        {"a dialog at a larger text size, its controls 15 pixels from either edge (7 dialog units)",
         "top Dialog 1144 400 300 350 200\nscreen 0 0 1280 1024\nclient 0 0 350 200\nunits 8.5 17\n"
         "control 65535 group 15 10 320 150 0 13 15 10 0 13 \"\"\n",
         ""},
        {"at larger units, a caption 14 pixels inside its box's line (6 dialog units: 14.3), another 13",
         kFrame + "units 9.51 19\ncontrol 1345 group 120 160 500 100 0 19 120 160 0 19 \"\"\n"
                  "control 1604 static 134 190 68 19 68 19 134 190 68 19 \"Grado 10:\"\n"
                  "control 1605 static 133 220 68 19 68 19 133 220 68 19 \"Grado 11:\"\n",
         "w control 1605 \"Grado 11:\": it stands 13 pixels inside the left line of group box 1345 \"\", closer than "
         "14: 133,220 68x19 / 120,160 500x100"},
        {"a tall dialog that scrolls its buttons partly out of view",
         kTall + "form 229 0 0 405 760\n"
                 "control 1 button 100 690 100 34 60 30 100 690 100 34 \"OK\"\nshown 1 100 690 100 10\n"
                 "control 2 button 230 710 100 34 60 30 230 710 100 34 \"Annullare\"\nshown 2 0 0 0 0\n"
                 "control 1030 button 15 700 70 34 60 30 15 700 70 34 \"Altro\"\nshown 1030 15 700 70 0\n",
         "w control 1 \"OK\": it ends the dialog and is not whole in view as the dialog opens: 100,690 100x34 / "
         "100,690 100x10\n"
         "w control 2 \"Annullare\": it ends the dialog and is not whole in view as the dialog opens: 230,710 100x34 "
         "/ 0,0 420x700\n"
         "w control 1030 \"Altro\": it ends the dialog and is not whole in view as the dialog opens: 15,700 70x34 / "
         "0,0 420x700"},
        {"a tall dialog whose buttons stand on a row below its pane, its other controls scrolled beneath it",
         kTall + "form 229 0 0 405 739\nrow 0 630 420 70\n"
                 "control 1401 combo 100 720 290 19 100 19 100 720 290 19 \"\"\nshown 1401 0 0 0 0\n"
                 "control 1371 static 48 674 72 19 72 19 48 674 72 19 \"MISCELA.:\"\nshown 1371 48 674 72 0\n"
                 "control 1030 button 15 300 70 34 60 30 15 300 70 34 \"Altro\"\nshown 1030 15 300 70 10\n"
                 "control 1 button 100 650 100 34 60 30 100 650 100 34 \"OK\"\n"
                 "control 2 button 230 650 100 34 60 30 230 650 100 34 \"Annullare\"\n",
         ""},
        {"a tall dialog whose pane cuts a list right above its row of buttons, and a canvas that reaches below its "
         "lowest control",
         kTall + "form 229 0 -100 405 790\nrow 0 630 420 70\n"
                 "control 1401 combo 100 614 290 25 100 25 100 614 290 25 \"\"\nshown 1401 100 614 290 16\n"
                 "control 1 button 100 650 100 34 60 30 100 650 100 34 \"OK\"\n"
                 "control 2 button 230 650 100 34 60 30 230 650 100 34 \"Annullare\"\n",
         "w control 1401 \"\": the pane cuts it at its lower edge, right above the row of buttons with no line between "
         "them: 100,614 290x16 / 0,630 420x70\n"
         "w control 0 \"\": its canvas reaches 51 pixels below its lowest control, room the row of buttons leaves "
         "again: 0,639 405x51 / 0,-100 405x790"},
        {"the same list above a line atop the row, the canvas ending at the list",
         kTall + "form 229 0 -100 405 739\nrow 0 630 420 70\nline 0 630 420 2\n"
                 "control 1401 combo 100 614 290 25 100 25 100 614 290 25 \"\"\nshown 1401 100 614 290 16\n"
                 "control 1 button 100 650 100 34 60 30 100 650 100 34 \"OK\"\n"
                 "control 2 button 230 650 100 34 60 30 230 650 100 34 \"Annullare\"\n",
         ""},
        {"a dialog wider than the screen, its controls scrolling sideways on a canvas as wide as it",
         "top Dialog 229 0 30 800 500\nscreen 0 0 800 600\nclient 0 0 800 500\nunits 12 26\n"
         "form 229 0 0 900 430\nrow 0 430 800 70\nline 0 430 800 2\n"
         "control 1389 group 21 10 858 420 0 26 21 10 0 26 \"\"\n"
         "control 1 button 500 450 100 34 60 30 500 450 100 34 \"OK\"\n"
         "control 2 button 650 450 100 34 60 30 650 450 100 34 \"Annullare\"\n",
         ""},
        {"a tall dialog whose row keeps the template's room above its buttons while its pane leaves a list below",
         kTall + "form 229 0 0 405 760\nrow 0 630 420 70\nline 0 630 420 2\npane 0 0 405 630 0 130\n"
                 "control 1401 combo 100 735 290 25 100 25 100 735 290 25 \"\"\nshown 1401 0 0 0 0\n"
                 "control 1 button 100 650 100 34 60 30 100 650 100 34 \"OK\"\nonrow 1\n"
                 "control 2 button 230 650 100 34 60 30 230 650 100 34 \"Annullare\"\nonrow 2\n",
         "w control 1 \"OK\": the row keeps 18 pixels above its buttons, more than the least 6, while the pane leaves "
         "130 pixels of its controls below its lower edge: 0,632 420x18 / 0,630 405x130"},
        {"the same row with the least room above its buttons, the pane scrolling to the list and no further",
         kTall + "form 229 0 0 405 760\nrow 0 630 420 70\nline 0 630 420 2\npane 0 0 405 630 0 130\n"
                 "control 1401 combo 100 735 290 25 100 25 100 735 290 25 \"\"\nshown 1401 0 0 0 0\n"
                 "control 1 button 100 638 100 34 60 30 100 638 100 34 \"OK\"\nonrow 1\n"
                 "control 2 button 230 638 100 34 60 30 230 638 100 34 \"Annullare\"\nonrow 2\n",
         ""},
        {"a pane that scrolls past its lowest control, and sideways though its canvas is no wider than it",
         kTall + "form 229 0 0 405 760\nrow 0 630 420 70\nline 0 630 420 2\npane 0 0 405 630 8 136\n"
                 "control 1401 combo 100 735 290 25 100 25 100 735 290 25 \"\"\nshown 1401 0 0 0 0\n"
                 "control 1 button 100 638 100 34 60 30 100 638 100 34 \"OK\"\nonrow 1\n"
                 "control 2 button 230 638 100 34 60 30 230 638 100 34 \"Annullare\"\nonrow 2\n",
         "w control 0 \"\": its pane scrolls 136 pixels down, its canvas 130 pixels further than the pane shows: "
         "0,0 405x760 / 0,0 405x630\n"
         "w control 0 \"\": its pane scrolls 8 pixels across, its canvas 0 pixels wider than the pane shows: 0,0 "
         "405x760 / 0,0 405x630"},
        {"a push button the pane holds out of view beneath the row, level with OK on the row",
         kTall + "form 229 0 0 405 674\nrow 0 630 420 70\nline 0 630 420 2\npane 0 0 405 630 0 44\n"
                 "control 1228 button 40 640 150 34 120 30 40 640 150 34 \"Caricare dal modello...\"\n"
                 "shown 1228 0 0 0 0\n"
                 "control 1 button 100 638 100 34 60 30 100 638 100 34 \"OK\"\nonrow 1\n"
                 "control 2 button 230 638 100 34 60 30 230 638 100 34 \"Annullare\"\nonrow 2\n",
         ""},
        {"a dialog with its OK button beyond its client area",
         kTall + "control 1 button 100 680 100 34 60 30 100 680 100 34 \"OK\"\n",
         "w control 1 \"OK\": it reaches beyond its window's client area: 100,680 100x34 / 0,0 420x700\n"
         "w control 1 \"OK\": it ends the dialog and is not whole in view as the dialog opens: 100,680 100x34 / "
         "0,0 420x700"},
        {"a wide band that hides nothing", kFrame + "units 6 13\ncontrol 1160 combo 259 185 105 19 105 19 259 185 "
                                                   "105 19 \"\"\ncontrol 1162 combo 259 300 105 19 105 19 259 300 "
                                                   "105 19 \"\"\n",
         ""},
    };
    // Every row is checked from its own report alone and nothing is carried from one to the next,
    // so rows can be added, removed or reordered freely. What a row expects can be worked out from
    // its rectangles. For the list hidden between two rows, the upper row ends at 185 + 19 = 204
    // and the lower one begins at 237, which makes the empty band of 33 pixels. For the canvas
    // below the lowest control, the list ends at 614 + 25 = 639 and the canvas at -100 + 790 =
    // 690, which makes the 51 pixels.
    for (const auto& c : cases) {
        // It stays empty when the check finds nothing, which is exactly what a tidy row expects,
        // so both kinds of row go through the same comparison. A line break is put before each
        // finding except the first, so an expected text with several findings has breaks between
        // them and none at its end.
        std::string found;
        // The "w" stands in for the window's name and is the reason every expected text begins
        // with it. Findings are joined in the order the check returns them, so that order is part
        // of what is tested: the dialog with three buttons out of view expects 1, then 2, then
        // 1030. A finding about the window as a whole, such as a scrolled form or a dialog's
        // margins, names control 0 with an empty text.
        for (const wxtest::Finding& f : wxtest::CheckLayout(c.report))
            found += (found.empty() ? "" : "\n") + wxtest::Describe("w", f);
        // The whole text is compared, so a second finding for the same fault, a different order, a
        // changed word or a rectangle one pixel off fails the row just as a missing finding does.
        // Rewording a rule's message in the check means changing the rows that quote it. The
        // expectation does not stop the test, so one run lists every row that a change has
        // affected.
        EXPECT_EQ(found, c.finding) << c.what;
    }
}

}  // namespace

namespace {

// A frame's form whose controls begin `left` pixels in: a box, and a list hidden further in.
std::string FormBeginningAt(unsigned form, int left)
{
    // The box starts at 109 + left because the form itself starts at 109; with left = 6 it stands
    // at 115, with 12 at 121. The hidden list is 21 pixels further right than the box, so the box
    // decides the margin for any value of left. The box is 615 wide and ends at 730 or 736 for
    // those two values, inside the form's right edge at 749. The form number passed in is the one
    // a finding later names as its control.
    return "top Frame 0 0 0 749 603\nscreen 0 0 1280 1024\nunits 6 13\nclient 109 0 640 585\nform " +
        std::to_string(form) + " 109 0 640 585\ncontrol 1001 group " + std::to_string(109 + left) +
        " 6 615 30 0 13 " + std::to_string(109 + left) + " 6 0 13 \"\"\nhidden 1160 combo " +
        std::to_string(130 + left) + " 50 60 19\n";
}

// The margin is measured from the form's left edge to its leftmost control, and the first form's
// margin is the one the later forms are held to. In the second row the margins are 12, 6 and 12:
// only form 1500 is found, and form 1501 passes because it is compared with the first form, not
// with the one just before it. Hidden controls count as well, since a list at 112 makes the margin
// 112 - 109 = 3 although the visible box stands at 115.
TEST(LayoutCheckRulesTest, TheFormsOfOneFrameBeginAtOneMargin)
{
    // Unlike the table of single reports, a row here needs several, because one form alone has
    // nothing to differ from. The last row mixes in a dialog's report, which has neither a form
    // nor controls: it must be passed over without a finding.
    const struct {
        const char* what;
        // The order is significant, since the first report sets the margin the others are compared
        // with. Putting the form that begins at 6 pixels first in the second row would change the
        // reference and with it the expected finding.
        std::vector<std::string> reports;
        // The two rectangles run from where the controls begin to the form's right edge, first for
        // the form at fault and then at the margin it should have had. For a margin of 6 against
        // 12 that is 115,0 with a width of 749 - 115 = 634, and 121,0 with a width of 749 - 121 =
        // 628. The height is the form's own 585.
        std::string finding;
    } cases[] = {
        {"the protocol form and a parameter form, both 6 pixels in", {FormBeginningAt(147, 6), FormBeginningAt(1500, 6)},
         ""},
        {"the protocol form 12 pixels in, then a parameter form 6 and an input form 12",
         {FormBeginningAt(147, 12), FormBeginningAt(1500, 6), FormBeginningAt(1501, 12)},
         "w control 1500 \"\": its controls begin 6 pixels from the form's left edge, the frame's first form's 12: "
         "115,0 634x585 / 121,0 628x585"},
        {"a form whose hidden list begins further left than its box",
         {FormBeginningAt(147, 6),
          "top Frame 0 0 0 749 603\nunits 6 13\nclient 109 0 640 585\nform 1500 109 0 640 585\n"
          "control 1001 group 115 6 615 30 0 13 115 6 0 13 \"\"\nhidden 1160 combo 112 50 60 19\n"},
         "w control 1500 \"\": its controls begin 3 pixels from the form's left edge, the frame's first form's 6: "
         "112,0 637x585 / 115,0 634x585"},
        {"a dialog's report among the forms", {FormBeginningAt(147, 6), "top Dialog 1144 400 300 339 200\n"}, ""},
    };
    // All of a row's reports go into one call, because the comparison is made between them;
    // calling it once for each report would leave nothing to compare.
    for (const auto& c : cases) {
        std::string found;
        // The control number of these findings is the form's number from its "form" line, not the
        // id of a control in it, so the expected texts read "control 1500" although the box is
        // 1001 and the list 1160. A caller can use that number to look up which form is meant.
        for (const wxtest::Finding& f : wxtest::CheckFormMargins(c.reports))
            found += (found.empty() ? "" : "\n") + wxtest::Describe("w", f);
        // A row with an empty finding also guards against the first form being reported against
        // itself, or a form with an equal margin being reported at all.
        EXPECT_EQ(found, c.finding) << c.what;
    }
}

}  // namespace
