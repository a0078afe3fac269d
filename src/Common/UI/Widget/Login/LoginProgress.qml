import QtQuick
import Velmora.Common

// The spinner that turns into a tick, in the place of a sign-in step's picture.
SuccessLoaderView {
    color: Theme.white
    size: Theme.artMedium - Theme.space16
    width: implicitWidth
}
