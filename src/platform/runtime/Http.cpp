/*
 * Runs web requests through one libcurl multi handle that `poll` drives, so no call blocks on the
 * network. `get` adds a transfer to a list; `poll` moves all of them on, marks the finished ones,
 * and then calls their answers and drops them. A picture takes a second step: the answer to its
 * download starts a decoding on its own thread, whose result a `poll` picks up through a future.
 * Answers therefore run on the thread that calls `poll`.
 */
#include "platform/runtime/Http.h"

#include <curl/curl.h>

#include <future>
#include <list>
#include <memory>

#include "platform/Sdl.h"
#include "platform/display/PictureSize.h"
#include "platform/runtime/Links.h"

namespace platform {
namespace {

// These are `long` because libcurl reads numeric options as `long` from a variable argument list.
constexpr long kMostRedirects = 5;
constexpr long kTimeLimitMs = 10000;
constexpr std::size_t kMaxPictureBytes = std::size_t{4} << 20;
constexpr std::uint32_t kMaxPictureSide = 2048;

/// One request, a member of the multi handle for as long as it lives.
class Transfer {
public:
    using Answer = std::function<void(std::optional<std::string>)>;

    // A request that cannot start is marked as failed here but not answered, so its answer still
    // comes from a later `deliver`.
    Transfer(CURLM* multi, const std::string& address, std::size_t maxBytes, Answer answer)
        : multi_(multi), maxBytes_(maxBytes), answer_(std::move(answer)) {
        if (isWebAddress(address) && multi_) easy_.reset(curl_easy_init());
        if (!easy_ || !configure(address) || curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) succeeded_ = false;
    }
    // libcurl holds `this` as its write target, so a transfer must stay at one address; the list
    // builds it in place.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The handle leaves the multi handle here, before the member `easy_` frees it.
    ~Transfer() {
        if (easy_) curl_multi_remove_handle(multi_, easy_.get());
    }

    void notice(const CURLMsg& message) {
        if (message.msg != CURLMSG_DONE || message.easy_handle != easy_.get()) return;
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // Any status from 200 to 299 counts: 204 / 100 is 2, while 404 / 100 is 4 and fails.
        succeeded_ = message.data.result == CURLE_OK && status / 100 == 2;
    }

    /// False while the request is still under way.
    bool deliver() {
        // Moves the body out, so a transfer that returned true must be erased and not asked again.
        if (succeeded_) answer_(*succeeded_ ? std::optional(std::move(body_)) : std::nullopt);
        return succeeded_.has_value();
    }

private:
    bool configure(const std::string& address) {
        const auto set = [this](CURLoption option, auto value) {
            return curl_easy_setopt(easy_.get(), option, value) == CURLE_OK;
        };
        // The chain stops at the first option that libcurl refuses, and the request then fails
        // rather than run without that limit.
        return set(CURLOPT_URL, address.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https") &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https") && set(CURLOPT_FOLLOWLOCATION, 1L) &&
               set(CURLOPT_MAXREDIRS, kMostRedirects) && set(CURLOPT_TIMEOUT_MS, kTimeLimitMs) &&
               set(CURLOPT_NOSIGNAL, 1L) &&
               set(CURLOPT_QUICK_EXIT, 1L) &&  // Giving up never waits for a slow name lookup.
               set(CURLOPT_MAXFILESIZE, static_cast<long>(maxBytes_)) &&
               set(CURLOPT_WRITEFUNCTION, &Transfer::receive) && set(CURLOPT_WRITEDATA, this);
    }

    static std::size_t receive(char* data, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // `CURLOPT_MAXFILESIZE` can refuse early when the server states a length; this check also
        // holds when it states none. Taking fewer bytes than offered makes libcurl fail the
        // transfer.
        if (transfer.body_.size() + count > transfer.maxBytes_) return 0;  // Ends the transfer.
        transfer.body_.append(data, count);
        return count;
    }

    CURLM* multi_;
    sdl::Owner<CURL, curl_easy_cleanup> easy_;
    std::size_t maxBytes_;
    std::string body_;
    // Empty while under way, then whether it succeeded.
    std::optional<bool> succeeded_;
    Answer answer_;
};

/// A large picture takes several frames to decode, so that happens aside, on a thread that nothing waits for.
class Decoding {
public:
    using Answer = std::function<void(std::optional<Bitmap>)>;

