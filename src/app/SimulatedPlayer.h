#pragma once
#include <array>
#include <map>
#include <stdexcept>
#include <string>

#include "app/PlayerProfile.h"

class AhievButtons;
class Cat1;
class Clicker;
class GameObject;
class RealAchievHolder;
class Scene;

// A simulated session that went wrong: a press that would not reach its button (so it
// would not reach it for a person either), or a window that never closed.
class SimulationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a simulated session gives its player: frames, and a note of every press.
class PlayHost {
public:
    virtual ~PlayHost() = default;
    // Runs one frame; throws SessionOver once the session's time is up.
    virtual void Frame() = 0;
    // A press on `name` was queued for the next frame.
    virtual void Pressed(const std::string& name) = 0;
    // Seconds of this session played so far.
    virtual double SessionSeconds() const = 0;
    // True while a press waits for its frame: the next press must come a frame later.
    virtual bool PressPending() const = 0;
};

// Thrown by PlayHost::Frame when the player puts the game away, wherever it is.
struct SessionOver {};

// What a player remembers from one session to the next.
struct PlayerMemory {
    bool sawSecretPicture = false;  // the all-achievements picture, looked at once
};

// One player of a kind playing one session of the real screen, as a person would: it reads
// what the screen shows (the balance, the prices, levels and countdowns behind the labels)
// and acts only by pressing objects by name through hit testing, waiting for windows and
// panels to open and close. A press that would not land stops the simulation.
class SimulatedPlayer {
public:
    SimulatedPlayer(Scene& scene, const PlayerProfile& profile, PlayHost& host, PlayerMemory& memory);
    // Plays until the host ends the session.
    void Play();

    // One purchase the player may make.
    struct Purchase {
        enum class Kind { None, Level, Bonus, Catnip } kind = Kind::None;
        int cat = 0;    // roster index, for a level or a bonus
        int bonus = 0;  // 1 to 3
        int row = 0;    // catnip row, 2 to 7
        double price = 0.0;
        double gain = 0.0;     // PF a second of play it adds
        double payback = 0.0;  // seconds to save for it and to earn its price back
        bool affordable = false;
    };
    // The purchase the spending rule picks now (kind None when there is nothing to buy).
    Purchase BestPurchase() const;

private:
    // Acts once: a window, an offer, claims, a purchase, or a moment of tapping.
    void Act();
    bool HandleWindow();
    void Press(const std::string& name);
    void Wait(double seconds);
    void WaitUntilHidden(const std::string& name, double mostSeconds);
    bool Shown(const std::string& name) const;
    void Tap(double seconds);
    // Plays the rewarded video behind an offer button; false when no video could be had.
    bool WatchVideo(const std::string& offerButton);
    void VisitBonusShop();
    bool SomethingToClaim() const;
    void ClaimAchievements();
    void BuyCatnip(int row);
    void Shop();
    bool ConditionMet(int achievement) const;
    double TapPays() const;
    double EarnRate() const;
    double ClaimValue() const;

    Scene& scene_;
    const PlayerProfile& profile_;
    PlayHost& host_;
    PlayerMemory& memory_;
    Clicker* clicker_ = nullptr;
    std::array<Cat1*, 16> cats_{};
    AhievButtons* catnip_ = nullptr;
    RealAchievHolder* achievements_ = nullptr;
    GameObject* bigButton_ = nullptr;
    double tapsOwed_ = 0.0;
    double noVideoUntil_ = -1.0;
    mutable std::map<std::string, GameObject*>
        windows_;  // by name, for Shown  // session seconds: after a video could not be had, wait a while
};
