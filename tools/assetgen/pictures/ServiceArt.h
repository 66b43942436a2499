#pragma once

#include <optional>

#include "render/Canvas.h"
#include "render/Typesetter.h"

// The illustrations of the shop's detail pictures: what a service does, in
// one drawing with its figure.
namespace lumora::assetgen::service {

// M_Service.ServiceType, the effect of a level.
enum class Type {
    StartMedals = 1,
    ExchangeRate = 2,
    SettingLevel = 3,
    VideoSetting = 4,
    TapToPlay = 5,
    RevealSetting = 7,
    GamesPerPlay = 8,
    GrapeCounter = 9,
    CabinetLook = 10,
    HideAds = 99,
};

// Draws the illustration of a service type inside the area (400 x 164 is
// the size it is laid out for). The value is the level's ServiceValue; with
// no value the figure is left out. A type this code does not know gets a
// plain emblem rather than a wrong picture.
void drawArt(Canvas& canvas, Typesetter& text, std::optional<int> type, std::optional<int> value,
             const Box& area);

// A closed padlock centred in the area.
void drawPadlock(Canvas& canvas, const Box& area);

}  // namespace lumora::assetgen::service
