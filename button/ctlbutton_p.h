#pragma once

#include "button/ctlbutton.h"
#include "platform/drawingsurface_p.h"
#include "platform/timer_p.h"

class CaptionLabel;

// What a button keeps for itself: its pictures and slice numbers, its face surface, the
// hover poll and the label that holds its caption, font and colours.
struct ctlButtonPrivate {
    platform::PicturePtr PicState1;
    platform::PicturePtr PicState2;
    platform::PicturePtr PicState3;
    QString Skin_Cords;
    platform::PicturePtr ButtonPicture = std::make_shared<platform::Picture>();
    bool HasPicture = false;
    std::int16_t theme_file_no = 0;
    std::int16_t theme_no = 0;
    bool ToolbarMode = false;
    std::int16_t FaceState = 0;
    bool PropertiesRead = false;

    CaptionLabel* demo_caption = nullptr;
    platform::Timer* tmr_focus = nullptr;
    platform::DrawingSurface surface;
    QString shownCaption;
    ButtonHost* host = nullptr;
    ctlButton::PointerQuery pointerQuery;
};
