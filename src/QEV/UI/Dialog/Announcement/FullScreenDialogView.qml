import QtQuick
import Velmora.QEV

FullScreenDialog {
    id: root

    contentTransform: scroll.column
    dialogShowHide: PageSlide { drawerContent: page }
    imageInfoWidgetTemplate: StandardImageInfoWidgetView {}
    infoWidgetTemplate: StandardInfoWidgetView {}
    textTemplate: MarkupLabel {}

    VPage {
        id: page

        color: Theme.surface
        hasBottomBar: false

        VLabel {
            anchors.left: parent.left
            anchors.leftMargin: (parent.width - Theme.columnWidth(parent.width)) / 2
            anchors.right: close.left
            anchors.verticalCenter: close.verticalCenter
            maximumLineCount: 2
            text: root.title
            variant: VLabel.Title
        }

        VIconButton {
            id: close

            anchors.bottom: parent.top
            anchors.bottomMargin: Theme.space8
            anchors.right: parent.right
            // In line with the column's edge, however wide the window.
            anchors.rightMargin: (parent.width - Theme.columnWidth(parent.width)) / 2 - Theme.space8
            fillColor: Theme.canvas
            iconName: "close"
            text: qsTr("Close")

            onClicked: root.CloseDialogFromButton()
        }

        VScrollView {
            id: scroll

            anchors.fill: parent
            spacing: Theme.space24
        }

        VDivider {
            width: parent.width
        }
    }
}
