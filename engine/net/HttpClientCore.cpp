/*
 * Runs HTTP GETs on libcurl's multi interface in a worker thread and publishes their outcome on
 * the thread that calls Poll. Get prepares a transfer and queues it in incoming_; WorkerLoop
 * drives it while OnHeader and OnBody fill it, then returns it through completed_; Poll finalizes
 * it and runs the callback. The queues incoming_, aborts_ and completed_ and the flag stopping_
 * are guarded by mutex_. While the worker runs, active_ is its own, whereas inFlight_,
 * activeFiles_ and callbackQueue_ belong to the calling thread and take no lock. Shutdown joins
 * the worker before undoing what is left.
 */
#include "engine/net/HttpClientCore.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"

namespace Engine::Net {

// One transfer's working state. The worker owns the non-atomic fields from the moment it
// takes the transfer until it hands it back through completed_; the main thread reads the
// atomics at any time for progress.
struct HttpTransfer {
    // Abort names a transfer by this number, so an abort that arrives after completion simply
    // matches nothing in active_.
    std::uint64_t id = 0;
    std::shared_ptr<HttpRequest> request;
    // Lets the static callbacks reach libcurl without the client.
    const CurlApi* curl = nullptr;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    // True while the easy handle is in the multi set; it must then be removed before it is cleaned
    // up.
    bool added = false;

    bool toFile = false;
    // 0 means no limit.
    std::uint64_t maxBodyBytes = 0;
    std::string filePath;
    // The body is written here and renamed to filePath on success, so a partial download does not
    // show under the final name.
    std::string partPath;
    std::string fileKey;

    std::FILE* file = nullptr;
    // Records the attempt, not an open file: it stays true after a failed open and after closing.
    bool fileOpened = false;
    bool firstWrite = true;
    bool discardBody = false;
    std::string body;
    std::map<std::string, std::string> headers;
    CURLcode result = CURLE_OK;
    std::string localError;  // set by our own callbacks; wins over libcurl's text
    // -1 when the length is unknown, which skips the completeness check in Finalize.
    curl_off_t contentLength = -1;
    // libcurl writes into this buffer during the transfer, so it must live as long as the easy
    // handle.
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Counts the bytes of discarded error pages too.
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::int64_t> total{0};
    std::atomic<long> responseCode{0};
};

namespace {

constexpr const char* kUserAgent = "dentist-engine/1";

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

std::string ToLower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool IsHttps(const std::string& url) { return ToLower(url.substr(0, 8)) == "https://"; }

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

void ValidateOptions(const HttpOptions& options) {
    if (options.connectTimeoutSeconds < 0) throw std::invalid_argument("options.connectTimeoutSeconds");
    if (options.stallTimeoutSeconds < 0) throw std::invalid_argument("options.stallTimeoutSeconds");
    if (options.maxRedirects < 0) throw std::invalid_argument("options.maxRedirects");
    for (const auto& [name, value] : options.headers) {
        // A line break would let a value smuggle in headers of its own.
        if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name))
            throw std::invalid_argument("options.headers (name '" + name + "')");
        if (HasLineBreak(value)) throw std::invalid_argument("options.headers (value of '" + name + "')");
    }
}

// Gives different spellings of a path the same key: "a/../b.bin" and "b.bin" both become the
// absolute path of b.bin. The path is normalised as text, so the file need not exist yet.
std::string FileKey(const std::string& path) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

void RemovePart(const HttpTransfer& transfer) {
    if (!transfer.toFile) return;
    std::error_code ec;
    // A file that does not exist is not an error here, so this can run for transfers that never
    // opened one.
    std::filesystem::remove(transfer.partPath, ec);
    if (ec) Log::Warning("HttpClient: could not remove " + transfer.partPath + ": " + ec.message());
}

