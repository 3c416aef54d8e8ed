// The stand-in for the curl library that the parser library names for its network access (drawing/CMakeLists.txt
// says why the program carries it). The import never lets the parser read anything outside the document, so no
// transfer is ever asked for; should one be, it fails at once: no handle is made, and every request answers with
// an error, as curl does when it cannot start a transfer.
#include <cstdarg>
#include <cstddef>

namespace {

constexpr int kFailedInit = 2;  // CURLE_FAILED_INIT
constexpr int kBadHandle = 1;   // CURLM_BAD_HANDLE

}  // namespace

#define STANDIN extern "C" __attribute__((visibility("default")))

// The parser library starts the curl library with its own; that start always succeeds here, with nothing to set up.
STANDIN int curl_global_init(long) { return 0; }
STANDIN void curl_global_cleanup() {}

STANDIN void* curl_easy_init() { return nullptr; }
STANDIN void curl_easy_cleanup(void*) {}
STANDIN int curl_easy_setopt(void*, int, ...) { return kFailedInit; }
STANDIN int curl_easy_getinfo(void*, int, ...) { return kFailedInit; }

STANDIN void* curl_multi_init() { return nullptr; }
STANDIN int curl_multi_cleanup(void*) { return kBadHandle; }
STANDIN int curl_multi_add_handle(void*, void*) { return kBadHandle; }
STANDIN int curl_multi_remove_handle(void*, void*) { return kBadHandle; }
STANDIN int curl_multi_perform(void*, int* running)
{
    if (running)
        *running = 0;
    return kBadHandle;
}
STANDIN int curl_multi_fdset(void*, void*, void*, void*, int* maxFd)
{
    if (maxFd)
        *maxFd = -1;
    return kBadHandle;
}
STANDIN int curl_multi_timeout(void*, long* timeout)
{
    if (timeout)
        *timeout = -1;
    return kBadHandle;
}
STANDIN void* curl_multi_info_read(void*, int* queued)
{
    if (queued)
        *queued = 0;
    return nullptr;
}

STANDIN void* curl_slist_append(void*, const char*) { return nullptr; }
STANDIN void curl_slist_free_all(void*) {}
