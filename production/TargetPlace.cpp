// The place check of a target before the question whether it is replaced.
#include "production/TargetPlace.h"

#include "platform/Win32File.h"

namespace production {

TargetPlace JudgeTarget(const platform::OpenedFolder& folder, const CString& name, const char* consequence)
{
    const platform::PlaceVerdict place = folder.JudgePlace(name);
    if (place.Takes())
        return place.exists ? TargetPlace::Replaced : TargetPlace::Free;
    platform::WriteCause cause = place.cause;
    // A folder that did not open gives its error alone: the cause is looked for on the way to the file (a file where
    // a folder goes), as a write there looks for it.
    if (!folder.IsOpen() && cause.kind == platform::CauseKind::System)
        cause = platform::CauseOfFailure(cause.error, folder.PathOf(name).GetString());
    folder.TellUnwritten(name, cause, consequence);
    return TargetPlace::Refused;
}

}  // namespace production