bool OpenPart(HttpTransfer& t) {
    // Set before anything can fail, so OnBody does not try to open the file again for a later
    // chunk.
    t.fileOpened = true;
    std::error_code ec;
    auto parent = std::filesystem::path(t.partPath).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) {
        t.localError = "file: cannot create folder " + parent.string() + ": " + ec.message();
        return false;
    }
    // "wb" empties a .part file left behind by an earlier run.
    t.file = std::fopen(t.partPath.c_str(), "wb");
    if (!t.file) {
        t.localError = "file: cannot write " + t.partPath + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// Flushes to the disk before the rename, so a crash right after cannot leave an empty
// file under the final name.
void ClosePart(HttpTransfer& t, bool keep) {
    // Does nothing without an open file. With keep false the file is about to be removed, so
    // flushing and its errors do not matter. The localError checks preserve the first failure,
    // which is the one that explains the rest.
    if (!t.file) return;
    if (keep && (std::fflush(t.file) != 0 || ::fsync(fileno(t.file)) != 0) && t.localError.empty())
        t.localError = "file: cannot write " + t.partPath + ": " + std::strerror(errno);
    if (std::fclose(t.file) != 0 && keep && t.localError.empty())
        t.localError = "file: cannot write " + t.partPath + ": " + std::strerror(errno);
    t.file = nullptr;
}

// Repeated Content-Length headers arrive joined with ", "; they are fine only when all agree.
bool OneLength(const std::string& joined) {
    // "5, 5" gives true and "5, 6" gives false. Values are compared as text, after trimming.
    std::string first;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = joined.find(',', start);
        std::string value = Trim(std::string_view(joined).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (first.empty()) first = value;
        else if (value != first) return false;
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

// Called by libcurl on the worker thread for each chunk of the body. Returning anything but the
// chunk's length makes libcurl fail the transfer, and localError then supplies the message.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<HttpTransfer*>(user);
    std::size_t length = size * count;
    try {
        // Done once, at the first chunk, when the response's headers have been collected.
        if (t.firstWrite) {
            t.firstWrite = false;
            long code = 0;
            t.curl->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
            // An error page must never reach the cache, not even as a .part file.
            t.discardBody = t.toFile && code >= 400;
            // Two lengths that disagree leave no way to tell a complete body from a cut one.
            if (auto it = t.headers.find("content-length"); it != t.headers.end() && !OneLength(it->second)) {
                t.localError = "network: conflicting Content-Length headers (" + it->second + ")";
                return 0;
            }
        }
        const std::uint64_t received = t.received.fetch_add(length, std::memory_order_relaxed) + length;
        // Checked before the chunk is stored. With a limit of 100 and 60 bytes received, a chunk
        // of 50 makes 110 and is refused; exactly 100 passes.
        if (t.maxBodyBytes > 0 && received > t.maxBodyBytes) {
            t.localError = "refused: the body runs past the expected " + std::to_string(t.maxBodyBytes) + " bytes";
            t.body.clear();
            return 0;  // ends the transfer
        }
        if (t.discardBody) return length;
        if (!t.toFile) {
            t.body.append(data, length);
            return length;
        }
        if (!t.fileOpened && !OpenPart(t)) return 0;
        // Reached with no file only after an earlier attempt to open it failed.
        if (!t.file) return 0;
        if (std::fwrite(data, 1, length, t.file) != length) {
            t.localError = "file: cannot write " + t.partPath + ": " + std::strerror(errno);
            return 0;
        }
        return length;
    } catch (...) {
        t.localError = "network: out of memory receiving the body";
        return 0;  // libcurl cannot carry an exception: fail the transfer instead
    }
}

// Receives one complete header line per call. As in OnBody, a return value other than the length
// fails the transfer.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<HttpTransfer*>(user);
    std::size_t length = size * count;
    try {
        std::string_view line(data, length);
        if (line.substr(0, 5) == "HTTP/") {
            // Each response of a redirect chain starts over: only the last one's headers count.
            t.headers.clear();
            auto space = line.find(' ');
            if (space != std::string_view::npos) {
                // In "HTTP/1.1 404 Not Found" the three characters after the first space are
                // "404".
                long code = std::strtol(std::string(line.substr(space + 1, 3)).c_str(), nullptr, 10);
                t.responseCode.store(code, std::memory_order_relaxed);
            }
            return length;
        }
        auto colon = line.find(':');
        // The blank line that ends the headers has no colon; returning its length accepts it.
        if (colon == std::string_view::npos) return length;
        std::string name = ToLower(Trim(line.substr(0, colon)));
        std::string value = Trim(line.substr(colon + 1));
        // Names are lower-cased so that lookups such as "content-length" work for any spelling.
        // Repeated headers are joined: values "a" and "b" become "a, b".
        auto [it, inserted] = t.headers.emplace(name, value);
        if (!inserted) it->second += ", " + value;
        return length;
    } catch (...) {
        t.localError = "network: out of memory reading the headers";
        return 0;
    }
}

int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<HttpTransfer*>(user);
    // libcurl reports 0 here as long as the size is unknown.
    t.total.store(downloadTotal, std::memory_order_relaxed);
    // Any other value would make libcurl abort the transfer.
    return 0;
}

