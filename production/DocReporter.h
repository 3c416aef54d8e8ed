// DocReporter: receives the progress of a run of the parameter documentation (DocRun and the sections it writes).
#pragma once

#include "platform/CString.h"

class DocReporter {
public:
    virtual ~DocReporter() = default;
    // A status position (0 to 240) and its text.
    virtual void Status(int position, const CString& text) = 0;
};
