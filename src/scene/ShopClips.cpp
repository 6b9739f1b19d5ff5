#include "scene/ShopClips.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/AnimationPlayer.h"

namespace shopclips {
namespace {

Track Keys(std::string target, TrackProperty property, std::vector<Keyframe> keys) {
    return Track{std::move(target), property, std::move(keys)};
}

std::shared_ptr<const AnimationClip> Clip(std::string name, float duration,
                                          std::vector<Track> tracks,
                                          std::vector<ClipEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->duration = duration;
    clip->tracks = std::move(tracks);
    clip->events = std::move(events);
    return clip;
}

// A window popping in: fades up while it grows past full size and settles.
std::vector<Track> PopIn(const std::string& target, float from, float seconds) {
    return {Keys(target, TrackProperty::Alpha, {{0.0f, 0.0f}, {seconds * 0.6f, 1.0f}}),
            Keys(target, TrackProperty::Scale,
                 {{0.0f, from}, {seconds * 0.7f, 1.03f}, {seconds, 1.0f}})};
}

std::vector<Track> FadeOut(const std::string& target, float to, float seconds) {
    return {Keys(target, TrackProperty::Alpha, {{0.0f, 1.0f}, {seconds, 0.0f}}),
            Keys(target, TrackProperty::Scale, {{0.0f, 1.0f}, {seconds, to}})};
}

}  // namespace

void AddPanelClips(AnimationPlayer& panel) {
    static const auto open = Clip("Open", kPanelSeconds,
                                  {Keys("", TrackProperty::Alpha, {{0.0f, 0.0f}, {kPanelSeconds, 1.0f}}),
                                   Keys("", TrackProperty::OffsetY, {{0.0f, -40.0f}, {kPanelSeconds, 0.0f}})});
    static const auto close = Clip("Close", kPanelSeconds,
                                   {Keys("", TrackProperty::Alpha, {{0.0f, 1.0f}, {kPanelSeconds, 0.0f}}),
                                    Keys("", TrackProperty::OffsetY, {{0.0f, 0.0f}, {kPanelSeconds, -40.0f}})},
                                   {{kPanelSeconds, "SetActiveMenuFalse"}});
    panel.AddClip(open);
    panel.AddClip(close);
}

void AddCatWindowClips(AnimationPlayer& catWindow) {
    static const auto open = Clip("OpenShop", 0.25f, PopIn("", 0.85f, 0.25f), {{0.0f, "GetCatsValue"}});
    // Rows refresh as the window leaves, so the list shows what was just bought.
    static const auto close = Clip("CloseShop", kCatWindowCloseSeconds,
                                   FadeOut("", 0.9f, kCatWindowCloseSeconds),
                                   {{0.0f, "OnClickUpdate"},
                                    {kCatWindowCloseSeconds, "SetActiveMenuFalse"}});
    // Played here by the bonus window's close control; it also holds the cat window itself
    // at rest in case it cut the cat window's opening short.
    static const auto closeBonus = [] {
        auto tracks = FadeOut(kBonusWindow, 0.92f, kBonusWindowCloseSeconds);
        tracks.push_back(Keys("", TrackProperty::Alpha, {{0.0f, 1.0f}}));
        tracks.push_back(Keys("", TrackProperty::Scale, {{0.0f, 1.0f}}));
        return Clip("CloseBonusShop", kBonusWindowCloseSeconds, std::move(tracks),
                    {{kBonusWindowCloseSeconds, "HideBonusWindow"}});
    }();
    catWindow.AddClip(open);
    catWindow.AddClip(close);
    catWindow.AddClip(closeBonus);
}

void AddBonusWindowClips(AnimationPlayer& bonusWindow) {
    static const auto open = Clip("OpenBonusPan", 0.22f, PopIn("", 0.88f, 0.22f),
                                  {{0.0f, "GetBonusValueFromCats"}});
    static const auto close = Clip("CloseBonusShop", kBonusWindowCloseSeconds,
                                   FadeOut("", 0.92f, kBonusWindowCloseSeconds),
                                   {{kBonusWindowCloseSeconds, "HideBonusWindow"}});
    bonusWindow.AddClip(open);
    bonusWindow.AddClip(close);
}

void AddFlashClip(AnimationPlayer& flash) {
    static const auto clip = Clip(
        "ShopFlashAnim", 0.6f,
        {Keys("", TrackProperty::Alpha, {{0.0f, 0.0f}, {0.08f, 0.9f}, {0.6f, 0.0f}}),
         Keys("", TrackProperty::Scale, {{0.0f, 0.9f}, {0.6f, 1.08f}})});
    flash.AddClip(clip);
}

void AddPictureWindowClips(AnimationPlayer& window, AnimationPlayer& picture) {
    // The shade comes up, then the picture is chosen and pops in.
    static const auto flashParent =
        Clip("BonusPicFlashParent", 0.25f,
             {Keys("", TrackProperty::Alpha, {{0.0f, 0.0f}, {0.25f, 1.0f}})},
             {{0.25f, "PictureChange"}});
    static const auto child = Clip("BonusPicChild", 0.4f, PopIn("", 0.5f, 0.4f));
    // Both closing clips end in WindowClose: the picture's own ends first; the window's is
    // there for a tap that comes before the picture was shown (the picture's clip cannot
    // run while it is hidden).
    static const auto closeParent =
        Clip("BonusPicCLoseParent", 0.3f,
             {Keys("", TrackProperty::Alpha, {{0.0f, 1.0f}, {0.3f, 0.0f}})},
             {{0.3f, "WindowClose"}});
    static const auto childClose = Clip("BonusPicChildClose", 0.25f, FadeOut("", 0.8f, 0.25f),
                                        {{0.25f, "WindowClose"}});
    window.AddClip(flashParent);
    window.AddClip(closeParent);
    picture.AddClip(child);
    picture.AddClip(childClose);
}

}  // namespace shopclips
