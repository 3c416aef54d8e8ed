// Reading "Online.tmp": one record name per group, then its values one per line.
#include "evaluation/COnlineSchema.h"

#include "drawing/ObjektArt.h"
#include "platform/TextFile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Reads a text file line by line: a name line selects the record reader, which takes a fixed run
// of lines and stores the finished record. The line and number readers report the end of the file
// as false, and that ends the whole read. An empty line still counts as a line, so an empty text
// keeps its place in a record.
bool NextLine(std::FILE* file, std::string& line)
{
    line.clear();
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n') break;
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return any;
}

// Fails only at the end of the file; a line that does not begin with a number gives 0.
bool NextInt(std::FILE* file, int& value)
{
    std::string line;
    if (!NextLine(file, line)) return false;
    // A value beyond the 32-bit range keeps its low 32 bits, so a colour written unsigned (4294967295 for "none")
    // reads as the signed value it stands for.
    value = static_cast<int>(static_cast<unsigned int>(std::strtoll(line.c_str(), nullptr, 10)));
    return true;
}

}  // namespace

bool COnlineSchema::ReadFile(const char* path)
{
    m_Rahmen.RemoveAll();
    m_Platzhalter.RemoveAll();
    std::FILE* file = platform::OpenRegularForReading(path);
    if (file == nullptr) return false;
    bool ok = true;
    std::string name;
    while (ok && NextLine(file, name)) {
        switch (drawing::ObjektArtOf(name)) {
        case drawing::ObjektArt::OnlineRahmen: ok = ReadRahmen(file); break;
        case drawing::ObjektArt::OnlinePlatzhLinks: ok = ReadPlatzhalter(file, 0); break;
        case drawing::ObjektArt::OnlinePlatzhRechts: ok = ReadPlatzhalter(file, 1); break;
        default: ok = false; break;
        }
    }
    std::fclose(file);
    return ok;
}

// Corners come as x and y in turn: x0, y0, x1, y1 and so on. The frame is added only once all
// eight values are there.
bool COnlineSchema::ReadRahmen(std::FILE* file)
{
    OnlineRahmen rahmen;
    for (int i = 0; i < 4; ++i)
        if (!NextInt(file, rahmen.x[i]) || !NextInt(file, rahmen.y[i])) return false;
    m_Rahmen.Add(rahmen);
    return true;
}

bool COnlineSchema::ReadPlatzhalter(std::FILE* file, int anchor)
{
    OnlinePlatzhalter p;
    p.anchor = anchor;
    std::string text;
    std::string face;
    std::string style;
    // The short-circuit chain reads in the order of the file, so its terms must not be rearranged:
    // the size comes before the alignment, and the style name after both.
    if (!NextLine(file, text) || !NextInt(file, p.x) || !NextInt(file, p.y) || !NextLine(file, face) ||
        !NextInt(file, p.font.size) || !NextInt(file, p.font.align) || !NextLine(file, style) ||
        !NextInt(file, p.font.color) || !NextInt(file, p.font.backColor))
        return false;
    p.text = text.c_str();
    p.font.faceName = face.c_str();
    p.font.styleName = style.c_str();
    m_Platzhalter.Add(p);
    return true;
}
