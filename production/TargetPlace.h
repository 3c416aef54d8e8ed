// The place of a target the compile or the documentation export writes, judged before the person is asked whether a
// file there is replaced.
#pragma once

#include "platform/CString.h"
#include "platform/OpenedFolder.h"

namespace production {

// What the one place check every write makes (platform::OpenedFolder::JudgePlace) says of a target: nothing stands
// there, a file stands there that the write may replace (the person is asked first), or the write would refuse the
// place.
enum class TargetPlace { Free, Replaced, Refused };

// Judges the target name in its folder as the run opened it. A place the write would refuse (a read-only file,
// whoever's it is; one the folder's sticky bit keeps for another user; a link, a folder or what is no regular file
// there; a folder that is not there) is told now in one line, its cause and the step that clears the way, with what
// is lost (consequence), so that no question is asked whose yes could not be done. Nothing more is told where the
// folder was refused for another user's link on its way, whose line has been told.
TargetPlace JudgeTarget(const platform::OpenedFolder& folder, const CString& name, const char* consequence);

}  // namespace production
