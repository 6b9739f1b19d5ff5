/*
 * Recolours the four menu buttons every frame from the state of the panels themselves, so opening
 * or closing a panel needs no call here.
 */
#include "shell/MenuTabMarker.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"

void MenuTabMarker::Update() {
    for (size_t k = 0; k < panels.size(); ++k) {
        // A panel whose object is active but whose canvas is not drawing counts as closed.
        const bool open = panels[k] && panels[k]->drawingEnabled && panels[k]->gameObject().activeInHierarchy();
        if (Image* plate = buttons[k]) {
            plate->shape.fill = open ? openFill : closedFill;
            plate->shape.stroke = open ? openEdge : Color{0, 0, 0, 0};
            plate->shape.strokeWidth = open ? 5.0f : 0.0f;
        }
        if (Label* caption = captions[k]) caption->color = open ? openCaption : closedCaption;
    }
}
