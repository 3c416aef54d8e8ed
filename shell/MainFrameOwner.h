// What the main frame asks of the application that creates it: the form row of the running window command, whose
// toolbar the frame shows. CMorv9274App implements it; the frame reaches it through the application object and,
// without one, shows the toolbar of the table's default row.
#pragma once

#include "shell/FormTable.h"

class MainFrameOwner {
public:
    // The row of the running window command (the start-up's row; the command and kind's row before it ran).
    virtual const FormRow& GetFormRow() const = 0;

protected:
    ~MainFrameOwner() = default;
};
