#pragma once
// libcurl, opened on the first request instead of linked: the game starts without mapping it
// and the two dozen libraries it pulls in (TLS, LDAP, Kerberos, SSH, ...). Only its headers
// are compiled against; every call goes through the table below. Internal to engine/net.
#include <curl/curl.h>

#include <string>

namespace Engine::Net {

#define DENTIST_CURL_FUNCTIONS(X)                                                              \
    X(global_init) X(easy_init) X(easy_setopt) X(easy_getinfo) X(easy_strerror) X(easy_cleanup) \
    X(slist_append) X(slist_free_all) X(multi_init) X(multi_add_handle) X(multi_remove_handle)  \
    X(multi_perform) X(multi_info_read) X(multi_poll) X(multi_wakeup) X(multi_strerror)         \
    X(multi_cleanup)

// The functions of a loaded libcurl, by their names without "curl_".
struct CurlApi {
#define DENTIST_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
    DENTIST_CURL_FUNCTIONS(DENTIST_CURL_POINTER)
#undef DENTIST_CURL_POINTER
};

// The library, opened and globally initialised on the first call; null with `error` saying
// why when it is missing or lacks a function (the next call tries again). A loaded table
// stays valid for the whole process. Thread-safe.
const CurlApi* Curl(std::string& error);

// The file Curl() opens, "libcurl.so.4" unless set. Tests point it at a missing file to see
// the failure; a later call with the old name finds the table loaded before.
void SetCurlLibraryName(std::string fileName);

}  // namespace Engine::Net
