pragma Singleton
import QtQuick

// Every colour, size and duration that a template may use.
QtObject {
    // Brand
    readonly property color brand: "#0013FF"
    readonly property color brandDeep: "#0A2A9E"
    readonly property color brandSoft: "#E6E8FF"
    readonly property color accent: "#9FFD31"

    // Surfaces
    readonly property color canvas: "#F5F6F7"
    readonly property color surface: "#FFFFFF"
    readonly property color surfaceDark: "#1C1C1F"
    readonly property color hairline: "#E4E6EA"
    readonly property color outline: "#8E8D92"
    readonly property color track: "#E4E6EA"
    readonly property color trackOnDark: "#40FFFFFF"
    readonly property color veilOnDark: "#1FFFFFFF"
    readonly property color scrim: "#8C090909"
    readonly property color shadow: "#0F090909"
    readonly property color pressed: "#14090909"
    readonly property color hovered: "#0A090909"
    readonly property color transparent: "transparent"

    // Text
    readonly property color ink: "#090909"
    readonly property color textSecondary: "#5C5B60"
    readonly property color textPlaceholder: "#706F74"
    readonly property color textOnDark: "#FFFFFF"
    readonly property color textOnDarkSecondary: "#D9FFFFFF"
    readonly property color iconMuted: "#7B7A7D"

    // Status: each strong colour is readable on white and on its soft partner.
    readonly property color success: "#0B6B12"
    readonly property color successSoft: "#DDF4DC"
    readonly property color warning: "#8A4B00"
    readonly property color warningSoft: "#FFF0CC"
    readonly property color danger: "#C40E14"
    readonly property color dangerSoft: "#FDE7E7"
    readonly property color dangerOnDark: "#FFD6D6"
    readonly property color info: "#0B3FA8"
    readonly property color infoSoft: "#D3EDFE"

    // Pillars: the fill, the background, and text on that background.
    readonly property color mental: "#2473FC"
    readonly property color mentalSoft: "#D3EDFE"
    readonly property color mentalInk: "#0B3FA8"
    readonly property color physical: "#04BC00"
    readonly property color physicalSoft: "#C5EAC4"
    readonly property color physicalInk: "#0A4F0C"
    readonly property color character: "#FF3737"
    readonly property color characterSoft: "#F7CFCF"
    readonly property color characterInk: "#8F0B0F"

    // The named palette
    readonly property color velmoraBlue: brand
    readonly property color brainBlue: mental
    readonly property color physicalGreen: "#22C225"
    readonly property color intenseGreen: accent
    readonly property color characterRed: "#ED1219"
    readonly property color activeOrange: "#FD5300"
    readonly property color purplePower: "#7A00D1"
    readonly property color white: "#FFFFFF"
    readonly property color black: ink
    readonly property color darkGrey: "#7B7A7D"
    readonly property color canvasLight: canvas
    readonly property color deselectedGrey: "#C5C5C5"
    readonly property color challengeBronze: "#D68400"
    readonly property color challengeSilver: "#B9B9B9"
    readonly property color challengeGold: "#FFD800"
    readonly property color focusRed: character
    readonly property color focusGreen: physical
    readonly property color focusBlue: mental
    readonly property color star: "#FFC400"

    // Type
    readonly property string fontFamily: "Inter"
    readonly property int fontHero: 40
    readonly property int fontDisplay: 30
    readonly property int fontHeadline: 24
    readonly property int fontTitle: 20
    readonly property int fontSubtitle: 17
    readonly property int fontInput: 16
    readonly property int fontBody: 15
    readonly property int fontCaption: 13
    readonly property int fontOverline: 12
    readonly property int fontTiny: 11
    readonly property real lineHeightTight: 1.0
    readonly property real lineHeightBody: 1.12

    // Space
    readonly property int space2: 2
    readonly property int space4: 4
    readonly property int space8: 8
    readonly property int space12: 12
    readonly property int space16: 16
    readonly property int space20: 20
    readonly property int space24: 24
    readonly property int space32: 32
    readonly property int space40: 40
    readonly property int space48: 48
    readonly property int space64: 64
    readonly property int screenMargin: space16
    readonly property int cardPadding: space16
    readonly property int cardGap: space12

    // Sizes
    readonly property int headerHeight: 64
    readonly property int bottomBarHeight: 68
    readonly property int maxContentWidth: 560
    readonly property int maxPopupWidth: 380
    readonly property int touchTarget: 48
    readonly property int buttonHeight: 48
    readonly property int buttonHeightLarge: 56
    readonly property int buttonHeightSmall: 36
    readonly property int inputHeight: 56
    readonly property int textAreaHeight: 120
    readonly property int rowHeight: 56
    readonly property int tagHeight: 26
    readonly property int barHeight: 12
    readonly property int barHeightThin: 8
    readonly property int pipSize: 8
    readonly property int iconTiny: 14
    readonly property int iconSmall: 18
    readonly property int iconMedium: 24
    readonly property int iconLarge: 32
    readonly property int iconHuge: 48
    readonly property int avatarSmall: 40
    readonly property int avatarMedium: 56
    readonly property int avatarLarge: 96
    readonly property int artSmall: 56
    readonly property int artMedium: 96
    readonly property int artLarge: 144
    readonly property int artHuge: 200
    readonly property int borderThin: 1
    readonly property int borderThick: 2
    readonly property int pullDistance: 64
    readonly property real swipeShare: 0.15
    readonly property real photoAspect: 16 / 9

    // Corners
    readonly property int radiusSmall: 8
    readonly property int radiusInput: 14
    readonly property int radiusCard: 20
    readonly property int radiusSheet: 28

    // Motion
    readonly property int durationFast: 150
    readonly property int durationNormal: 220
    readonly property int durationSlow: 300
    readonly property int durationSpin: 900
    readonly property int durationPulse: 1200
    // The same in seconds, for the settings of components.
    readonly property real secondsFast: durationFast / 1000
    readonly property real secondsNormal: durationNormal / 1000
    readonly property real secondsSlow: durationSlow / 1000
    readonly property real secondsStagger: 0.05
    readonly property int easing: Easing.InOutCubic
    readonly property real pressedScale: 0.97
    readonly property real disabledOpacity: 0.4
    readonly property real mutedOpacity: 0.6

    // The width of the centred content column inside `available`, margins taken off.
    function columnWidth(available: real): real {
        return Math.max(0, Math.min(available, maxContentWidth) - 2 * screenMargin);
    }

    // Ink or white, whichever has more contrast on `fill`.
    function textOn(fill: color): color {
        const luminance = 0.2126 * fill.r ** 2.2 + 0.7152 * fill.g ** 2.2 + 0.0722 * fill.b ** 2.2;
        return luminance > 0.19 ? ink : textOnDark;
    }
}
