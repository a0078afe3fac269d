import QtQuick
import Velmora.QEV

PreloadScreen {

    BrandBackdrop { anchors.fill: parent }
}
