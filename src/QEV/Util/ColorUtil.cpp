/*
 * Turns colour names and pillars into the colours to draw with. SetColor gives a single colour by
 * value and has a fallback, while GetFocusColorSetFromPillar points to a whole shared set and may
 * give null.
 */
#include "QEV/Util/ColorUtil.h"

namespace Velmora::QEV::Util::ColorUtil {

QColor SetColor(std::optional<VelmoraColor> color)
{
    // Built on the first call and kept from then on. Several names may share a colour: BrainBlue
    // and FocusBlue both give the primary colour of MentalSet.
    static const std::map<VelmoraColor, QColor> palette{
        {VelmoraColor::VelmoraBlue, VelmoraBlue},
        {VelmoraColor::BrainBlue, MentalSet.Primary},
        {VelmoraColor::PhysicalGreen, {34, 194, 37}},
        {VelmoraColor::IntenseGreen, {159, 253, 49}},
        {VelmoraColor::CharacterRed, {237, 18, 25}},
        {VelmoraColor::ActiveOrange, {253, 83, 0}},
        {VelmoraColor::PurplePower, {122, 0, 209}},
        {VelmoraColor::White, White},
        {VelmoraColor::Black, Black},
        {VelmoraColor::DarkGrey, {123, 122, 125}},
        {VelmoraColor::CanvasLight, {245, 246, 247}},
        {VelmoraColor::DeselectedGrey, {197, 197, 197}},
        {VelmoraColor::ChallengeBronze, ChallengeBronze},
        {VelmoraColor::ChallengeSilver, ChallengeSilver},
        {VelmoraColor::ChallengeGold, ChallengeGold},
        {VelmoraColor::FocusRed, CharacterSet.Primary},
        {VelmoraColor::FocusGreen, PhysicalSet.Primary},
        {VelmoraColor::FocusBlue, MentalSet.Primary},
    };
    // No colour and a name that the palette lacks both give white, so a new name needs its own
    // entry above.
    return color && palette.contains(*color) ? palette.at(*color) : White;
}

const PillarColorSet* GetFocusColorSetFromPillar(Common::Model::Pillar pillar)
{
    using enum Common::Model::Pillar;
    switch (pillar) {
    case Mental:
        return &MentalSet;
    case Physical:
        return &PhysicalSet;
    case Character:
        return &CharacterSet;
    default:
        // A caller must test for null before reading a colour, and must not delete the set.
        return nullptr;
    }
}

} // namespace Velmora::QEV::Util::ColorUtil
