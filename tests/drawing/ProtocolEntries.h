// The entries of the drawing evaluation's protocol as the program stores them, for the tests that compare protocols.
// A finding's entry is built from its row of the catalog, so a changed text is changed in the row only.
#pragma once

#include "resources/ProtocolFindings.h"

#include <cstdio>
#include <string>
#include <utility>

namespace protocoltest {

// One entry as stored: the code and the text's length, each in eight places, then the text; each line ends in CR LF.
inline std::string Entry(int code, const std::string& text)
{
    char head[64];
    std::snprintf(head, sizeof head, "%8d\r\n%8d\r\n", code, static_cast<int>(text.size()));
    return head + text + "\r\n";
}

// The finding's text with the values put into it.
template <typename... Values>
std::string TextOf(const protocol::Finding& finding, Values... values)
{
    return protocol::Text(finding, values...).str();
}

// The finding as a writer hands it to the protocol: its code and its text with the values put into it.
template <typename... Values>
std::pair<int, std::string> Written(const protocol::Finding& finding, Values... values)
{
    return {protocol::Number(finding), TextOf(finding, values...)};
}

// The entry the evaluation writes for the finding, with the values put into its text.
template <typename... Values>
std::string Entry(const protocol::Finding& finding, Values... values)
{
    return Entry(protocol::Number(finding), TextOf(finding, values...));
}

}  // namespace protocoltest