std::string NetworkError(const HttpTransfer& t) {
    // Local errors carry their own prefix, such as "file:" or "refused:", and are returned
    // unchanged. The error buffer may be empty, in which case libcurl's general text for the
    // result code is used.
    if (!t.localError.empty()) return t.localError;
    std::string text = t.errorBuffer[0] ? Trim(t.errorBuffer) : t.curl->easy_strerror(t.result);
    return "network: " + text;
}

}  // namespace

HttpClientCore::HttpClientCore() = default;

// libcurl and the worker wait for the first request: a client that is only constructed (as
// the game's is at start-up) costs neither the library's loading nor a thread.
bool HttpClientCore::Start(std::string& error) {
    // multi_ is set only once the library is loaded, so it stands for the whole start-up. After a
    // failure it stays null, and the next Get tries again.
    if (multi_) return true;
    if (!curl_) curl_ = Curl(error);
    if (!curl_) return false;
    multi_ = curl_->multi_init();
    if (!multi_) {
        error = "libcurl could not create a transfer set";
        return false;
    }
    // Started last because WorkerLoop reads curl_ and multi_ without a lock.
    worker_ = std::thread([this] { WorkerLoop(); });
    return true;
}

HttpClientCore::~HttpClientCore() { Shutdown(); }

// The request does not enter inFlight_, so Poll will not finalize it; its final state is set here.
void HttpClientCore::FailAtOnce(HttpRequest& request, std::string error) {
    Log::Error("HTTP GET " + request.url_ + " not started: " + error);
    request.done_ = true;
    request.error_ = std::move(error);
}

std::shared_ptr<HttpRequest> HttpClientCore::Get(const std::string& url, HttpOptions options) {
    // Throws before a request or handle exists, so there is nothing to undo.
    ValidateOptions(options);
    // The weak reference keeps a request held by the caller from prolonging the core's life.
    std::shared_ptr<HttpRequest> request(new HttpRequest(url, std::move(options), weak_from_this()));
    // The parameter has been moved from, so the options are read through the request from here on.
    const HttpOptions& o = request->options_;

    if (shutDown_) {
        FailAtOnce(*request, "network: the HTTP client is not running");
        return request;
    }
    if (o.requireHttps && !IsHttps(url)) {
        FailAtOnce(*request, "refused: only https addresses are allowed: " + url);
        return request;
    }

    auto transfer = std::make_shared<HttpTransfer>();
    transfer->id = nextId_++;
    transfer->request = request;
    transfer->maxBodyBytes = o.maxBodyBytes;
    if (!o.filePath.empty()) {
        transfer->toFile = true;
        transfer->filePath = o.filePath;
        transfer->partPath = o.filePath + ".part";
        transfer->fileKey = FileKey(o.filePath);
        // Two downloads into one .part file would corrupt each other.
        if (activeFiles_.count(transfer->fileKey)) {
            FailAtOnce(*request, "file: a download into " + o.filePath + " is already running");
            return request;
        }
    }

    if (std::string why; !Start(why)) {
        FailAtOnce(*request, "network: " + why);
        return request;
    }
    CURL* easy = curl_->easy_init();
    if (!easy) {
        FailAtOnce(*request, "network: libcurl could not create a transfer");
        return request;
    }
    transfer->curl = curl_;
    transfer->easy = easy;
    // libcurl stores this raw pointer. It stays valid because inFlight_ shares ownership of the
    // transfer until Poll or Shutdown is done with it.
    HttpTransfer* t = transfer.get();
    // The same list applies to redirects, so an https-only request cannot be led on to plain http.
    const char* protocols = o.requireHttps ? "https" : "http,https";
    bool ok = true;
    // One failure keeps ok false, and later calls cannot set it back, so a single check after all
    // options is enough.
    auto set = [&](CURLcode code) { ok = ok && code == CURLE_OK; };
    set(curl_->easy_setopt(easy, CURLOPT_URL, url.c_str()));
    set(curl_->easy_setopt(easy, CURLOPT_HTTPGET, 1L));
    set(curl_->easy_setopt(easy, CURLOPT_PRIVATE, t));
    set(curl_->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
    set(curl_->easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer));
    set(curl_->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols));
    set(curl_->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols));
    set(curl_->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, o.followRedirects ? 1L : 0L));
    set(curl_->easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(o.maxRedirects)));
    set(curl_->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(o.connectTimeoutSeconds)));
    // Ends a transfer that stays below 1 byte per second for this many seconds. With 0 neither
    // option is set, and a slow download that keeps moving is not cut off.
    if (o.stallTimeoutSeconds > 0) {
        set(curl_->easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L));
        set(curl_->easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(o.stallTimeoutSeconds)));
    }
    set(curl_->easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent));
    set(curl_->easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody));
    set(curl_->easy_setopt(easy, CURLOPT_WRITEDATA, t));
    set(curl_->easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader));
    set(curl_->easy_setopt(easy, CURLOPT_HEADERDATA, t));
    set(curl_->easy_setopt(easy, CURLOPT_NOPROGRESS, 0L));
    set(curl_->easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress));
    set(curl_->easy_setopt(easy, CURLOPT_XFERINFODATA, t));
    for (const auto& [name, value] : o.headers) {
        // "Name:" alone would tell libcurl to drop the header; "Name;" sends it empty.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        // On failure slist_append returns null and leaves the old list intact, so headerList keeps
        // its head for ReleaseTransfer to free.
        curl_slist* grown = curl_->slist_append(t->headerList, line.c_str());
        if (!grown) {
            ok = false;
            break;
        }
        t->headerList = grown;
    }
    if (t->headerList) set(curl_->easy_setopt(easy, CURLOPT_HTTPHEADER, t->headerList));
    if (!ok) {
        ReleaseTransfer(*t);
        FailAtOnce(*request, "network: libcurl refused the request options");
        return request;
    }

    // The path is reserved only after the last early return, so a request that fails to start does
    // not block it.
    if (transfer->toFile) activeFiles_.insert(transfer->fileKey);
    inFlight_.push_back(transfer);
    {
        // Once the lock is released the worker may already be using the transfer, so its
        // non-atomic fields are not touched after this.
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(transfer));
    }
    // Interrupts the worker's multi_poll, which could otherwise wait up to a second before it sees
    // the new transfer.
    curl_->multi_wakeup(Multi(multi_));
    return request;
}

