/*
 * Simulates video ads with timers and a report queue. Show and Skip change the state and queue
 * reports but call no listener themselves; DeliverPending, given the seconds passed, runs the load
 * and show timers and then hands the queue to the listeners. A placement goes from loading to
 * ready and, once shown, back to loading, while a single set of show fields allows one video at a
 * time. Initialize has to come first, since until then no placement is loading.
 */
#include "platform/desktop/LocalAdService.h"

#include <algorithm>

std::optional<LocalAdService::Mode> LocalAdService::ModeNamed(const std::string& name) {
    for (const NamedMode& m : kModes)
        if (name == m.name) return m.mode;
    return std::nullopt;
}

LocalAdService::LocalAdService(Mode mode) : mode_(mode) {
    placements_.push_back({"rewardedVideo"});
    placements_.push_back({"video"});
}

void LocalAdService::Initialize(const std::string& /*gameId*/, bool /*testMode*/) {
    // Both ad components initialise the service; only the first call starts the loading.
    if (initialized_) return;
    initialized_ = true;
    for (Placement& p : placements_) Reload(p);
}

// Restarts the load timer. In None mode the timer stays negative, which DeliverPending takes as
// not loading, so the placement never becomes ready.
void LocalAdService::Reload(Placement& placement) {
    placement.ready = false;
    placement.loadLeft = mode_ == Mode::None ? -1.0 : kLoadSeconds;
}

void LocalAdService::AddListener(AdListener* listener) {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void LocalAdService::RemoveListener(AdListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

LocalAdService::Placement* LocalAdService::Find(const std::string& id) {
    for (Placement& p : placements_)
        if (p.id == id) return &p;
    return nullptr;
}

const LocalAdService::Placement* LocalAdService::Find(const std::string& id) const {
    for (const Placement& p : placements_)
        if (p.id == id) return &p;
    return nullptr;
}

bool LocalAdService::IsReady(const std::string& placementId) const {
    const Placement* p = Find(placementId);
    return p && p->ready;
}

void LocalAdService::Show(const std::string& placementId) {
    Placement* p = Find(placementId);
    if (showing_) {
        // Only an error is queued here, without a Finish: the show under way still reports its
        // own, and a second one would look like its end. This can happen even with a ready
        // placement, as loading takes 1 second and a whole video 5.
        pending_.push_back({Report::Kind::Error, "a video is already showing"});
        return;
    }
    // An unknown id ends here too, so p is not null below.
    if (!p || !p->ready) {
        pending_.push_back({Report::Kind::Error, "placement '" + placementId + "' is not ready"});
        pending_.push_back({Report::Kind::Finish, placementId, ShowResult::Failed});
        return;
    }
    Reload(*p);  // each show uses up the loaded video
    if (mode_ == Mode::Fail) {
        pending_.push_back({Report::Kind::Error, "the video could not be played"});
        pending_.push_back({Report::Kind::Finish, placementId, ShowResult::Failed});
        return;
    }
    showing_ = true;
    showingId_ = placementId;
    showLeft_ = mode_ == Mode::Skip ? kSkipModeSeconds : kVideoSeconds;
    if (screen_) screen_->ShowVideo(placementId);
    pending_.push_back({Report::Kind::Start, placementId});
}

void LocalAdService::Skip() {
    if (showing_) EndShow(ShowResult::Skipped);
}

// Shared by the skip control and the timer in DeliverPending. The Finish is only queued, so after
// Skip the listeners hear it at the next DeliverPending.
void LocalAdService::EndShow(ShowResult result) {
    showing_ = false;
    showLeft_ = 0.0;
    if (screen_) screen_->HideVideo();
    pending_.push_back({Report::Kind::Finish, showingId_, result});
}

void LocalAdService::AttachScreen(LocalAdScreen* screen) {
    if (screen == screen_) return;
    // A show under way belonged to the screen before; its new listeners did not ask for it.
    if (screen_) DetachScreen(screen_);
    screen_ = screen;
}

void LocalAdService::DetachScreen(LocalAdScreen* screen) {
    // A late detach from a screen that has already been replaced must not stop the show of its
    // successor.
    if (screen_ != screen || !screen) return;
    screen_ = nullptr;
    showing_ = false;
    showLeft_ = 0.0;
    // Drops Ready reports as well, but the placements keep their ready flags, so IsReady still
    // answers correctly for the next screen.
    pending_.clear();
}

void LocalAdService::DeliverPending(double seconds) {
    for (Placement& p : placements_) {
        if (p.loadLeft < 0.0) continue;
        p.loadLeft -= seconds;
        // The tolerance absorbs rounding: taking 0.1 from 1.0 ten times leaves about 1.4e-16
        // instead of 0, which would otherwise cost another frame.
        if (p.loadLeft <= 1e-9) {
            p.loadLeft = -1.0;
            p.ready = true;
            pending_.push_back({Report::Kind::Ready, p.id});
        }
    }
    if (showing_) {
        showLeft_ -= seconds;
        // Ends the show before the queue is swapped out below, so its Finish is heard in this same
        // call.
        if (showLeft_ <= 1e-9) EndShow(mode_ == Mode::Skip ? ShowResult::Skipped : ShowResult::Finished);
    }
    // What a listener sets off while hearing a report (another show, say) waits for the
    // next frame.
    std::vector<Report> due;
    due.swap(pending_);
    for (const Report& report : due) Deliver(report);
}

void LocalAdService::Deliver(const Report& report) {
    // A listener may remove itself or another one while hearing a report.
    const std::vector<AdListener*> snapshot = listeners_;
    for (AdListener* listener : snapshot) {
        // Checks the live list before each call, so a listener removed by an earlier one is not
        // touched through its old pointer. One added meanwhile is first called for the next
        // report.
        if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) continue;
        switch (report.kind) {
            case Report::Kind::Ready: listener->OnAdReady(report.placementOrMessage); break;
            case Report::Kind::Error: listener->OnAdError(report.placementOrMessage); break;
            case Report::Kind::Start: listener->OnAdStart(report.placementOrMessage); break;
            case Report::Kind::Finish: listener->OnAdFinish(report.placementOrMessage, report.result); break;
        }
    }
}
