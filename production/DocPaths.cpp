// The paths of the documentation export.
#include "production/DocPaths.h"

#include "production/TargetFolders.h"
#include "resources/ProductionTexts.h"

namespace doc {

CString DefaultPath(const StartContext& start, const CString& storedFolder, const char* folderName,
                    const char* extension)
{
    CString name = FileNameOf(start.engPath);
    name = start.engPath.IsEmpty() || name.GetLength() < 4 ? CString(ui::kCompilerDefaultName)
                                                           : name.Left(name.GetLength() - 4);
    CString folder = storedFolder;
    if (folder.IsEmpty()) {
        // The name shown; the run reaches the folder only through the one it opened (production::OpenedFolderAt).
        folder = production::ExportBase(start.xmlPath) + "/" + folderName;
    }
    return folder + "/" + name + "." + extension;
}

}  // namespace doc