    Decoding(std::optional<std::string> bytes, Answer answer) : answer_(std::move(answer)) {
        // The work lives on the heap, apart from this object, so the thread can finish even after
        // the `Decoding` is gone. The future must be taken before the thread starts, since the
        // thread frees the work.
        auto work = std::make_unique<Work>(Work{std::packaged_task(decodeIfModest), std::move(bytes)});
        result_ = work->task.get_future();
        // An SDL thread, so that SDL frees what the decoder left in the thread's error slot when it ends.
        if (SDL_Thread* thread = SDL_CreateThread(&Decoding::run, "decoding", work.get())) {
            static_cast<void>(work.release());  // The thread frees it.
            SDL_DetachThread(thread);
        } else {
            // Without a thread the picture is decoded right here, and the future is ready at once.
            work->task(work->bytes);
        }
    }

    bool deliver() {
        if (result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        answer_(result_.get());
        return true;
    }

private:
    struct Work {
        std::packaged_task<std::optional<Bitmap>(const std::optional<std::string>&)> task;
        std::optional<std::string> bytes;
    };

    static int run(void* data) {
        const std::unique_ptr<Work> work(static_cast<Work*>(data));
        work->task(work->bytes);
        return 0;
    }

    std::future<std::optional<Bitmap>> result_;
    Answer answer_;
};

/// An answer may add to the list.
template <class Job>
void deliverFinished(std::list<Job>& jobs) {
    // List iterators stay valid when an answer appends, and a job added that way is reached in
    // this same pass.
    for (auto job = jobs.begin(); job != jobs.end();) job = job->deliver() ? jobs.erase(job) : std::next(job);
}

}  // namespace

std::optional<Bitmap> decodeIfModest(const std::optional<std::string>& bytes) {
    // The size is read and checked before decoding, so a small file that declares huge sides is
    // turned away before its pixels are unpacked.
    const auto size = bytes ? readPictureSize(*bytes) : std::nullopt;
    if (!size) return {};
    try {
        refuseCostly(*size, kMaxPictureSide);
        Bitmap bitmap = Bitmap::decode(*bytes);
        return bitmap.pixels.empty() ? std::nullopt : std::optional(std::move(bitmap));
    } catch (const std::runtime_error&) {
        return {};
    }
}

struct Http::Impl {
    // Declared first and so destroyed last: the transfers still need it to remove themselves.
    sdl::Owner<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    std::list<Transfer> transfers;
    std::list<Decoding> decodings;
};

Http::Http() = default;

// Defined here, where `Impl` is complete, as `unique_ptr` needs to delete it. Requests still open
// are dropped unanswered.
Http::~Http() = default;

void Http::get(const std::string& address, std::size_t maxBytes,
               std::function<void(std::optional<std::string>)> answer) {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!impl_) impl_ = std::make_unique<Impl>();
    impl_->transfers.emplace_back(impl_->multi.get(), address, maxBytes, std::move(answer));
}

void Http::getPicture(const std::string& address, std::function<void(std::optional<Bitmap>)> answer) {
    get(address, kMaxPictureBytes, [this, answer = std::move(answer)](std::optional<std::string> bytes) {
        // A failed download takes this path too, and its missing bytes decode to an empty answer.
        impl_->decodings.emplace_back(std::move(bytes), answer);
    });
}

void Http::poll() {
    if (!isBusy()) return;
    int remaining = 0;
    curl_multi_perform(impl_->multi.get(), &remaining);
    // Messages are all read before any answer runs, because erasing a transfer removes its handle,
    // and libcurl's message does not outlive that.
    while (const CURLMsg* message = curl_multi_info_read(impl_->multi.get(), &remaining)) {
        for (Transfer& transfer : impl_->transfers) transfer.notice(*message);
    }
    deliverFinished(impl_->transfers);
    // Comes second, so a decoding that a download has just started can already be delivered if it
    // is ready.
    deliverFinished(impl_->decodings);
}

bool Http::isBusy() const {
    return impl_ && (!impl_->transfers.empty() || !impl_->decodings.empty());
}

}  // namespace platform