void HttpClientCore::Abort(HttpRequest& request) {
    if (request.done_ || request.abortRequested_) return;
    // Finalize looks at this flag first, so the request ends as "aborted" even if the transfer
    // finishes well in the meantime. It becomes done in a later Poll or in Shutdown, not here.
    request.abortRequested_ = true;
    for (const auto& transfer : inFlight_) {
        if (transfer->request.get() != &request) continue;
        {
            std::lock_guard lock(mutex_);
            aborts_.push_back(transfer->id);
        }
        curl_->multi_wakeup(Multi(multi_));
        return;
    }
}

void HttpClientCore::QueueCallback(const std::shared_ptr<HttpRequest>& request) {
    // The flag keeps a request from being queued twice, which would matter when its callback is
    // replaced before the next Poll.
    if (shutDown_ || request->callbackQueued_) return;
    request->callbackQueued_ = true;
    callbackQueue_.push_back(request);
}

// The order matters: the easy handle leaves the multi set before cleanup, and the header list is
// freed last because libcurl does not copy it. Cleared pointers make a second call harmless, as
// when Shutdown meets a transfer the worker has already released.
void HttpClientCore::ReleaseTransfer(HttpTransfer& t) {
    if (t.easy) {
        if (t.added) curl_->multi_remove_handle(Multi(multi_), t.easy);
        t.added = false;
        curl_->easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    if (t.headerList) {
        curl_->slist_free_all(t.headerList);
        t.headerList = nullptr;
    }
}

void HttpClientCore::WorkerLoop() {
    CURLM* multi = Multi(multi_);
    // Hands a transfer back to the main thread; from here on only Poll touches it.
    auto complete = [&](const std::shared_ptr<HttpTransfer>& t, CURLcode result) {
        t->result = result;
        long code = 0;
        // The easy handle is read here because ReleaseTransfer destroys it. A code of 0 means no
        // response was seen, so the stored value is left alone.
        curl_->easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
        if (code != 0) t->responseCode.store(code, std::memory_order_relaxed);
        curl_->easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &t->contentLength);
        ReleaseTransfer(*t);
        // The slow flush to disk happens on the worker, before the transfer is handed over, and
        // does not hold up the thread that calls Poll.
        ClosePart(*t, result == CURLE_OK && t->localError.empty());
        {
            std::lock_guard lock(mutex_);
            completed_.push_back(t);
        }
        active_.erase(std::remove(active_.begin(), active_.end(), t), active_.end());
    };

    for (;;) {
        std::vector<std::shared_ptr<HttpTransfer>> incoming;
        std::vector<std::uint64_t> aborts;
        {
            std::lock_guard lock(mutex_);
            // Transfers still in active_ are left for Shutdown, which cleans up after joining.
            if (stopping_) break;
            // Swapping the queues into locals keeps the lock short: no libcurl call runs while it
            // is held.
            incoming.swap(incoming_);
            aborts.swap(aborts_);
        }
        for (auto& t : incoming) {
            CURLMcode code = curl_->multi_add_handle(multi, t->easy);
            if (code != CURLM_OK) {
                // The failed transfer still goes through complete, so Poll reports it like any
                // other. Its added flag is still false, so it is not removed from a set it never
                // joined.
                active_.push_back(t);
                t->localError = std::string("network: ") + curl_->multi_strerror(code);
                complete(t, CURLE_FAILED_INIT);
                continue;
            }
            t->added = true;
            active_.push_back(std::move(t));
        }
        // Handled after the new transfers, so that a request started and aborted before the worker
        // woke is found in active_.
        for (std::uint64_t id : aborts) {
            auto found = std::find_if(active_.begin(), active_.end(), [&](const auto& t) { return t->id == id; });
            // Passes a copy of the shared pointer, because complete erases the element that found
            // points to.
            if (found != active_.end()) complete(std::shared_ptr<HttpTransfer>(*found), CURLE_ABORTED_BY_CALLBACK);
        }

        int running = 0;
        CURLMcode performed = curl_->multi_perform(multi, &running);
        if (performed != CURLM_OK) Log::Error(std::string("HttpClient: ") + curl_->multi_strerror(performed));
        int left = 0;
        while (CURLMsg* message = curl_->multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            HttpTransfer* raw = nullptr;
            curl_->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
            // Copied out before complete runs, since removing the handle from the set invalidates
            // the message.
            CURLcode result = message->data.result;
            auto found = std::find_if(active_.begin(), active_.end(), [&](const auto& t) { return t.get() == raw; });
            if (found != active_.end()) complete(std::shared_ptr<HttpTransfer>(*found), result);
        }

        // Sleeps until a socket is ready, a wakeup arrives or 1000 ms pass. A wakeup sent while
        // the worker is busy is remembered and ends the next wait at once, so queued work is not
        // overlooked.
        CURLMcode polled = curl_->multi_poll(multi, nullptr, 0, 1000, nullptr);
        if (polled != CURLM_OK) {
            Log::Error(std::string("HttpClient: ") + curl_->multi_strerror(polled));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));  // do not spin on a broken set
        }
    }
}

