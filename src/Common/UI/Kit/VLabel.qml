import QtQuick
import Velmora.Common

// Plain, wrapping text in one step of the type scale. For one line: `maximumLineCount: 1`.
Text {
    enum Variant { Body, BodyStrong, Caption, CaptionStrong, Overline, Subtitle, Title, Headline, Display, Hero }

    property int variant: VLabel.Body
    // For text on the brand colour, a photo or another dark surface.
    property bool inverted: false

    readonly property bool heading: variant >= VLabel.Subtitle
    readonly property bool quiet: variant === VLabel.Caption || variant === VLabel.Overline

    color: inverted ? (quiet ? Theme.textOnDarkSecondary : Theme.textOnDark) : (quiet ? Theme.textSecondary : Theme.ink)
    elide: Text.ElideRight
    font.capitalization: variant === VLabel.Overline ? Font.AllUppercase : Font.MixedCase
    font.family: Theme.fontFamily
    font.letterSpacing: variant === VLabel.Overline ? 0.8 : variant >= VLabel.Headline ? -0.5 : 0
    font.pixelSize: [Theme.fontBody, Theme.fontBody, Theme.fontCaption, Theme.fontCaption, Theme.fontOverline,
        Theme.fontSubtitle, Theme.fontTitle, Theme.fontHeadline, Theme.fontDisplay, Theme.fontHero][variant]
    font.weight: variant >= VLabel.Title ? Font.ExtraBold
               : variant === VLabel.Body || variant === VLabel.Caption ? Font.Normal : Font.Bold
    lineHeight: variant === VLabel.Body ? Theme.lineHeightBody : Theme.lineHeightTight
    textFormat: Text.PlainText
    wrapMode: Text.Wrap

    Accessible.ignored: text === ""
    Accessible.name: Labels.ToAccessibleName(text)
    Accessible.role: heading ? Accessible.Heading : Accessible.StaticText
}
