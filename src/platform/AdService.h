#pragma once
#include <string>

// What became of a shown video, as the advertising service reports it.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

// Receives the advertising service's reports. They arrive on the main thread, inside a
// frame (AdService::DeliverPending), and only while the listener is registered.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnAdReady(const std::string& placementId) = 0;
    virtual void OnAdError(const std::string& message) = 0;
    virtual void OnAdStart(const std::string& placementId) = 0;
    // Sent for every placement the service shows, to every registered listener.
    virtual void OnAdFinish(const std::string& placementId, ShowResult result) = 0;
};

// The advertising service: video placements, each ready or not, shown on request.
class AdService {
public:
    virtual ~AdService() = default;
    // May be called more than once; a later call with the same values changes nothing.
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual void AddListener(AdListener* listener) = 0;
    // Takes effect at once: a removed listener hears nothing more, also of a show under way.
    virtual void RemoveListener(AdListener* listener) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    // The outcome comes later through OnAdFinish.
    virtual void Show(const std::string& placementId) = 0;
    // Called by the screen once a frame, on the main thread: the service moves on by
    // `seconds` of game time and delivers what it has to report.
    virtual void DeliverPending(double seconds) = 0;
};

// Where an advertising service with no screen of its own (the local stand-in) shows its
// "videos": an overlay of the game screen.
class LocalAdScreen {
public:
    virtual ~LocalAdScreen() = default;
    virtual void ShowVideo(const std::string& placementId) = 0;
    virtual void HideVideo() = 0;
};

// An advertising service that plays its videos on the game screen's overlay, so the
// screen can attach one without knowing which service it is.
class OverlayAdService : public AdService {
public:
    // The screen that shows the videos; a detached screen ends the show under way without
    // a report and drops every report not yet delivered (they belonged to that screen).
    virtual void AttachScreen(LocalAdScreen* screen) = 0;
    virtual void DetachScreen(LocalAdScreen* screen) = 0;
    // The overlay's skip control.
    virtual void Skip() = 0;
    // Game seconds left of the video being shown; 0 when none is.
    virtual double secondsLeft() const = 0;
};