void HttpClientCore::Finalize(HttpTransfer& t) {
    HttpRequest& request = *t.request;
    // The worker pushed this transfer under mutex_ and Poll took it under the same mutex, so its
    // plain fields can be read here without a lock.
    long code = t.responseCode.load();
    request.responseCode_ = code;
    request.received_ = t.received.load();
    request.total_ = t.total.load();
    request.headers_ = std::move(t.headers);

    std::string error;
    bool keepBody = false;
    // The first matching case decides the error: an abort, then a transfer failure, then the HTTP
    // status, then a short body. Only a transfer that passes them all has its file moved into
    // place.
    if (request.abortRequested_) {
        error = "aborted";
    } else if (t.result != CURLE_OK || !t.localError.empty()) {
        error = NetworkError(t);
    } else if (code >= 400) {
        // Status 404 gives "http 404". The body is kept so the caller can read the server's error
        // page; for file targets OnBody has already discarded it.
        error = "http " + std::to_string(code);
        keepBody = true;
    } else if (t.contentLength >= 0 && request.received_ != static_cast<std::uint64_t>(t.contentLength)) {
        // With 1000 bytes announced and 600 received, the message reads "network: body ended after
        // 600 of 1000 bytes".
        error = "network: body ended after " + std::to_string(request.received_) + " of " +
                std::to_string(t.contentLength) + " bytes";
    } else if (t.toFile) {
        // An empty body never opened the .part file; the download still names a file.
        if (!t.fileOpened && OpenPart(t)) ClosePart(t, true);
        // The .part file lies in the same folder as its target, and the rename replaces an
        // existing file of that name.
        std::error_code ec;
        if (!t.localError.empty()) {
            error = t.localError;
        } else if (std::filesystem::rename(t.partPath, t.filePath, ec); ec) {
            error = "file: cannot move " + t.partPath + " to " + t.filePath + ": " + ec.message();
        }
    }

    if (!error.empty()) {
        RemovePart(t);
        if (!keepBody) t.body.clear();
        if (error != "aborted") Log::Warning("HTTP GET " + request.url_ + " failed: " + error);
    }
    request.body_ = std::move(t.body);
    request.error_ = std::move(error);
    request.succeeded_ = request.error_.empty();
    request.done_ = true;
    // The path is freed only after the .part file has been renamed or removed, so a new download
    // into it cannot meet the old one.
    if (t.toFile) activeFiles_.erase(t.fileKey);
}

