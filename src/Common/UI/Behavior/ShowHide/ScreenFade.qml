import Velmora.Common

// The fade that screens share: `showHide: ScreenFade { canvasGroup: root }`.
ScreenFadeShowHide {
    fadeTime: Theme.durationFast / 1000
}
