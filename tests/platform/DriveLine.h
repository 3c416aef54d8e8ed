// A control as wnddrive's lines and argument lists name it: by the id the form gives it.
#pragma once

#include <string>

namespace testsupport {

// A control id as wnddrive takes it.
inline std::string IdText(int id)
{
    return std::to_string(id);
}

// A wnddrive line for a control: the verb, the control's id and the verb's further arguments.
inline std::string DriveLine(const char* verb, int id, const std::string& rest = {})
{
    return std::string(verb) + " " + IdText(id) + (rest.empty() ? "" : " " + rest);
}

}  // namespace testsupport
