#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdService.h"

// The advertising service of the desktop game. No ad network is reachable from here, so
// it stands in for one with two local placements, "rewardedVideo" and "video":
//   ready  both become ready a moment after initialisation and again a moment after each
//          show; a show puts up the overlay with a countdown and reports finished at its
//          end, or skipped when the skip control is pressed;
//   none   nothing is ever ready;
//   fail   ready as above, but every show reports failed;
//   skip   ready as above, and every show is skipped a moment after it starts.
// Reports are queued and delivered by DeliverPending, so listeners hear them inside a
// frame; a listener removed before then, or a screen detached, hears nothing.
class LocalAdService : public OverlayAdService {
public:
    enum class Mode { Ready, None, Fail, Skip };
    struct NamedMode {
        const char* name;
        Mode mode;
    };
    // Each mode by the name --ads takes for it, in the order --help lists them.
    static constexpr std::array<NamedMode, 4> kModes{
        {{"ready", Mode::Ready}, {"none", Mode::None}, {"fail", Mode::Fail}, {"skip", Mode::Skip}}};
    // The mode of that name; nullopt for a name that is none of them.
    static std::optional<Mode> ModeNamed(const std::string& name);
    static constexpr const char* NameOf(Mode mode) {
        for (const NamedMode& m : kModes)
            if (m.mode == mode) return m.name;
        return "";
    }

    static constexpr double kLoadSeconds = 1.0;      // until a placement is ready (again)
    static constexpr double kVideoSeconds = 5.0;     // a whole video
    static constexpr double kSkipModeSeconds = 1.0;  // --ads skip: when the viewer skips

    explicit LocalAdService(Mode mode);

    void Initialize(const std::string& gameId, bool testMode) override;
    void AddListener(AdListener* listener) override;
    void RemoveListener(AdListener* listener) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId) override;
    void DeliverPending(double seconds) override;

    // The screen that shows the videos is the game screen's overlay.
    void AttachScreen(LocalAdScreen* screen) override;
    void DetachScreen(LocalAdScreen* screen) override;
    void Skip() override;

    Mode mode() const { return mode_; }
    bool initialized() const { return initialized_; }
    bool showing() const { return showing_; }
    const std::string& showingPlacement() const { return showingId_; }
    double secondsLeft() const override { return showing_ ? showLeft_ : 0.0; }

private:
    struct Placement {
        std::string id;
        bool ready = false;
        double loadLeft = -1.0;  // < 0: not loading
    };
    struct Report {
        enum class Kind { Ready, Error, Start, Finish } kind;
        std::string placementOrMessage;
        ShowResult result = ShowResult::Failed;
    };

    Placement* Find(const std::string& id);
    const Placement* Find(const std::string& id) const;
    void Reload(Placement& placement);
    void EndShow(ShowResult result);
    void Deliver(const Report& report);

    Mode mode_;
    bool initialized_ = false;
    std::vector<Placement> placements_;
    std::vector<AdListener*> listeners_;
    std::vector<Report> pending_;
    LocalAdScreen* screen_ = nullptr;
    bool showing_ = false;
    std::string showingId_;
    double showLeft_ = 0.0;
};
