#pragma once
#include <functional>
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Math.h"

// What a buy button looks like: ready while the balance pays what it buys, muted while it
// does not. Only the look changes: a muted button is still pressed as before and answers
// as before (a "not enough" popup). A button that cannot be pressed (locked, bought) shows
// its own look again: the muted look is taken back, and a tint set by anyone else (a
// bought button's) is never touched.
class BuyButtonLook : public Component {
public:
    std::function<bool()> affordable;
    std::vector<Label*> captions;
    // Muted, a generated shape takes these colours (its captions the muted text colour); a
    // picture, or a shape tinted by its image's colour, takes `mutedTint` instead.
    bool tintOnly = false;
    Color mutedFill = Color::Hex(0xE6DCD0);
    Color mutedTop = Color::Hex(0xF1EAE1);
    Color mutedCaption = Color::Hex(0x6E4F36);
    Color mutedTint{0.80f, 0.76f, 0.73f, 1.0f};

    bool ready() const { return ready_; }

    void Awake() override {
        if (Image* image = gameObject().GetComponent<Image>()) {
            readyFill_ = image->shape.fill;
            readyTop_ = image->shape.gradientTop;
            readyTint_ = image->color;
        }
        for (Label* caption : captions) readyCaptions_.push_back(caption ? caption->color : Color{});
    }
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply() {
        const Button* button = gameObject().GetComponent<Button>();
        const bool pressable = !button || button->interactable;
        if (!pressable && ready_) return;
        const bool ready = !pressable || !affordable || affordable();
        if (ready == ready_ && applied_) return;
        ready_ = ready;
        applied_ = true;
        if (Image* image = gameObject().GetComponent<Image>()) {
            if (tintOnly) {
                // Back from muted only if the muted tint is still ours.
                if (!ready || image->color == mutedTint) image->color = ready ? readyTint_ : mutedTint;
            } else {
                image->shape.fill = ready ? readyFill_ : mutedFill;
                image->shape.gradientTop = ready ? readyTop_ : mutedTop;
            }
        }
        if (tintOnly) return;
        for (size_t k = 0; k < captions.size() && k < readyCaptions_.size(); ++k)
            if (captions[k]) captions[k]->color = ready ? readyCaptions_[k] : mutedCaption;
    }

    bool ready_ = true;
    bool applied_ = false;
    Color readyFill_, readyTop_, readyTint_;
    std::vector<Color> readyCaptions_;
};
