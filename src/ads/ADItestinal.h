#pragma once
#include <string>

#include "platform/Component.h"

// The interstitial placement, asked for by the main menu now and then. It registers no
// listener: what becomes of its videos reaches ADManager's.
class ADItestinal : public Component {
public:
    std::string gameId;  // the build's setting, the same as ADManager's
    std::string mySurfacingId = "video";
    bool testMode = false;

    ADItestinal();
    void Start() override;
    // Shows the interstitial if one is ready; otherwise nothing happens.
    void ShowInterstitialAd();
};
