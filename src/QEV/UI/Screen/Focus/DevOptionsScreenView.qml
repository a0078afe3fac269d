import QtQuick
import QtQuick.Layouts
import Velmora.QEV

DevOptionsScreen {
    id: root

    component DateField: VInput {
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }

        Layout.fillWidth: true
        Layout.preferredWidth: Theme.space64
    }

    function reportDate() {
        InputFieldUpdated(monthInput.text, dayInput.text, yearInput.text);
    }

    dateInputToggle: toggle
    showHide: ScreenFade { canvasGroup: root }

    onDateShown: (month, day, year) => {
        monthInput.text = month;
        dayInput.text = day;
        yearInput.text = year;
    }

    VPage {
        VScrollView {
            anchors.fill: parent
            visible: root.hasAccess

            VCard {
                RowLayout {
                    VLabel {
                        text: qsTr("Focus preview")
                        variant: VLabel.Subtitle

                        Layout.fillWidth: true
                    }

                    FillHandleToggleView {
                        id: toggle

                        text: qsTr("Use the focus preview")

                        onValueChanged: value => root.ToggleFocusPreviewDataInput(value)
                    }
                }

                VLabel {
                    color: Theme.textSecondary
                    text: qsTr("Fetch any program's focus for any date, then open the Focus tab to see it. Nothing can be logged meanwhile.")
                }
            }

            VColumn {
                id: fetchingDataContainer

                visible: root.previewInputsShown

                VCard {
                    RowLayout {
                        spacing: Theme.space8

                        DateField {
                            id: monthInput

                            label: qsTr("Month")

                            onTextEdited: root.reportDate()
                        }

                        DateField {
                            id: dayInput

                            label: qsTr("Day")

                            onTextEdited: root.reportDate()
                        }

                        DateField {
                            id: yearInput

                            label: qsTr("Year")

                            onTextEdited: root.reportDate()
                        }
                    }

                    VLabel {
                        color: Theme.danger
                        text: qsTr("That date is not valid.")
                        variant: VLabel.CaptionStrong
                        visible: root.dateNotValid
                    }

                    VButton {
                        text: qsTr("Reset to today")
                        variant: VButton.Ghost

                        onClicked: root.ResetDate()
                    }
                }

                VCard {
                    padding: 0

                    VListRow {
                        iconName: "target"
                        text: qsTr("Program")
                        value: root.selectedProgramText

                        onClicked: root.Btn_ProgramSelectorDialog()
                    }
                }

                VButton {
                    size: VButton.Large
                    text: qsTr("Fetch focus")

                    onClicked: root.Btn_FetchPreviewFocus()
                }
            }
        }

        VEmptyState {
            anchors.fill: parent
            iconName: "lock"
            text: qsTr("This account has no access to these options.")
            title: qsTr("For developers only")
            visible: !root.hasAccess
        }
    }
}
