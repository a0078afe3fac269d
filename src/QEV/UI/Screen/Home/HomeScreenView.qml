import QtQuick
import Velmora.QEV

HomeScreen {
    id: root

    showHide: ScreenFade { canvasGroup: root }
}