void HttpClientCore::Poll() {
    if (polling_) {
        Log::Warning("HttpClient::Poll called from inside a completion callback; ignored");
        return;
    }
    polling_ = true;
    // Clears the flag on each way out of Poll, including the early return after a shutdown.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{polling_};

    // Copies the progress into the requests. Relaxed loads suffice because the numbers serve
    // display only; Finalize sets the final ones.
    for (const auto& t : inFlight_) {
        t->request->received_ = t->received.load(std::memory_order_relaxed);
        t->request->total_ = t->total.load(std::memory_order_relaxed);
        t->request->responseCode_ = t->responseCode.load(std::memory_order_relaxed);
    }

    std::vector<std::shared_ptr<HttpTransfer>> completed;
    {
        std::lock_guard lock(mutex_);
        completed.swap(completed_);
    }
    // Everything that completed is finalized before the first callback runs, so a callback sees
    // the other finished requests as done too.
    for (const auto& t : completed) {
        Finalize(*t);
        inFlight_.erase(std::remove(inFlight_.begin(), inFlight_.end(), t), inFlight_.end());
        if (t->request->callback_) QueueCallback(t->request);
    }

    // Callbacks may start requests or set new callbacks; those belong to the next Poll.
    std::vector<std::shared_ptr<HttpRequest>> due;
    due.swap(callbackQueue_);
    for (const auto& request : due) {
        // Flag and callback are cleared before the call, so a callback that sets a new one on the
        // same request can queue it again.
        request->callbackQueued_ = false;
        HttpRequest::Callback callback = std::move(request->callback_);
        request->callback_ = nullptr;
        if (!callback) continue;
        try {
            callback(*request);
        } catch (...) {
            LogCurrentException("HttpRequest completion callback");
        }
        // The callback may have shut the client down, and after that no further callback may run.
        if (shutDown_) return;
    }
}

void HttpClientCore::Shutdown() {
    if (shutDown_) return;
    // Set first, so that Get and QueueCallback refuse new work from here on.
    shutDown_ = true;
    // There is no thread to join if no request ever got as far as starting one.
    if (worker_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_->multi_wakeup(Multi(multi_));
        worker_.join();
    }
    // The worker is gone: every transfer, wherever it stood, is ours to undo.
    for (const auto& t : inFlight_) {
        // This list also holds transfers the worker completed but Poll has not yet seen; they end
        // as "aborted" as well, and their .part files are removed.
        ReleaseTransfer(*t);
        ClosePart(*t, false);
        RemovePart(*t);
        HttpRequest& request = *t->request;
        request.done_ = true;
        request.succeeded_ = false;
        request.error_ = "aborted";
        request.body_.clear();
        request.callback_ = nullptr;
    }
    // These requests are already done and keep their results; only their callbacks are dropped.
    for (const auto& request : callbackQueue_) {
        request->callback_ = nullptr;
        request->callbackQueued_ = false;
    }
    inFlight_.clear();
    completed_.clear();
    incoming_.clear();
    active_.clear();
    callbackQueue_.clear();
    activeFiles_.clear();
    // Comes last because the easy handles had to leave the set first.
    if (multi_) curl_->multi_cleanup(Multi(multi_));
    multi_ = nullptr;
}

}  // namespace Engine::Net
