#include "ads/ADItestinal.h"

#include "ads/AdSettings.h"
#include "platform/AdService.h"
#include "platform/Scene.h"

ADItestinal::ADItestinal() : gameId(AdGameId()), testMode(AdTestMode()) {}

// ADManager initialises the service too; the second call with the same values is harmless.
void ADItestinal::Start() {
    if (AdService* ads = scene().services().ads) ads->Initialize(gameId, testMode);
}

void ADItestinal::ShowInterstitialAd() {
    AdService* ads = scene().services().ads;
    if (ads && ads->IsReady(mySurfacingId)) ads->Show(mySurfacingId);
}
