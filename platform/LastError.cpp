// Thread-local last error code.
#include "platform/LastError.h"

namespace {
// Each thread has its own code, ERROR_SUCCESS until it sets one.
thread_local DWORD t_lastError = ERROR_SUCCESS;
}

DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD code) { t_lastError = code; }
