/*
 * Gives the palette its values as compile-time constants, so that using one costs no start-up
 * work. The pillar sets pair a strong Primary with a pale Secondary of the same hue. SetColor and
 * GetFocusColorSetFromPillar choose by enum value.
 */
#pragma once

#include "Common/Model/Pillar.h"

#include <QColor>

/// The brand palette.
namespace Velmora::QEV::Util {

enum class VelmoraColor {
    VelmoraBlue,
    BrainBlue,
    PhysicalGreen,
    IntenseGreen,
    CharacterRed,
    ActiveOrange,
    PurplePower,
    White,
    Black,
    DarkGrey,
    CanvasLight,
    DeselectedGrey,
    ChallengeBronze,
    ChallengeSilver,
    ChallengeGold,
    FocusRed,
    FocusGreen,
    FocusBlue
};

// An aggregate of two colours without defaults of its own, which lets the sets below be written as
// nested braces.
struct PillarColorSet {
    QColor Primary;
    QColor Secondary;
};

namespace ColorUtil {

inline constexpr QColor White{255, 255, 255};
// Nearly black: 9 in each channel, so it does not compare equal to Qt's pure black.
inline constexpr QColor Black{9, 9, 9};
inline constexpr QColor VelmoraBlue{0, 19, 255};
inline constexpr QColor ChallengeBronze{214, 132, 0};
inline constexpr QColor ChallengeSilver{185, 185, 185};
inline constexpr QColor ChallengeGold{255, 216, 0};

inline constexpr PillarColorSet MentalSet{{36, 115, 252}, {211, 237, 254}};
inline constexpr PillarColorSet PhysicalSet{{4, 188, 0}, {197, 234, 196}};
inline constexpr PillarColorSet CharacterSet{{255, 55, 55}, {247, 207, 207}};

/// White for no colour.
QColor SetColor(std::optional<VelmoraColor> color);
/// Null for anything but the three pillars.
const PillarColorSet* GetFocusColorSetFromPillar(Common::Model::Pillar pillar);

} // namespace ColorUtil

} // namespace Velmora::QEV::Util
