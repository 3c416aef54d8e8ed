// A drawing export for the end-to-end tests: input 1 and two comparisons whose values come from it, each with its
// library frame and designation text, and the four lines between them. Each function object begins a line of its
// own with "\n  <object>" (the input does not), so that a test can count them.
#pragma once

#include <string>

namespace testsupport {

inline std::string TwoComparisonsDrawing()
{
    auto group = [](int id, const char* type, const std::string& name, const std::string& inner) {
        return "<groupobject><type>" + std::string(type) + "</type><id>" + std::to_string(id) + "</id><name>" + name +
            "</name>" + inner + "</groupobject>\n";
    };
    auto caught = [](int line) { return "<catchobject><lineID>" + std::to_string(line) + "</lineID></catchobject>"; };
    auto line = [](int id) {
        return "<object><type>polylinie</type><id>" + std::to_string(id) +
            "</id><name>Linie</name><point><x>0</x><y>0</y></point></object>\n";
    };
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n";
    xml += "<object><type>rectangle</type><id>700</id><name>Eingang$1</name>\n" +
        group(701, "rectangle", "Biblio-Vers 11", "") + group(702, "text", "Bezeichnung", "<string>F</string>") +
        group(703, "text", "Index", "<string>1</string>") +
        group(704, "polylinie", "Eingang",
              "<catchobject><lineID>900</lineID><lineID>901</lineID><lineID>902</lineID><lineID>903</lineID>"
              "</catchobject>") +
        "</object>\n";
    for (int k = 0; k < 2; ++k) {
        const int id = 500 + 20 * k;
        xml += "\n  <object><type>rectangle</type><id>" + std::to_string(id) + "</id><name>Vergleich$" +
            std::to_string(k) + "</name>\n" + group(id + 1, "rectangle", "Biblio-Vers 11", "") +
            group(id + 2, "polylinie", "Freigabe Funktion", "") +
            group(id + 3, "polylinie", "Wert a", caught(900 + 2 * k)) +
            group(id + 4, "polylinie", "Wert b", caught(901 + 2 * k)) + group(id + 5, "polylinie", "Ergebnis", "") +
            group(id + 6, "polylinie", "Ergebnis invers", "") +
            group(id + 7, "text", "Bezeichnung", "<string>Bezeichnung</string>") + "  </object>\n";
    }
    for (int id = 900; id <= 903; ++id)
        xml += line(id);
    xml += "</output>\n";
    return xml;
}

}  // namespace testsupport
