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
